#include "form/LinkRules.h"

#include "tags/Packets.h"
#include "telemetry/LinkRegistry.h"
#include "telemetry/SignalLists.h"
#include "telemetry/tRTU.h"
#include "util/HostAccess.h"

int ConditionsLink = 0;

namespace {

constexpr int kMaxTagsPerSignal = 4;

LinkRefusal refusalFor(TCfgObjectType kind, int tagType, const tMeas &signal)
{
    const std::optional<ListedSignal> holder = FindSignInCfgTelemetrya(signal.locId);
    if (!holder)
        return LinkRefusal::NoLocId;
    // A tag is linked by number, so it would end up with the other signal.
    if (holder->key != signal.KeyLink)
        return LinkRefusal::SharedLocId;
    if (!EquvTypesKyxAndZex(isCommandKind(kind) ? tagTypeBoolean : tagType, signal.code))
        return LinkRefusal::TypeMismatch;
    if (hashLinkKyx.count(signal.locId) >= kMaxTagsPerSignal)
        return LinkRefusal::Full;
    return ExistInhashLinkKyx(signal.locId, kind) ? LinkRefusal::KindTaken : LinkRefusal::None;
}

} // namespace

LinkRefusal refusalForNewTag(TCfgObjectType kind, const tMeas &signal)
{
    if (isCommandKind(kind) && signal.code != typeDiscrete)
        return LinkRefusal::NotDiscrete;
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
    case LinkRefusal::SharedLocId:
        text = formatText("Номер %d занят другим сигналом. Связывания не будет", locId);
        host::log(place, text);
        break;
    case LinkRefusal::NotDiscrete:
        text = "Нельзя создавать в папке команд теги не дискретного типа";
        host::log("askOnReLink", text);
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
