#include "telemetry/tRTU.h"

#include "telemetry/TelemetrCfg.h"

#include <QStringBuilder>

namespace {

using ClassList = std::unique_ptr<QtStringList> tRTU::*;

ClassList classList(TypeClassObjectCfgObor code)
{
    constexpr ClassList lists[] = {&tRTU::Analog, &tRTU::Accumulator, &tRTU::Discrete,
                                   &tRTU::String};
    Q_ASSERT(signalClassByCode(code));
    return lists[code - typeAnalog];
}

QString entryText(int locId, const QString &name)
{
    return QString::number(locId) % ',' % name;
}

} // namespace

tMeas *tRTU::AddMeas2StringList(TypeClassObjectCfgObor code, const QString &signalName, int locId,
                                const QString &key)
{
    if (!signalClassByCode(code))
        return nullptr;
    return config->addSignal({signalName, name, locId, key, false, code, this});
}

QList<tMeas *> tRTU::signalsOf(TypeClassObjectCfgObor code) const
{
    QList<tMeas *> found;
    if (const auto &list = this->*classList(code)) {
        for (const QtStringItem &item : *list)
            found.append(static_cast<tMeas *>(item.obj));
    }
    return found;
}

int tRTU::signalCount(TypeClassObjectCfgObor code) const
{
    const auto &list = this->*classList(code);
    return list ? list->count() : 0;
}

bool tRTU::hasSignals() const
{
    return std::any_of(std::begin(kSignalClasses), std::end(kSignalClasses),
                       [this](const SignalClass &c) { return signalCount(c.code) > 0; });
}

QList<tMeas *> tRTU::allSignals() const
{
    QList<tMeas *> found;
    for (const SignalClass &signalClass : kSignalClasses)
        found += signalsOf(signalClass.code);
    for (const tRTU *child : ListsRTU)
        found += child->allSignals();
    return found;
}

tMeas *tRTU::findSignal(TypeClassObjectCfgObor code, int locId, const QString &signalName) const
{
    const auto &list = this->*classList(code);
    const int index = list ? list->IndexOf(entryText(locId, signalName)) : -1;
    return index < 0 ? nullptr : static_cast<tMeas *>(list->item(index).obj);
}

bool tRTU::enterInClassList(tMeas *signal)
{
    auto &list = this->*classList(signal->code);
    if (!list)
        list = std::make_unique<QtStringList>(true, false, dupIgnoreQt);
    return list->AddObject(entryText(signal->locId, signal->name), signal) >= 0;
}

void tRTU::takeFromClassList(const tMeas *signal)
{
    const auto &list = this->*classList(signal->code);
    list->Delete(list->IndexOf(entryText(signal->locId, signal->name)));
}
