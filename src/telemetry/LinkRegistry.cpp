#include "telemetry/LinkRegistry.h"

#include "telemetry/LinkEvents.h"
#include "telemetry/SignalLists.h"
#include "util/HostAccess.h"

namespace {

struct Registry
{
    std::unordered_map<cfgObject, linkNodes> recordByTag;
    QMultiHash<int, linkNodes *> recordsByLocId;
    QMultiHash<int, cfgObject> tagsById;
    QHash<cfgObject, int> idByTag;
} registry;

linkNodes &recordFor(cfgObject tag, int locId)
{
    if (linkNodes *existing = linkOfTag(tag)) {
        if (existing->locId == locId)
            return *existing;
        DelGeneralStructLinks(tag);
    }
    linkNodes &record =
        registry.recordByTag.try_emplace(tag, tag, locId, host::kind(tag)).first->second;
    registry.recordsByLocId.insert(locId, &record);
    announceLinkChange({tag, locId});
    return record;
}

void describe(linkNodes &record, const ListedSignal &signal)
{
    record.QStrName = signal.name;
    record.className = GetClassByType(signal.code);
    record.QStrNameRTU = signal.rtuName;
    record.KeyLink = signal.rtuKey;
    record.KeyLinkMeas = signal.key;
}

} // namespace

const QMultiHash<int, linkNodes *> &hashLinkKyx = registry.recordsByLocId;
const QMultiHash<int, cfgObject> &hashTagIdKyx = registry.tagsById;
const std::unordered_map<cfgObject, linkNodes> &QListLinksTags = registry.recordByTag;

bool isTagLinked(cfgObject tag)
{
    return linkOfTag(tag) != nullptr;
}

linkNodes *linkOfTag(cfgObject tag)
{
    const auto found = registry.recordByTag.find(tag);
    return found == registry.recordByTag.end() ? nullptr : &found->second;
}

linkNodes *FindlinkNodesForTag(cfgObject tag, int locId)
{
    linkNodes *record = linkOfTag(tag);
    return record && record->locId == locId ? record : nullptr;
}

bool hasLinkedTags(int locId, const QString &signalKey)
{
    return hashLinkKyx.contains(locId) && QKeyLinksMeas.value(indexOfLocId(locId)) == signalKey;
}

bool ExistInhashLinkKyx(int locId, TCfgObjectType typeObjKyx)
{
    const auto [first, end] = hashLinkKyx.equal_range(locId);
    if (std::none_of(first, end, [=](linkNodes *link) { return link->typeObjKyx == typeObjKyx; }))
        return false;
    host::log("ExistInhashLinkKyx", "Для сигнала %d уже есть связанный тег группы %d", locId,
              typeObjKyx);
    return true;
}

int indexedTagId(cfgObject tag)
{
    return registry.idByTag.value(tag);
}

bool FindValueFromHashTagIdKyx(int tagid, cfgObject tag)
{
    return tagid != 0 && indexedTagId(tag) == tagid;
}

bool AddGeneralStructLinks(cfgObject tag, const QString &className, const QString &rtuName,
                           int locId)
{
    if (!tag)
        return false;
    const LinkBatch batch;
    linkNodes &record = recordFor(tag, locId);
    if (const std::optional<ListedSignal> signal = FindSignInCfgTelemetrya(locId)) {
        describe(record, *signal);
    } else {
        host::log(
            "AddGeneralStructLinks",
            "if (!LocIds.contains(%d)). не заполнен LinksObj->KeyLink и LinksObj->KeyLinkMeas!",
            locId);
    }
    record.className = className;
    if (!rtuName.isEmpty())
        record.QStrNameRTU = rtuName;
    return true;
}

void DeleteValueFromHashLinkKyx(int locId, cfgObject tag)
{
    linkNodes *record = FindlinkNodesForTag(tag, locId);
    if (!record)
        return;
    registry.recordsByLocId.remove(locId, record);
    registry.recordByTag.erase(tag);
    announceLinkChange({tag, locId});
}

void DelGeneralStructLinks(cfgObject tag)
{
    if (const linkNodes *record = linkOfTag(tag))
        DeleteValueFromHashLinkKyx(record->locId, tag);
}

void AddValueToHashTagIdKyx(int tagid, cfgObject tag)
{
    const int oldId = indexedTagId(tag);
    if (oldId == tagid)
        return;
    if (oldId != 0)
        registry.tagsById.remove(oldId, tag);
    if (tagid != 0) {
        registry.tagsById.insert(tagid, tag);
        registry.idByTag.insert(tag, tagid);
    } else {
        registry.idByTag.remove(tag);
    }
    announceLinkChange({tag, 0});
}

void AddToQHashTagidKyx(cfgObject tag, int tagid)
{
    AddValueToHashTagIdKyx(tagid, tag);
}

int DeleteValueFromHashTagIdKyx(int tagid, cfgObject tag)
{
    if (!FindValueFromHashTagIdKyx(tagid, tag))
        return 0;
    AddValueToHashTagIdKyx(0, tag);
    return 1;
}

void UpdateTagidKyx(cfgObject tag, int newId, int oldId)
{
    if (newId != oldId && newId != 0 && !hashTagIdKyx.contains(newId)) {
        host::log("UpdateTagidKyx", "В кэш hashTagIdKyx добавляем запись, связанную с ключом %d",
                  newId);
    }
    AddValueToHashTagIdKyx(newId, tag);
}

bool FillGeneralStructLinks(cfgObject tag, bool index)
{
    if (!tag || !isTagKind(host::kind(tag)))
        return false;
    const LinkBatch batch;
    const int tagid = linkProperty(tag, "tagid").value_or(0);
    if (index)
        AddToQHashTagidKyx(tag, tagid);

    const std::optional<ListedSignal> signal = FindSignInCfgTelemetrya(tagid);
    const std::optional<int> tagType = signal ? linkProperty(tag, "tagtype") : std::nullopt;
    if (!tagType || !EquvTypesKyxAndZex(*tagType, signal->code)) {
        DelGeneralStructLinks(tag);
        return false;
    }
    describe(recordFor(tag, tagid), *signal);
    return true;
}

void clearLinkRegistry(int expectedTags)
{
    registry = {};
    registry.recordByTag.reserve(expectedTags);
    registry.recordsByLocId.reserve(expectedTags);
    registry.tagsById.reserve(expectedTags);
    registry.idByTag.reserve(expectedTags);
    announceLinksReplaced();
}
