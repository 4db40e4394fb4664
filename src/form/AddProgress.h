#pragma once

constexpr int kProgressMax = 20;
/// While a batch is being prepared, the bar makes at most this many steps.
constexpr int kMaxPreparationSteps = kProgressMax / 3;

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
