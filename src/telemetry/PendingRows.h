#pragma once

// The pending sets and their sending, shared by the writers of RTUs and of signals.

#include "server/ZEXService.h"
#include "telemetry/ClassCodes.h"

constexpr unsigned kRtuTimeoutMs = 5000;
constexpr unsigned kSignalsTimeoutMs = 10000;

/// A failure spoils all pending rows, since a part of a change must never be sent.
bool addPendingRow(ServerTable table, ZERFlags flags, const CZEArray::Fields &fields);
void clearPendingRows();

struct SentRows
{
    ZEXService::BlockResult result;
    int count = 0;
};
SentRows sendPendingRows(unsigned timeoutMs);

/// Runs a block and tells the window when the session turns out to be lost.
ZEXService::BlockResult runWriteBlock(const std::function<bool()> &post, unsigned timeoutMs);
