/*
 * Turns many rows into tags or units in one go. Selected signals and a folder's children both
 * reach createLinkedTags, which asks about a differing unit, fills the shared ArrTags packet and
 * hands it to the tags model. RTUs go the same way through ArrUnits to the units model. Each array
 * is read together with its counter, so the counter must match what has been written before
 * InsertPacket runs.
 */
#include "form/FormCfgZex.h"

#include "form/SignalUnlinking.h"
#include "tags/Boxes.h"
#include "tags/WidgetTools.h"
#include "telemetry/NotificationGuard.h"

namespace {

/// A row that is selected in both columns counts once.
QList<myQNode *> selectedNodes(const QAbstractItemView *view)
{
    QList<myQNode *> nodes;
    QSet<myQNode *> met;
    // The selection yields an index per cell. The set only answers whether a node was met; the
    // list keeps the order of first appearance.
    for (const QModelIndex &index : view->selectionModel()->selectedIndexes()) {
        auto *node = nodeAt<myQNode>(index);
        if (!met.contains(node))
            nodes.append(node);
        met.insert(node);
    }
    return nodes;
}

} // namespace

void FormCfgZex::ExecLinkExtendActGroup(QAction *action)
{
    const NotificationGuard guard;
    // The view's index belongs to the proxy, while isFoldMeas and nodeAt below work on rows of the
    // source model.
    const QModelIndex current = GetProxyModelSignal()->mapToSource(GetTVSignal()->currentIndex());
    const QString unitName = m_tagsFrame->currentUnitName();
    // A group selection takes precedence over a folder on the current row. With neither, the
    // action does nothing.
    if (IsGroup(GetTVSignal())) {
        if (action == actLinkNewTags)
            CommitLinkGroup(selectedNodes(GetTVSignal()), unitName);
        else
            DelLinkGroup(selectedNodes(GetTVSignal()));
    } else if (GetModelSignal()->isFoldMeas(current)) {
        if (action == actLinkNewTags)
            CommitLinkFoldMeas(nodeAt<myQNode>(current), unitName);
        else
            DelLinkFolgMeas(nodeAt<myQNode>(current));
    }
}

void FormCfgZex::CommitLinkGroup(const QList<myQNode *> &selection, const QString &unitName)
{
    createLinkedTags(
        selection, unitName,
        "Достигнуто максимальное количество добавляемых тегов в пакете (%1). Лишние теги добавлены не будут");
}

void FormCfgZex::CommitLinkFoldMeas(const myQNode *folder, const QString &unitName)
{
    QList<myQNode *> nodes;
    // Takes direct children only. The folder still owns them, so the list must not outlive it.
    for (const auto &child : folder->children())
        nodes.append(child.get());
    createLinkedTags(
        nodes, unitName,
        "Достигнуто максимальное количество добавляемых тегов в пакете (%1). \n Лишние теги добавлены не будут");
}

void FormCfgZex::createLinkedTags(const QList<myQNode *> &nodes, const QString &unitName,
                                  const char *limitText)
{
    QList<const tMeas *> candidates;
    // Nodes without a signal drop out here, so callers may pass mixed rows.
    for (const myQNode *node : nodes) {
        if (const tMeas *signal = node->Value.signal())
            candidates.append(signal);
    }
    // All rows of a tab belong to one RTU.
    if (!candidates.isEmpty() && !askOnLinkDifUnit(unitName, candidates.first()->nameRTU))
        return;

    // A false result only brings the warning: the signals that did fit are still inserted below.
    if (!fillTagPacket(candidates, familyOf(m_tagsFrame->viewMode())))
        showWarning(QString(limitText).arg(kMaxPacketTags));
    // Also reached with no candidates at all, in which case the question about units was skipped.
    if (countArrTags == 0) {
        logAndWarn("CommitLinkGroup",
                   "Нет несвязанных измерений или измерений допустимого типа для добавления");
        return;
    }
    m_tagsFrame->m_model_tags->InsertPacket(m_tagsFrame->tV_tags->currentIndex(), ArrTags,
                                            countArrTags);
    SetActiveIndexes();
}

void FormCfgZex::ExecAddUnitAction()
{
    clearArrUnits();
    bool allFit = true;
    for (const myQNode *node : selectedNodes(tV_RTU)) {
        // Other rows of the tree are passed over and do not count towards the limit.
        if (node->Value.ClassName != typeRTU)
            continue;
        // Tested before the write, so the index stays below kMaxPacketUnits. If the limit were 3,
        // three RTUs would pass without a warning, and a fourth would end the loop with the first
        // three kept.
        allFit = countArrUnits < kMaxPacketUnits;
        if (!allFit)
            break;
        ArrUnits[countArrUnits++] = unitPacketFor(node->Value.name);
    }
    if (!allFit) {
        showWarning(
            QString(
                "Превышено максимальное количество добавляемых устройств в пакете (%1). \n Лишние устройства добавлены не будут")
                .arg(kMaxPacketUnits));
    }
    if (m_tagsFrame->tV_units->currentIndex().isValid())
        m_tagsFrame->m_model_units->InsertPacket(ArrUnits, countArrUnits);
    clearArrUnits();
    slotlV_units_ClickedOnLast();
}

void FormCfgZex::slotlV_units_ClickedOnLast()
{
    m_tagsFrame->selectLastUnit();
}
