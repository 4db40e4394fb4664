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
    const Position before = position();
    const bool reloadIsDue = applyNotifications();
    const ChangeFollower::Outcome outcome = m_follower.takeOutcome();
    if (reloadIsDue)
        reloadTelemetry();
    else if (outcome.changed)
        showServerChanges(before, outcome.rtuToShow);
    crossOffAdded(outcome.newLocIds);
}

/// True when a whole table has changed. However many have, one reload afterwards covers them all.
bool FormCfgZex::applyNotifications()
{
    const LinkBatch batch;
    const QScopedValueRollback applying(m_applyingChange, true);
    bool reloadIsDue = false;
    m_follower.retryFailedReads();
    pollNotifications([&](const Notification &notification) {
        if (notification.event == EVN_NCI_TBLUPD) {
            host::log(kNotificationPlace, "EVN_NCI_TBLUPD");
            reloadIsDue |= CheckTable(notification.tblName) != ServerTable::Unknown;
        } else {
            keepSignalsSorted(false);
            m_follower.apply(notification);
        }
    });
    keepSignalsSorted(true);
    return reloadIsDue;
}

/// A proxy lays out all its rows anew for each renamed one, so a flood is sorted once, at its end.
void FormCfgZex::keepSignalsSorted(bool sorted)
{
    for (const SignalTab &tab : m_tabs) {
        if (tab.proxy->dynamicSortFilter() != sorted)
            tab.proxy->setDynamicSortFilter(sorted);
    }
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
    const QModelIndex signal = GetTVSignal()->currentIndex();
    return {keyAt(rtu), keyAt(rtu.parent()), rtu.row(), keyAt(signal), signal.row()};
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
    if (rtu != tV_RTU->currentIndex())
        showRow(tV_RTU, rtu);
    if (keyAt(rtu) == before.rtuKey)
        keepSignalRow(before);
    OnRTUChanged(rtu);
}

/// A signal that the user has chosen stays current for as long as it is there, so that "Связать"
/// never links another one. After it has gone, the row above takes its place.
void FormCfgZex::keepSignalRow(const Position &before)
{
    const ProxyModel4Signals *proxy = GetProxyModelSignal();
    QModelIndex row = proxy->mapFromSource(GetModelSignal()->ActIndex);
    if (!before.signalKey.isEmpty()) {
        const QModelIndex folder = proxy->index(0, 0);
        const myQNode *node = GetModelSignal()->nodeOf(pCfgTele->findSignal(before.signalKey));
        const int above = std::min(before.signalRow, proxy->rowCount(folder)) - 1;
        if (node)
            row = proxy->mapFromSource(GetModelSignal()->indexOf(node));
        else
            row = above >= 0 ? proxy->index(above, 0, folder) : folder;
    }
    const bool isSelected = GetTVSignal()->selectionModel()->hasSelection();
    if (row.isValid() && (!isSelected || row != GetTVSignal()->currentIndex().siblingAtColumn(0)))
        showRow(GetTVSignal(), row.siblingAtColumn(0));
}

void FormCfgZex::slotGiveConfirmationRTU()
{
    fl_Confirm_RTU = false;
}

void FormCfgZex::slotGiveConfirmationSign()
{
    fl_Confirm_sign = false;
}
