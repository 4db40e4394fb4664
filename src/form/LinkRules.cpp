#include "form/LinkRules.h"

#include "tags/Packets.h"
#include "tags/TagWrites.h"
#include "telemetry/LinkEvents.h"
#include "telemetry/LinkRegistry.h"
#include "telemetry/SignalLists.h"
#include "telemetry/USomeNodes.h"
#include "util/HostAccess.h"

int ConditionsLink = 0;

namespace {

constexpr int kMaxTagsPerSignal = 4;

LinkRefusal refusalFor(TCfgObjectType kind, int tagType, const tMeas &signal)
{
    const std::optional<ListedSignal> holder = FindSignInCfgTelemetrya(signal.locId);
    if (!holder)
        return LinkRefusal::NoLocId;
    // A tag is linked by number, so it must also fit the signal that holds a shared locId.
    if (!EquvTypesKyxAndZex(isCommandKind(kind) ? tagTypeBoolean : tagType, signal.code)
        || holder->code != signal.code)
        return LinkRefusal::TypeMismatch;
    if (hashLinkKyx.count(signal.locId) >= kMaxTagsPerSignal)
        return LinkRefusal::Full;
    return ExistInhashLinkKyx(signal.locId, kind) ? LinkRefusal::KindTaken : LinkRefusal::None;
}

} // namespace

LinkRefusal refusalForNewTag(TCfgObjectType kind, const tMeas &signal)
{
    return refusalFor(kind, signalClassByCode(signal.code)->tagType, signal);
}

LinkRefusal refusalForTag(cfgObject tag, const tMeas &signal)
{
    constexpr int kUnset = -1;
    const TCfgObjectType kind = host::kind(tag);
    const int tagType = host::intProperty(tag, "tagtype").value_or(kUnset);
    if (tagType == kUnset && !isCommandKind(kind))
        return LinkRefusal::NoTagType;
    return refusalFor(kind, tagType, signal);
}

QString reportRefusal(LinkRefusal refusal, TCfgObjectType kind, int locId)
{
    constexpr char place[] = "CheckCondLink";
    QString text;
    switch (refusal) {
    case LinkRefusal::None:
        break;
    case LinkRefusal::NoLocId:
        text = "У сигнала нет locId. Связывания не будет";
        host::log(place, text);
        break;
    case LinkRefusal::NoTagType:
        host::log(place, "if (tagtype == -1)");
        break;
    case LinkRefusal::TypeMismatch:
        host::log(place, "!EquvTypesKyxAndZex() Связывать нельзя. return false;");
        text = formatText("Типы тега и сигнала %d не совпадают. Связывания не будет", locId);
        break;
    case LinkRefusal::Full:
        host::log(place, "list.count() == 4");
        break;
    case LinkRefusal::KindTaken:
        text = formatText("Тег с таким же типом %d с сигналом %d уже связан. Связывания не будет",
                          kind, locId);
        host::log(place, text);
        break;
    }
    return text;
}

bool fillTagPacket(const QList<const tMeas *> &candidates, TCfgObjectType kind)
{
    constexpr char place[] = "CommitLinkGroup";
    clearArrTags();
    for (const tMeas *signal : candidates) {
        if (signal->locId != 0)
            host::log(place, "locId = %d", signal->locId);
        if (refusalForNewTag(kind, *signal) != LinkRefusal::None)
            continue;
        if (countArrTags == kMaxPacketTags)
            return false;
        host::log(place, "Будет добавлен сигнал locId = %d", signal->locId);
        ArrTags[countArrTags++] = tagPacketFor(*signal);
    }
    return true;
}

void DelLinkZexAction(const myQNode *node)
{
    const std::optional<SignalOfNode> signal = GetLocIdClandRTU(node);
    if (!signal || !hashLinkKyx.contains(signal->locId))
        return;
    const LinkBatch batch;
    int removed = 0;
    for (const linkNodes *record : hashLinkKyx.values(signal->locId)) {
        cfgObject tag = record->pObj;
        if (!eraseLink(tag))
            continue;
        DeleteValueFromHashLinkKyx(signal->locId, tag);
        DeleteValueFromHashTagIdKyx(signal->locId, tag);
        ++removed;
    }
    host::log("DelLinkZexAction", "Из кэша hashLinkKyx удалено %d записей, связанных с ключом  %d",
              removed, signal->locId);
}

void DelLinkGroup(const QList<myQNode *> &selection)
{
    const LinkBatch batch;
    for (const myQNode *node : selection)
        DelLinkZexAction(node);
}

void DelLinkFolgMeas(const myQNode *folder)
{
    host::log("DelLinkFolgMeas", "Это папка");
    const LinkBatch batch;
    for (const auto &child : folder->children())
        DelLinkZexAction(child.get());
}
