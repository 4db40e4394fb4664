#include "telemetry/ServerReads.h"

#include "server/ZEXService.h"
#include "telemetry/KeyCaches.h"
#include "telemetry/Queries.h"
#include "util/HostAccess.h"

namespace {

template <class Subject>
struct RowQuery
{
    Subject subject;
    const char *prefix;
    const char *parentField;
};

constexpr RowQuery<RecLevel> kLevelQueries[] = {
    {RecLevel::Measurement, kSignalByKey, "PSRKey"},
    {RecLevel::Equipment, kEquipmentByKey, "EquipmentContainerKey"},
    {RecLevel::Region, kRegionByKey, "RegionKey"},
    {RecLevel::Substation, kSubstationByKey, "RegionKey"},
    {RecLevel::Line, kLineByKey, "RegionKey"},
    {RecLevel::VoltageLevel, kVoltageLevelByKey, "SubstationKey"},
    {RecLevel::Bay, kBayByKey, "VoltageLevelKey"},
    {RecLevel::RemoteUnit, kRtuByKey, "RemoteUnitFolderKey"},
};

constexpr RowQuery<ServerTable> kTableQueries[] = {
    {ServerTable::IdentifiedObject, kIdentifiedObjectRowByKey, ""},
    {ServerTable::Measurement, kMeasurementRowByKey, ""},
    {ServerTable::RemoteUnit, kRemoteUnitRowByKey, "RemoteUnitFolderKey"},
    {ServerTable::RemoteUnitFolder, kFolderRowByKey, "ParentKey"},
};

CZEArray rowsByKey(ZEXService *service, const char *prefix, const QString &key)
{
    const QByteArray query = prefix + sqlEscaped(key) + "';";
    return service->DoSqlRequest(query.constData());
}

/// A field that the query does not have reads as empty, so one reader serves all of them.
ServerRecord recordOf(const CZEArray &rows, const ZERData *row, const char *parentField,
                      const QString &key)
{
    ServerRecord record;
    record.key = key;
    record.name = rows.text(row, rows.hasField("caption") ? "caption" : "name_");
    record.className = rows.text(row, "ClassName");
    record.parentKey = rows.text(row, parentField);
    record.classNamePar = rows.text(row, "ClassNamePar");
    record.parentLevel = parentLevelOf(record.className, record.classNamePar);
    record.locId = rows.integer(row, "locId");
    record.rtuKey = rows.text(row, "RemoteUnitKey");
    record.rtuName = rows.text(row, "nameRTU");
    record.category = rows.text(row, "MeasurementCategoryKey");
    record.srvGroup = rows.integer(row, "SrvGroup");
    return record;
}

RowRead readRow(ZEXService *service, const char *prefix, const char *parentField,
                const QString &key)
{
    const CZEArray rows = rowsByKey(service, prefix, key);
    const ZERData *row = rows.record(0);
    const RowRead::Status status = row ? RowRead::Found : rows ? RowRead::Gone : RowRead::Failed;
    return {status, recordOf(rows, row, parentField, key)};
}

template <class Subject, size_t Count>
RowRead readBy(ZEXService *service, const RowQuery<Subject> (&queries)[Count], Subject subject,
               const QString &key, RowRead::Status withoutQuery)
{
    for (const RowQuery<Subject> &query : queries) {
        if (query.subject == subject)
            return readRow(service, query.prefix, query.parentField, key);
    }
    return {withoutQuery, {}};
}

} // namespace

RowRead GetRecKeyLinkPar(ZEXService *service, const QString &key, RecLevel level)
{
    RowRead read = readBy(service, kLevelQueries, level, key, RowRead::Failed);
    read.record.level = level;
    return read;
}

RowRead GetRecKeyLink(ZEXService *service, ServerTable table, const QString &key, bool cacheIdent)
{
    RowRead read = readBy(service, kTableQueries, table, key, RowRead::Found);
    read.record.level = table == ServerTable::RemoteUnitFolder
                            ? RecLevel::RemoteUnitFolder
                            : levelOfClass(read.record.className);
    if (read.status == RowRead::Failed) {
        host::log("GetRecKeyLink", "pZEXService->DoSqlRequest to %s for recKey = %s is empty!",
                  tableName(table), key);
    }
    if (cacheIdent && table == ServerTable::IdentifiedObject && read.status == RowRead::Found)
        AddRecIdentifKeyLink(read.record);
    return read;
}

std::optional<std::vector<ServerRecord>> signalsOfRtu(ZEXService *service, const QString &rtuKey)
{
    const CZEArray rows = rowsByKey(service, kSignalsOfRtu, rtuKey);
    if (!rows)
        return std::nullopt;
    std::vector<ServerRecord> records;
    while (const ZERData *row = rows.record(int(records.size()))) {
        records.push_back(recordOf(rows, row, "PSRKey", rows.text(row, "KeyLink")));
        records.back().level = RecLevel::Measurement;
    }
    return records;
}
