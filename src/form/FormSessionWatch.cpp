#include "form/FormCfgZex.h"

#include "form/PluginState.h"
#include "server/ZEXService.h"
#include "tags/Boxes.h"
#include "tags/UnitIndex.h"
#include "tags/WidgetTools.h"
#include "telemetry/KeyCaches.h"
#include "telemetry/NotificationGuard.h"
#include "telemetry/TelemetrCfg.h"

#include <QApplication>
#include <QScopedValueRollback>

namespace {

constexpr int kWatchIntervalMs = 3000;
constexpr char kEstablished[] = "Связь с сервером установлена";
constexpr char kBroken[] = "Связь с сервером нарушена";

QString keyAt(const QModelIndex &index)
{
    return index.data(kKeyLinkRole).toString();
}

} // namespace

void FormCfgZex::startWatching()
{
    stopWatching();
    m_idTimerMsg = startTimer(kWatchIntervalMs, Qt::CoarseTimer);
    m_lblServer->setText(QString(" IP=%1 port=%2 ")
                             .arg(QString::fromUtf8(valaddr_old), QString::number(valport_old)));
    SetFlSesLose(kEstablished, false);
}

void FormCfgZex::stopWatching()
{
    if (m_idTimerMsg != -1)
        killTimer(std::exchange(m_idTimerMsg, -1));
}

void FormCfgZex::showLoadResult(bool isNewForm)
{
    if (isNewForm || !pCfgTele) {
        m_lblMessage->setText(
            QString(" Error Load %1. FlFirst = %2").arg(ZEXService_my.err).arg(int(FlFirst)));
    } else {
        m_lblMessage->setText(QString(" Error Load %1").arg(pCfgTele->ErrLoad));
    }
}

void FormCfgZex::timerEvent(QTimerEvent *)
{
    CheckZEXCliSes();
    CheckZEXMessageAction();
}

void FormCfgZex::CheckZEXCliSes()
{
    if (m_ses && ZEXService_my.isEstablished())
        SetFlSesLose(kEstablished, false);
    else if (!flSesLose)
        SetFlSesLose(m_ses ? kBroken : "Связь с сервером не установлена");
}

void FormCfgZex::sessionLost()
{
    if (!flSesLose)
        SetFlSesLose(kBroken);
}

void FormCfgZex::SetFlSesLose(const QString &text, bool fl)
{
    constexpr int kAlarmPointSize = 8;
    m_lblSession->setFont(fl ? QFont("Helvetica", kAlarmPointSize, QFont::Bold)
                             : m_lblMessage->font());
    m_lblSession->setText(text);
    m_tagsFrame->actAddToZex->setEnabled(!fl);
    flSesLose = fl;
    if (fl)
        showCritical(text + " Войдите в конфигуратор Zex заново.", this);
}

/// Applying a change writes to tags, and while the window is closed the host may have deleted them.
/// It may also make another row current, and an open menu means the row that it was opened on.
bool FormCfgZex::messagesWait() const
{
    return !isVisible() || NotificationGuard::isHeld() || QApplication::activePopupWidget();
}

void FormCfgZex::CheckZEXMessageAction()
{
    if (messagesWait())
        return;
    // Rows behind a changed table belong to the state after the reload. However many tables have
    // changed, one reload covers them all.
    QList<Notification> rows;
    std::optional<QList<Notification>> aheadOfReload;
    pollNotifications([&](const Notification &notification) {
        if (notification.event != EVN_NCI_TBLUPD) {
            rows.append(notification);
            return;
        }
        host::log(kNotificationPlace, "EVN_NCI_TBLUPD");
        if (!aheadOfReload && CheckTable(notification.tblName) != ServerTable::Unknown)
            aheadOfReload = std::exchange(rows, {});
    });
    if (aheadOfReload) {
        applyChanges([&] { m_follower.followAheadOfLoad(*aheadOfReload); });
        reloadTelemetry();
    }

    const Position before = position();
    if (!rows.isEmpty() || m_follower.hasDueReads())
        applyChanges([&] { m_follower.follow(rows); });
    const ChangeFollower::Outcome outcome = m_follower.takeOutcome();
    if (outcome.changed)
        showServerChanges(before, outcome.rtuToShow);
    crossOffAdded(outcome.newLocIds);
}

