#include "tags/TagWrites.h"

#include "telemetry/LinkEvents.h"
#include "telemetry/LinkRegistry.h"
#include "telemetry/tRTU.h"
#include "util/ConvertStr.h"
#include "util/PropertyRollback.h"

namespace {

KeyWrite checkKey(cfgObject object, bool written)
{
    if (!written)
        return KeyWrite::Refused;
    return host::hasDuplicateKey(object) ? KeyWrite::Duplicate : KeyWrite::Done;
}

KeyWrite finish(PropertyRollback &rollback, KeyWrite result)
{
    if (result == KeyWrite::Done)
        rollback.commit();
    return result;
}

} // namespace

KeyWrite SetTagid(cfgObject tag, int tagid)
{
    PropertyRollback rollback(tag, {"tagid"});
    rollback.orElse("tagid", indexedTagId(tag));
    return finish(rollback, checkKey(tag, host::setProperty(tag, "tagid", tagid)));
}

KeyWrite setTagidAndType(cfgObject tag, int tagid, int tagType)
{
    PropertyRollback rollback(tag, {"tagid"});
    KeyWrite result = SetTagid(tag, tagid);
    if (result == KeyWrite::Done && !host::setProperty(tag, "tagtype", tagType))
        result = KeyWrite::Refused;
    return finish(rollback, result);
}

KeyWrite renameUnit(cfgObject unit, const QString &name)
{
    PropertyRollback rollback(unit, {"name"});
    const bool isNew = name != host::text(unit, "name");
    if (!host::setText(unit, "name", name))
        return KeyWrite::Refused;
    return finish(rollback, isNew ? checkKey(unit, true) : KeyWrite::Done);
}

void moveTagids(std::vector<TagidMove> &moves)
{
    std::vector<std::unique_ptr<PropertyRollback>> rollbacks;
    QMultiHash<int, int> movesByNewId;
    QList<int> untested;
    for (TagidMove &move : moves) {
        const int i = int(rollbacks.size());
        auto &rollback = rollbacks.emplace_back(
            move.tagType ? new PropertyRollback(move.tag, {"tagid", "tagtype"})
                         : new PropertyRollback(move.tag, {"tagid"}));
        rollback->orElse("tagid", indexedTagId(move.tag));
        if (host::setProperty(move.tag, "tagid", move.tagid)
            && (!move.tagType || host::setProperty(move.tag, "tagtype", *move.tagType))) {
            movesByNewId.insert(move.tagid, i);
            untested.append(i);
        } else {
            move.result = KeyWrite::Refused;
            rollback.reset();
        }
    }

    // From the end, so that of two tags that want one id the first gets it.
    while (!untested.isEmpty()) {
        const int i = untested.takeLast();
        TagidMove &move = moves.at(i);
        if (move.result != KeyWrite::Done || !host::hasDuplicateKey(move.tag))
            continue;
        move.result = KeyWrite::Duplicate;
        rollbacks.at(i).reset();
        // It is back on its old id, which another tag may have taken.
        untested += movesByNewId.values(indexedTagId(move.tag));
    }
    for (const auto &rollback : rollbacks) {
        if (rollback)
            rollback->commit();
    }
}

KeyWrite writeLink(cfgObject tag, const tMeas &signal, const QString &caption)
{
    PropertyRollback rollback(tag, {"tagid", "tagtype", "mrid", "caption"});
    rollback.orElse("tagid", indexedTagId(tag));
    rollback.orElse("mrid", QByteArray());
    const int tagType = signalClassByCode(signal.code)->tagType;
    KeyWrite result = checkKey(tag, host::setProperty(tag, "tagid", signal.locId)
                                        && host::setProperty(tag, "tagtype", tagType)
                                        && host::setText(tag, "mrid", signal.KeyLink));
    if (result == KeyWrite::Done
        && !host::setText(tag, "caption", cutToBytes(caption), host::TextLength::WithoutNul))
        result = KeyWrite::Refused;
    return finish(rollback, result);
}

bool eraseLink(cfgObject tag)
{
    PropertyRollback rollback(tag, {"tagid"});
    // A tag without a key has nothing to lose when the host refuses to empty it.
    if (!host::setProperty(tag, "tagid", 0)
        || (!host::setText(tag, "mrid", {}) && !host::text(tag, "mrid").isEmpty()))
        return false;
    rollback.commit();
    return true;
}

std::optional<TagNci> GetTagNci(cfgObject tag)
{
    const std::optional<int> tagtype = host::intProperty(tag, "tagtype");
    const std::optional<int> tagid = host::intProperty(tag, "tagid");
    const std::optional<QString> caption = host::textProperty(tag, "caption");
    if (!tagtype || !tagid || !caption)
        return std::nullopt;
    return TagNci{*tagid, *tagtype, cutToBytes(*caption)};
}

bool SetTagNci(cfgObject tag, const TagNci &nci, const QString &mrid)
{
    return host::setProperty(tag, "tagtype", nci.tagtype)
           && host::setProperty(tag, "tagid", nci.tagid)
           && host::setText(tag, "caption", nci.caption) && host::setText(tag, "mrid", mrid);
}

bool Numbering::isValidFor(int count) const
{
    const qint64 last = begin + qint64(std::max(count - 1, 0)) * delta;
    const bool meetsZero = begin <= 0 && last >= 0 && begin % delta == 0;
    return !meetsZero && last <= std::numeric_limits<int>::max();
}

std::optional<NumberingStop> numberTags(const QList<cfgObject> &tags, const Numbering &numbering)
{
    const LinkBatch batch;
    for (int i = 0; i < tags.size(); ++i) {
        const int tagid = int(numbering.begin + qint64(i) * numbering.delta);
        const KeyWrite result = setTagidAndType(tags.at(i), tagid, numbering.tagType);
        if (result != KeyWrite::Done)
            return NumberingStop{result, tagid};
        UpdateTagidKyx(tags.at(i), tagid, 0);
    }
    return std::nullopt;
}
