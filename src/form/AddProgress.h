#pragma once

#include "tags/AddToDbBatch.h"

constexpr int kProgressMax = 20;
/// While a batch is being prepared, the bar makes at most this many steps.
constexpr int kMaxPreparationSteps = kProgressMax / 3;
/// How long the batch waits for the next announced signal before it gives up on the rest.
constexpr double kBatchLimitSeconds = 60;

/// The bar's value when `pending` of `count` signals are still to be announced and preparing them
/// took `steps`. It moves in whole steps for each signal.
constexpr int addProgress(int count, int pending, int steps)
{
    const int room = kProgressMax - steps;
    const int done = count - pending;
    if (count == 1)
        return steps + room / 2;
    return steps + (count > room ? done / ((count - 1) / room) : room / (count - 1) * done);
}

enum class BatchStep {
    /// Signals are still missing after the minute: the batch ends in failure.
    GiveUp,
    /// Nothing is queued yet.
    Prepare,
    /// Signals are still to come, or can come.
    Progress,
    /// All that was sent has come, but some were never sent.
    Fail,
    Succeed,
};
/// What a tick of the progress timer does. `canArrive` is false while the action still runs or
/// messages wait; `waitedSeconds` is the time since the last signal came or could come.
BatchStep batchStep(const AddToDbBatch &batch, bool canArrive, double waitedSeconds);
