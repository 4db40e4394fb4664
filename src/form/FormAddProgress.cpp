/*
 * Drives the progress bar while a batch of signals is added to the database. The timer and each
 * arriving announcement both lead to onTimerAddToBDEvent, which has batchStep choose and then
 * moves the bar or ends the batch. The list of awaited ids, the start of the wait and the
 * preparation steps carry over from one tick to the next.
 */
#include "form/FormCfgZex.h"

#include "form/AddProgress.h"
#include "tags/Boxes.h"
#include "telemetry/SignalLinks.h"

#include <QProgressBar>

namespace {

constexpr int kProgressIntervalMs = 500;

} // namespace

void FormCfgZex::onTimerStart()
{
    m_batch.m_timerAddToBD.start(kProgressIntervalMs);
    m_progressAddToBD->setValue(0);
    // Makes the first tick at once instead of half a second later.
    onTimerAddToBDEvent();
}

void FormCfgZex::onTimerStop()
{
    endProgress(!m_batch.ListAddTags.isEmpty() || m_batch.someUnsent);
}

void FormCfgZex::onTimerAddToBDEvent()
{
    const std::time_t now = std::time(nullptr);
    const bool canArrive = !m_batch.actionRuns && !messagesWait();
    // The wait begins when the action has ended and announcements can arrive.
    if (!canArrive)
        m_batch.timeBegAddTags = now;

    switch (batchStep(m_batch, canArrive, std::difftime(now, m_batch.timeBegAddTags))) {
    case BatchStep::GiveUp:
        // Late announcements then find nothing to cross off. As the list is now empty, the failure
        // is passed to endProgress explicitly.
        m_batch.ListAddTags.clear();
        [[fallthrough]];
    case BatchStep::Fail:
        begActions = 0;
        endProgress(true);
        break;
    case BatchStep::Prepare:
        // Stops at 20 / 3 = 6, so at least 14 steps are left for the signals.
        begActions = std::min(begActions + 1, kMaxPreparationSteps);
        m_progressAddToBD->setValue(begActions);
        break;
    case BatchStep::Progress:
        // The cap is needed because of whole-number division: 30 signals after 6 steps, all
        // announced, give 6 + 30 / (29 / 14) = 21.
        m_progressAddToBD->setValue(
            std::min(addProgress(m_batch.countAddTags, m_batch.ListAddTags.size(), begActions),
                     kProgressMax));
        break;
    case BatchStep::Succeed:
        m_batch.m_timerAddToBD.stop();
        begActions = 0;
        m_progressAddToBD->setValue(kProgressMax);
        showNotice("Сигналы в БД добавлены");
        m_progressAddToBD->setValue(0);
        host::log("onTimerAddToBDEvent",
                  "Таймер остановлен, так как не осталось сигналов в ListAddTags");
        break;
    }
}

void FormCfgZex::crossOffAdded(const QSet<int> &locIds)
{
    QList<int> &waiting = m_batch.ListAddTags;
    // Moves the arrived ids to the end, keeping them intact for fillMissingKeys before they are
    // erased; those still awaited keep their order.
    const auto arrived = std::stable_partition(waiting.begin(), waiting.end(),
                                               [&](int locId) { return !locIds.contains(locId); });
    if (arrived == waiting.end())
        return;
    // A reload may have met these signals first, and it links tags without writing to them.
    std::for_each(arrived, waiting.end(), fillMissingKeys);
    waiting.erase(arrived, waiting.end());
    // Each arrival starts the minute anew, so the limit applies to the gap between signals, not to
    // the whole batch.
    m_batch.timeBegAddTags = std::time(nullptr);
    onTimerAddToBDEvent();
}

void FormCfgZex::endProgress(bool signalsMissing)
{
    m_batch.m_timerAddToBD.stop();
    // The timer is already stopped here, so no tick interferes with the notice.
    if (signalsMissing)
        showNotice("Не все сигналы добавлены в БД ");
    m_progressAddToBD->setValue(0);
    if (tV_RTU->currentIndex().isValid())
        OntV_RTU_Clicked(tV_RTU->currentIndex());
}
