/*
 * Brings the tree of RTUs and folders into line with the record caches. For one key, placeRecord
 * compares the loaded record and its node with the cached row, then adds, renames, moves or
 * deletes the node; adding goes on to the children through the same placing methods. The mode
 * decides what happens to a node without a reachable parent: refile collects it, and
 * removeUnreachable, called after the refiling, places or deletes what was collected. Deletions
 * and moves end with followLinks, because both can change which signal holds a locId.
 */
#include "telemetry/ChangePlacer.h"

#include "telemetry/KeyCaches.h"
#include "telemetry/LinkRegistry.h"
#include "telemetry/RecordCaches.h"
#include "telemetry/SignalLinks.h"
#include "telemetry/SignalLists.h"
#include "telemetry/TelemetrCfg.h"
#include "util/HostAccess.h"

#include <QScopedValueRollback>

void ChangePlacer::refile(RecLevel level, const QString &key)
{
    const QScopedValueRollback mode(m_mode, Mode::Refile);
    placeRecord(level, key);
}

void ChangePlacer::removeUnreachable()
{
    const QScopedValueRollback mode(m_mode, Mode::RemoveUnreachable);
    // The list is emptied before the loop. A record that has gained a parent meanwhile is simply
    // placed, and only one still unreachable loses its node.
    for (const auto &[level, key] : std::exchange(m_unreachable, {}))
        placeRecord(level, key);
}

void ChangePlacer::followLinks(int locId, const QString &leaverKey) const
{
    // leaverKey counts only in Follow mode; the other modes relink the locId without regard to who
    // left.
    if (m_mode == Mode::Follow)
        followLocId(locId, leaverKey);
    else
        relinkLocId(locId);
}

void ChangePlacer::placeRecord(RecLevel level, const QString &key)
{
    tRTU *record =
        level == RecLevel::RemoteUnit ? pCfgTele->findRtu(key) : pCfgTele->findFolder(key);
    myQNode *node = m_models.rtus->nodeOf(record);
    const std::optional<ServerRecord> row = findCached(level, key);
    // A record missing from the cache gets no parent either, so a deletion takes the same branch
    // as an unreachable place.
    myQNode *parent = row ? parentNodeFor(*row) : nullptr;

    // A folder inside itself cannot be reached from the top, like one whose parent is missing.
    if (!parent || (node && parent->isWithin(node))) {
        if (node && m_mode == Mode::Refile)
            m_unreachable.append({level, key});
        else if (node)
            DelFromTreeViewByZEXMessage(node);
    } else if (!node) {
        AddToTreeViewByZEXMessage(parent, *row);
    } else {
        if (row->name != record->name)
            rename(node, row->name);
        if (parent != node->parent())
            move(node, parent);
        // A cached group of 0 leaves the loaded one alone: 3 stays 3 on 0 and becomes 5 on 5.
        if (row->srvGroup != 0)
            record->SrvGroup = row->srvGroup;
    }
}

myQNode *ChangePlacer::parentNodeFor(const ServerRecord &row) const
{
    // With no folder cached at all, a record goes to the root even if it names a parent.
    if (row.parentKey.isEmpty() || CZEArray_FolderRTU.RecCount() == 0)
        return m_models.rtus->GetRootNode();
    return m_models.rtus->nodeOf(pCfgTele->findFolder(row.parentKey));
}

void ChangePlacer::AddToTreeViewByZEXMessage(myQNode *parent, const ServerRecord &row)
{
    if (!m_models.rtus->AddNode(m_models.rtus->indexOf(parent), row))
        return;
    host::log("AddToTreeViewByZEXMessage", "Add node %s to tV_RTU", row.name);

    if (row.level == RecLevel::RemoteUnit) {
        for (const ServerRecord &signal : cachedChildren(RecLevel::Measurement, row.key))
            placeSignal(signal.key);
        return;
    }
    // A child that came before its folder may have no node yet or sit at the root; placing it
    // again puts it under this one.
    for (const RecLevel level : {RecLevel::RemoteUnitFolder, RecLevel::RemoteUnit}) {
        for (const ServerRecord &child : cachedChildren(level, row.key))
            placeRecord(level, child.key);
    }
}

void ChangePlacer::DelFromTreeViewByZEXMessage(myQNode *node)
{
    // The name, locIds and keys are copied first, because they are still needed after DelNode.
    const QString name = node->Value.name;
    std::vector<std::pair<int, QString>> leavers;
    for (const tMeas *signal : node->Value.record()->allSignals())
        leavers.emplace_back(signal->locId, signal->KeyLink);

    m_models.rtus->DelNode(m_models.rtus->indexOf(node));
    host::log("DelFromTreeViewByZEXMessage", "Del node %s at tV_RTU", name);

    // The tags' own signal first: another leaver with its locId would make it look merely
    // displaced.
    std::stable_partition(leavers.begin(), leavers.end(), [](const auto &leaver) {
        const linkNodes *link = hashLinkKyx.value(leaver.first);
        return link && link->KeyLinkMeas == leaver.second;
    });
    for (const auto &[locId, key] : leavers)
        followLinks(locId, key);
}

void ChangePlacer::rename(myQNode *node, const QString &name)
{
    tRTU *record = node->Value.record();
    const QString oldName = record->name;
    pCfgTele->renameRecord(record, name);
    m_models.rtus->setData(m_models.rtus->indexOf(node), name, Qt::EditRole);

    int entries = 0;
    int links = 0;
    for (const tMeas *signal : record->isFolder() ? QList<tMeas *>() : record->allSignals()) {
        // Only the signal that the lists hold for a locId refreshes its links; a sharer with
        // another key is passed over. Two listed signals with 1 and 2 links log 2 and 3.
        if (QKeyLinksMeas.value(indexOfLocId(signal->locId)) != signal->KeyLink)
            continue;
        CheckLink(LinkOp::Refresh, signal->locId);
        ++entries;
        links += hashLinkKyx.count(signal->locId);
    }
    host::log(
        kNotificationPlace,
        "Замена RTUNames. Было %s стало %s. Сделано в RTUNames %d замен, в hashLinkKyx %d замен",
        oldName, name, entries, links);
}

void ChangePlacer::move(myQNode *node, myQNode *parent)
{
    const tRTU *record = node->Value.record();
    const QString oldKey = record->KeyLinkPar;
    m_models.rtus->Move(m_models.rtus->indexOf(node), m_models.rtus->indexOf(parent));
    host::log(kNotificationPlace, "fl_RTU == true: KeyLinkOld = %s KeyLinkNew = %s", oldKey,
              record->KeyLinkPar);
    // A move changes the order of loading, and with it the holders of shared locIds.
    for (const int locId : pCfgTele->sharedLocIds())
        followLinks(locId);
}
