#include "telemetry/PendingRows.h"

#include "telemetry/RecordCaches.h"
#include "telemetry/TelemetryListener.h"

namespace {

/// In the order of sending.
const std::pair<ServerTable, CZEArray *> kPendingSets[] = {
    {ServerTable::IdentifiedObject, &CZEArray_IdentifiedObject_empty},
    {ServerTable::RemoteUnit, &CZEArray_RTU_empty},
    {ServerTable::Measurement, &CZEArray_Measurement_empty},
    {ServerTable::Discrete, &CZEArray_Discrete_empty},
    {ServerTable::Accumulator, &CZEArray_Accumulator_empty},
    {ServerTable::Analog, &CZEArray_Analog_empty},
    {ServerTable::StringMeasurement, &CZEArray_StringMeasurement_empty},
};

bool spoiled = false;

} // namespace

bool addPendingRow(ServerTable table, ZERFlags flags, const CZEArray::Fields &fields)
{
    bool added = false;
    for (const auto &[setTable, rows] : kPendingSets) {
        if (setTable != table)
            continue;
        // A set is sent only when it counts rows, so a row that it does not count is lost too.
        const int before = rows->RecCount();
        added = rows->addPending(flags, fields) && rows->RecCount() > before;
    }
    spoiled |= !added;
    return added;
}

void clearPendingRows()
{
    spoiled = false;
    for (const auto &[table, rows] : kPendingSets)
        spoiled |= !rows->clear();
}

SentRows sendPendingRows(unsigned timeoutMs)
{
    int count = 0;
    for (const auto &[table, rows] : kPendingSets)
        count += rows->RecCount();
    if (spoiled)
        return {{false, zexBadParameters}, count};

    const auto post = [] {
        return std::all_of(std::begin(kPendingSets), std::end(kPendingSets), [](const auto &set) {
            return set.second->RecCount() == 0
                   || ZEXService_my.SqlUpdate(qUtf8Printable(tableName(set.first)),
                                              set.second->m_arr, nullptr);
        });
    };
    return {runWriteBlock(post, timeoutMs), count};
}

ZEXService::BlockResult runWriteBlock(const std::function<bool()> &post, unsigned timeoutMs)
{
    const ZEXService::BlockResult result = ZEXService_my.runBlock(post, timeoutMs);
    if (result.code == zexSessionInactive && pTelemetryListener)
        pTelemetryListener->sessionLost();
    return result;
}
