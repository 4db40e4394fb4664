#pragma once

#include <QList>
#include <QTimer>

#include <ctime>

/// The signals that were sent to the server and are not announced yet. The tags frame adds to the
/// batch; the form crosses the signals off and shows the progress.
struct AddToDbBatch
{
    QList<int> ListAddTags;
    /// The size of the batch; 0 while it is still being prepared.
    int countAddTags = 0;
    /// When the wait for the next signal began.
    std::time_t timeBegAddTags = 0;
    /// The action still has questions to ask, so its result is open whatever has arrived.
    bool actionRuns = false;
    /// Signals that the user asked for could not even be sent, so the batch cannot end in success.
    bool someUnsent = false;
    QTimer m_timerAddToBD;
};