void FormCfgZex::applyChanges(const std::function<void()> &apply)
{
    const LinkBatch batch;
    const QScopedValueRollback applying(m_applyingChange, true);
    keepSignalsSorted(false);
    apply();
    keepSignalsSorted(true);
}

/// A proxy lays out all its rows anew for each renamed one, so a flood is sorted once, at its end.
void FormCfgZex::keepSignalsSorted(bool sorted)
{
    for (const SignalTab &tab : m_tabs)
        tab.proxy->setDynamicSortFilter(sorted);
}

void FormCfgZex::reloadTelemetry()
{
    loadTelemetry();
    showTelemetry();
    GeneralCheckLinksTags();
    if (pCfgTele->ErrLoad != 0)
        showLoadResult(false);
}

FormCfgZex::Position FormCfgZex::position() const
{
    const QModelIndex rtu = tV_RTU->currentIndex();
    Position now{keyAt(rtu), keyAt(rtu.parent()), rtu.row()};
    for (int i = 0; i < kSignalClassCount; ++i) {
        const SignalTab &tab = signalTab(i);
        const QModelIndex signal = tab.view->currentIndex();
        now.currentSignals.at(i) = {keyAt(signal), signal.row(), tab.model->ActIndex.isValid()};
    }
    return now;
}

void FormCfgZex::showServerChanges(const Position &before, const QString &rtuToShow)
{
    QModelIndex rtu = FindNodetV_RTUByKeyLink(rtuToShow);
    if (!rtu.isValid())
        rtu = FindNodetV_RTUByKeyLink(before.rtuKey);
    if (!rtu.isValid() && before.rtuRow >= 0) {
        const QModelIndex folder = FindNodetV_RTUByKeyLink(before.folderKey);
        const int rows = proxyRTUModel->rowCount(folder);
        rtu =
            rows > 0 ? proxyRTUModel->index(std::min(before.rtuRow, rows - 1), 0, folder) : folder;
    }
    const bool isSameRtu = keyAt(rtu) == before.rtuKey;
    const QScopedValueRollback applying(m_applyingChange, true);
    if (!isSameRtu || rtu != tV_RTU->currentIndex())
        showRow(tV_RTU, rtu);
    OnRTUChanged(rtu);

    bool statusIsStale = !isSameRtu;
    for (int tab = 0; tab < kSignalClassCount; ++tab) {
        const auto signal = isSameRtu ? before.currentSignals.at(tab) : Position::Signal();
        keepSignalRow(signalTab(tab), signal);
        statusIsStale |= signal.isChosen && !signalTab(tab).model->ActIndex.isValid();
    }
    refreshLinkActions();
    if (statusIsStale)
        m_lblMessage->setText(rtu.data().toString());
}

/// A signal that the user has chosen stays current for as long as it is there. After it has gone,
/// the row above is highlighted, but the actions have no signal until the user chooses one.
void FormCfgZex::keepSignalRow(const SignalTab &tab, const Position::Signal &before)
{
    QModelIndex row = tab.proxy->mapFromSource(tab.model->ActIndex);
    if (!before.key.isEmpty()) {
        const QModelIndex folder = tab.proxy->index(0, 0);
        const myQNode *node = tab.model->nodeOf(pCfgTele->findSignal(before.key));
        const int above = std::min(before.row, tab.proxy->rowCount(folder)) - 1;
        if (node)
            row = tab.proxy->mapFromSource(tab.model->indexOf(node));
        else
            row = above >= 0 ? tab.proxy->index(above, 0, folder) : folder;
    }
    const bool isSelected = tab.view->selectionModel()->hasSelection();
    if (row.isValid() && (!isSelected || row != tab.view->currentIndex().siblingAtColumn(0)))
        showRow(tab.view, row.siblingAtColumn(0));

    const QModelIndex current = tab.view->currentIndex();
    const bool staysChosen = before.isChosen && keyAt(current) == before.key;
    tab.model->ActIndex = staysChosen ? tab.proxy->mapToSource(current) : QModelIndex();
}

void FormCfgZex::slotGiveConfirmationRTU()
{
    fl_Confirm_RTU = false;
}

void FormCfgZex::slotGiveConfirmationSign()
{
    fl_Confirm_sign = false;
}
