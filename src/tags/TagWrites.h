#pragma once

// Changes to the properties that make a link or a key. Each is done wholly or not at all.

#include "host/CfgRecords.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

struct tMeas;

enum class KeyWrite { Done, Refused, Duplicate };

KeyWrite SetTagid(cfgObject tag, int tagid);
/// Writes "tagid" and "tagtype" together.
KeyWrite setTagidAndType(cfgObject tag, int tagid, int tagType);
KeyWrite renameUnit(cfgObject unit, const QString &name);

struct TagidMove
{
    cfgObject tag;
    int tagid;
    /// Nothing leaves the type as it is.
    std::optional<int> tagType;
    KeyWrite result = KeyWrite::Done;
};
/// Tests the keys only when all ids are written, so that tags may take each other's ids. A tag that
/// cannot have its new id keeps the old one. The link registry is not told.
void moveTagids(std::vector<TagidMove> &moves);

/// Writes "tagid", "tagtype", "mrid" and "caption". The link registry is not told.
KeyWrite writeLink(cfgObject tag, const tMeas &signal, const QString &caption);
/// Zeroes "tagid" and empties "mrid". The link registry is not told.
bool eraseLink(cfgObject tag);

struct TagNci
{
    int tagid;
    int tagtype;
    QString caption;
};
/// Nothing when one of the three cannot be read.
std::optional<TagNci> GetTagNci(cfgObject tag);
/// For a tag that is new: a refusal leaves it half written.
bool SetTagNci(cfgObject tag, const TagNci &nci, const QString &mrid);

/// The ids begin, begin + delta, and so on.
struct Numbering
{
    /// False when one of `count` ids would be 0 or would not fit an int.
    bool isValidFor(int count) const;

    int begin;
    int delta;
    int tagType;
};

struct NumberingStop
{
    KeyWrite reason;
    int tagid;
};
/// Stops at the first id that cannot be written; the tags before it keep theirs.
std::optional<NumberingStop> numberTags(const QList<cfgObject> &tags, const Numbering &numbering);
