#pragma once

// Which tags are linked with which signals. A link itself lives in the tag: its "tagid" is the
// locId of a loaded signal whose class fits its "tagtype". The registry is an index of that.
//
// The three containers change only through the operations here, which keep these rules: a tag has
// at most one record and stands under at most one id, and it is in QListLinksTags exactly while a
// record holds it. Every change is announced through linkEvents().

#include "telemetry/linkNodes.h"

#include <QMultiHash>

#include <unordered_map>

/// The link records by locId.
extern const QMultiHash<int, linkNodes *> &hashLinkKyx;
/// All tags with a non-zero "tagid", linked or not.
extern const QMultiHash<int, cfgObject> &hashTagIdKyx;
/// The linked tags, each with its record.
extern const std::unordered_map<cfgObject, linkNodes> &QListLinksTags;

// Queries

bool isTagLinked(cfgObject tag);
/// Null for a tag that is not linked.
linkNodes *linkOfTag(cfgObject tag);
linkNodes *FindlinkNodesForTag(cfgObject tag, int locId);
/// False also for a signal whose locId another one holds: the tags of that id are the other's.
bool hasLinkedTags(int locId, const QString &signalKey);
/// Whether the signal has a linked tag of this kind.
bool ExistInhashLinkKyx(int locId, TCfgObjectType typeObjKyx);
/// The id that the tag stands under, 0 when it stands under none.
int indexedTagId(cfgObject tag);
bool FindValueFromHashTagIdKyx(int tagid, cfgObject tag);

// Link records

/// Registers a link, or renews the tag's record from the signal lists. An empty `rtuName` is taken
/// from there too.
bool AddGeneralStructLinks(cfgObject tag, const QString &className, const QString &rtuName,
                           int locId);
/// Removes this tag's record only: tags of other units may have the same id and kind.
void DeleteValueFromHashLinkKyx(int locId, cfgObject tag);
/// Removes the tag's record, under whichever locId it stands.
void DelGeneralStructLinks(cfgObject tag);

// The index of ids

/// Moves the tag to this id; 0 takes it out of the index.
void AddValueToHashTagIdKyx(int tagid, cfgObject tag);
void AddToQHashTagidKyx(cfgObject tag, int tagid);
/// Gives the number of entries removed.
int DeleteValueFromHashTagIdKyx(int tagid, cfgObject tag);
void UpdateTagidKyx(cfgObject tag, int newId, int oldId);

// From the host's properties

/// Makes the tag's entries what its "tagid" and "tagtype" call for; true when it is linked.
bool FillGeneralStructLinks(cfgObject tag, bool index = true);

/// Empties all three containers without a word to the host, whose objects may be gone.
void clearLinkRegistry(int expectedTags = 0);
