#pragma once

// A trial takes its measurements once, in a process of its own, so that every opening is a first
// one. It may spoil its working folder.

#include <QString>

namespace bench {

/// Bare SQLite reads every value of the four load queries.
void sqlTrial(const QString &folder, int signalCount);
/// The peak resident memory of zex-host, from its start to its end.
void memoryTrial(const QString &folder, int signalCount);
void openTrial(const QString &folder, int signalCount);
/// Opens, links and unlinks, lists differing names and applies a flood.
void workTrial(const QString &folder, int signalCount);
/// Works on RTUs and tag folders of that size, which it makes itself.
void crowdTrial(const QString &folder, int signalCount);

} // namespace bench
