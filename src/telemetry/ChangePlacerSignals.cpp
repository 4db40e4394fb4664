/*
 * Brings one signal into line with its cached row. placeSignal adds it, leaves it, changes it in
 * place or deletes and re-adds it, then lets signals refused earlier for the old locId try again.
 * The links of the old locId are set right after that, when the lists have settled. Two signals of
 * one RTU with the same class, locId and name compete for one entry; a displaced one waits in
 * refusedKeys until admitRefused places it again.
 */
#include "telemetry/ChangePlacer.h"

#include "telemetry/KeyCaches.h"
#include "telemetry/LinkRegistry.h"
#include "telemetry/SignalLinks.h"
#include "telemetry/SignalLists.h"
#include "telemetry/TelemetrCfg.h"
#include "util/HostAccess.h"

namespace {

void logChange(const tMeas &old, const ServerRecord &row)
{
    const int index = indexOfLocId(old.locId);
    // Several signals can share a locId, so the index alone does not tell whether the listed one
    // is this one.
    const bool isListed = index >= 0 && QKeyLinksMeas.at(index) == old.KeyLink;
    if (row.name != old.name) {
        host::log(kNotificationPlace, "Замена QStrNames. Было %s стало %s", old.name, row.name);
        if (!isListed)
            host::log(kNotificationPlace, "!if (QStrNames.contains(GetRusQStr(strName)))");
        else if (!hashLinkKyx.contains(old.locId))
            host::log(kNotificationPlace, "!if (hashLinkKyx.contains(locId)) ");
    }
    if (row.rtuKey != old.rtu->KeyLink) {
        host::log(kNotificationPlace, "fl_RTUSign = true: KeyLinkOld = %s KeyLinkNew = %s",
                  old.rtu->KeyLink, row.rtuKey);
        host::log(kNotificationPlace, "fl_RTUSign == true: родители найдены");
        if (!isListed)
            host::log(kNotificationPlace,
                      "KeyLinkParNew=%s, indLocId = %d. Изменения касаются сигналов", row.rtuKey,
                      -1);
    }
    if (row.locId != old.locId && isListed) {
        host::log(kNotificationPlace, "Замена LocIds[%d]. Было %d стало %d", index, old.locId,
                  row.locId);
    } else if (row.locId != old.locId) {
        host::log(kNotificationPlace, "locIdNew=%d, indLocId = %d. Изменения касаются сигналов",
                  row.locId, -1);
    }
}

} // namespace

SignalsTreeModel *ChangePlacer::treeOf(TypeClassObjectCfgObor code) const
{
    return m_models.signalTrees.at(signalClassByCode(code)->tab);
}

void ChangePlacer::placeSignal(const QString &key)
{
    // A key no longer cached gives a default record without a signal class, so rtu stays null and
    // a loaded signal is removed below.
    const ServerRecord row = FindKeyLinkMeas(key).value_or(ServerRecord());
    const SignalClass *signalClass = signalClassByName(row.className);
    tRTU *rtu = signalClass ? pCfgTele->findRtu(row.rtuKey) : nullptr;
    tMeas *signal = pCfgTele->findSignal(key);
    if (!signal) {
        if (rtu)
            AddToTreeViewByZEXMessage(rtu, row);
        return;
    }

    const tMeas old = *signal;
    // signalClass is read only after rtu has matched: rtu is null whenever signalClass is, and a
    // loaded signal is expected to have an RTU.
    const bool staysInList = rtu == old.rtu && signalClass->code == old.code;
    if (staysInList && row.name == old.name && row.locId == old.locId)
        return;
    if (rtu)
        logChange(old, row);

    // Adding sets m_changedRtu in Follow mode. That is undone below unless the locId changed, so a
    // rename done by deleting and re-adding leaves it as it was.
    const QString changedBefore = m_changedRtu;
    if (!staysInList || !changeInPlace(signal, row)) {
        DelFromTreeViewByZEXMessage(signal);
        if (rtu)
            AddToTreeViewByZEXMessage(rtu, row);
    }
    admitRefused(old.rtu, old.locId);
    m_changedRtu = rtu && row.locId != old.locId ? rtu->KeyLink : changedBefore;

    // Looked up again, since the old object may have been deleted and admitRefused may have
    // displaced the new one.
    const tMeas *now = pCfgTele->findSignal(key);
    const bool keepsLinks = now && now->locId == old.locId && now->code == old.code;
    // The row still has its class and locId and only its RTU is not loaded, so the locId is
    // relinked without naming the signal as a leaver.
    const bool isOnlyOutOfSight =
        !rtu && signalClass && signalClass->code == old.code && row.locId == old.locId;
    if (isOnlyOutOfSight)
        relinkLocId(old.locId);
    else
        followLinks(old.locId, keepsLinks ? QString() : key);
    // After a change from 5 to 7 both locIds are followed, 5 above with the key as leaver and 7
    // here.
    if (now && now->locId != old.locId)
        followLinks(now->locId);
}

