#pragma once

// What becomes of a signal's links when the signal changes. These write the tags' "mrid" and never
// their "tagid", so a tag that loses its signal waits for the next one with its number.

#include "host/CfgRecords.h"

#include <QString>

/// An empty key unlinks. Answers whether the host stored it.
bool SetKeyLinkToMridTag(cfgObject tag, const QString &key);
void SetKeyLinkToMridTags(int tagid, const QString &key);

enum class LinkOp {
    Refresh = 1, ///< renews the records from the signal lists, and drops those that no longer fit
    Unlink = 2,
};
void CheckLink(LinkOp op, int locId, const char *logPlace = "CheckLink");

/// Links every unlinked tag that has this id and a fitting type.
void CheckLinkedKyx(int locId);

/// Brings the links of a locId in line with the signal lists. `leaverKey` names a signal that had
/// the locId until now, if there is one.
void followLocId(int locId, const QString &leaverKey = {});

/// The same as a load does it: only the registry changes, and no tag is written to.
void relinkLocId(int locId);

/// Gives the signal's key to those of its linked tags that have none.
void fillMissingKeys(int locId);
