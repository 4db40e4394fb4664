#include "telemetry/SignalLists.h"

#include <QHash>

namespace {

struct Lists
{
    QList<int> locIds;
    QList<int> codes;
    QList<QString> names;
    QList<QString> rtuNames;
    QList<QString> rtuKeys;
    QList<QString> keys;
    QHash<int, int> indexByLocId;

    template <class Change>
    void changeAll(Change change)
    {
        change(locIds);
        change(codes);
        change(names);
        change(rtuNames);
        change(rtuKeys);
        change(keys);
    }
} lists;

} // namespace

const QList<int> &LocIds = lists.locIds;
const QList<int> &TypeClasses = lists.codes;
const QList<QString> &QStrNames = lists.names;
const QList<QString> &RTUNames = lists.rtuNames;
const QList<QString> &QKeyLinksRTU = lists.rtuKeys;
const QList<QString> &QKeyLinksMeas = lists.keys;

int indexOfLocId(int locId)
{
    return lists.indexByLocId.value(locId, -1);
}

std::optional<ListedSignal> FindSignInCfgTelemetrya(int locId)
{
    const int i = indexOfLocId(locId);
    if (i < 0)
        return std::nullopt;
    return ListedSignal{locId,
                        TypeClassObjectCfgObor(TypeClasses.at(i)),
                        QStrNames.at(i),
                        RTUNames.at(i),
                        QKeyLinksRTU.at(i),
                        QKeyLinksMeas.at(i)};
}

void AddToQLists(const ListedSignal &signal)
{
    if (signal.locId == 0)
        return;
    int i = indexOfLocId(signal.locId);
    if (i < 0) {
        i = LocIds.size();
        lists.indexByLocId.insert(signal.locId, i);
        lists.changeAll([](auto &list) { list.push_back({}); });
    }
    lists.locIds[i] = signal.locId;
    lists.codes[i] = signal.code;
    lists.names[i] = signal.name;
    lists.rtuNames[i] = signal.rtuName;
    lists.rtuKeys[i] = signal.rtuKey;
    lists.keys[i] = signal.key;
}

void removeFromQLists(int locId)
{
    const int i = indexOfLocId(locId);
    if (i < 0)
        return;
    // The last entry fills the gap, so that no other index changes.
    lists.indexByLocId.insert(LocIds.last(), i);
    lists.indexByLocId.remove(locId);
    lists.changeAll([i](auto &list) {
        list.swapItemsAt(i, list.size() - 1);
        list.removeLast();
    });
}

void reserveSignalLists(int count)
{
    lists.indexByLocId.reserve(count);
    lists.changeAll([count](auto &list) { list.reserve(count); });
}

void clearSignalLists()
{
    lists = {};
}