/// Keeps the signal's row, and with it the user's selection. Fails when the new name and locId are
/// those of another signal in the list.
bool ChangePlacer::changeInPlace(tMeas *signal, const ServerRecord &row)
{
    SignalsTreeModel *tree = treeOf(signal->code);
    if (const myQNode *node = tree->nodeOf(signal)) {
        return tree->CheckLink(tree->indexOf(node), SignalsTreeModel::LinkMode::Renumber, row.name,
                               row.locId);
    }
    return pCfgTele->changeSignal(signal, row.name, row.locId);
}

void ChangePlacer::AddToTreeViewByZEXMessage(tRTU *rtu, const ServerRecord &row)
{
    const TypeClassObjectCfgObor code = GetTypeByClass(row.className);
    // Of two signals with one entry, a load keeps the one with the lower key.
    QString displacedKey;
    // With key B loaded, an arriving A removes B and notes it as refused; with A loaded, an
    // arriving B is left to AddNode.
    if (tMeas *twin = rtu->findSignal(code, row.locId, row.name); twin && row.key < twin->KeyLink) {
        displacedKey = twin->KeyLink;
        DelFromTreeViewByZEXMessage(twin);
        rtu->refusedKeys[row.locId].insert(displacedKey);
    }
    if (!treeOf(code)->AddNode(rtu, row, true))
        return;

    followLinks(row.locId, displacedKey);
    if (m_mode == Mode::Follow)
        m_changedRtu = rtu->KeyLink;
    host::log("AddToTreeViewByZEXMessage", "Add node %d to signals", row.locId);
    m_models.rtus->updateRows({m_models.rtus->nodeOf(rtu)}, {Qt::DecorationRole});
}

/// Leaves the links to the caller, because a signal that only moves keeps them.
void ChangePlacer::DelFromTreeViewByZEXMessage(tMeas *signal)
{
    const tMeas gone = *signal;
    SignalsTreeModel *tree = treeOf(gone.code);
    if (const myQNode *node = tree->nodeOf(signal)) {
        host::log("CheckZEXMessageAction:EVN_NCI_ROWDEL",
                  "FindNodetV_Signals(locId=%d, id) найден. id1.row()=%d", gone.locId, node->row());
        tree->DelNode(tree->indexOf(node));
        host::log("DelFromTreeViewByZEXMessage", "Del node %s locId %d at tv_sign", gone.name,
                  gone.locId);
    } else {
        SignalsTreeModel::DeleteObWihtoutNode(gone.locId, gone.name, gone.code, gone.rtu);
    }
    m_models.rtus->updateRows({m_models.rtus->nodeOf(gone.rtu)}, {Qt::DecorationRole});
}

void ChangePlacer::admitRefused(tRTU *rtu, int locId)
{
    const auto waiting = rtu->refusedKeys.find(locId);
    if (waiting == rtu->refusedKeys.end())
        return;
    // The keys are taken out first, because placeSignal may refuse keys for this locId again and
    // change the map. The set hands them over in ascending order, so the lowest is tried first and
    // need not displace a later one.
    const std::set<QString> keys = std::move(waiting->second);
    rtu->refusedKeys.erase(waiting);
    for (const QString &key : keys)
        placeSignal(key);
}
