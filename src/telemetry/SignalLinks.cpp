#include "telemetry/SignalLinks.h"

#include "telemetry/LinkEvents.h"
#include "telemetry/LinkRegistry.h"
#include "telemetry/SignalLists.h"
#include "util/HostAccess.h"

namespace {

/// Tags of this id that hold `oldKey` get the key of their signal, or none when they have none.
void replaceKeyInTags(int locId, const QString &oldKey)
{
    for (cfgObject tag : hashTagIdKyx.values(locId)) {
        const linkNodes *record = linkOfTag(tag);
        const QString key = record ? record->KeyLinkMeas : QString();
        if (key != oldKey && host::text(tag, "mrid") == oldKey)
            SetKeyLinkToMridTag(tag, key);
    }
}

} // namespace

bool SetKeyLinkToMridTag(cfgObject tag, const QString &key)
{
    if (!host::setText(tag, "mrid", key))
        return false;
    announceLinkChange({tag, 0});
    return true;
}

void SetKeyLinkToMridTags(int tagid, const QString &key)
{
    for (cfgObject tag : hashTagIdKyx.values(tagid)) {
        if (tag)
            SetKeyLinkToMridTag(tag, key);
        else
            host::log("SetKeyLinkToMridTags", " pcfgObj == NULL");
    }
}

void CheckLink(LinkOp op, int locId, const char *logPlace)
{
    const LinkBatch batch;
    const QList<linkNodes *> records = hashLinkKyx.values(locId);
    const std::optional<ListedSignal> holder = FindSignInCfgTelemetrya(locId);
    for (const linkNodes *record : records) {
        cfgObject tag = record->pObj;
        if (op == LinkOp::Unlink)
            SetKeyLinkToMridTag(tag, {});
        if (op == LinkOp::Refresh && holder && holder->code == GetTypeByClass(record->className))
            AddGeneralStructLinks(tag, GetClassByType(holder->code), holder->rtuName, locId);
        else
            DeleteValueFromHashLinkKyx(locId, tag);
    }
    if (op == LinkOp::Unlink && !records.isEmpty()) {
        host::log(logPlace, "Из кэша hashLinkKyx удалено %d записей, связанных с ключом  %d",
                  records.size(), locId);
    }
}

void CheckLinkedKyx(int locId)
{
    const std::optional<ListedSignal> signal = FindSignInCfgTelemetrya(locId);
    if (!signal)
        return;
    const LinkBatch batch;
    const QString className = GetClassByType(signal->code);
    for (cfgObject tag : hashTagIdKyx.values(locId)) {
        if (isTagLinked(tag) || !CheckEquvTypes(className, tag))
            continue;
        SetKeyLinkToMridTag(tag, signal->key);
        AddGeneralStructLinks(tag, className, signal->rtuName, locId);
    }
}

void followLocId(int locId, const QString &leaverKey)
{
    if (locId == 0)
        return;
    const LinkBatch batch;
    const linkNodes *record = hashLinkKyx.value(locId);
    // A signal that only lost the locId to a namesake is still the one that its tags mean, so they
    // keep its key.
    const bool holderLeft = record && record->KeyLinkMeas == leaverKey;
    CheckLink(holderLeft ? LinkOp::Unlink : LinkOp::Refresh, locId);
    CheckLinkedKyx(locId);
    if (!leaverKey.isEmpty())
        replaceKeyInTags(locId, leaverKey);
}

void relinkLocId(int locId)
{
    const LinkBatch batch;
    for (cfgObject tag : hashTagIdKyx.values(locId))
        FillGeneralStructLinks(tag, false);
}

void fillMissingKeys(int locId)
{
    replaceKeyInTags(locId, {});
}
