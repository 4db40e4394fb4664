#include "telemetry/RecordCaches.h"

#include "server/ZEXService.h"
#include "telemetry/Queries.h"
#include "telemetry/TelemetrCfg.h"

CZEArray CZEArray_IdentifiedObject;
CZEArray CZEArray_Measurement_Telemetr;
CZEArray CZEArray_RTU;
CZEArray CZEArray_FolderRTU;
CZEArray CZEArray_Measurement_locIds;
CZEArray CZEArray_RTU_empty;
CZEArray CZEArray_Measurement_empty;
CZEArray CZEArray_IdentifiedObject_empty;
CZEArray CZEArray_Analog_empty;
CZEArray CZEArray_Accumulator_empty;
CZEArray CZEArray_Discrete_empty;
CZEArray CZEArray_StringMeasurement_empty;

namespace {

struct Template
{
    CZEArray *rows;
    ServerTable table;
    LoadError error;
};

const Template kTemplates[] = {
    {&CZEArray_RTU_empty, ServerTable::RemoteUnit, errLoadRTUTemplate},
    {&CZEArray_Measurement_empty, ServerTable::Measurement, errLoadMeasurementTemplate},
    {&CZEArray_IdentifiedObject_empty, ServerTable::IdentifiedObject,
     errLoadIdentifiedObjectTemplate},
    {&CZEArray_Analog_empty, ServerTable::Analog, errLoadClassTemplate},
    {&CZEArray_Accumulator_empty, ServerTable::Accumulator, errLoadClassTemplate},
    {&CZEArray_Discrete_empty, ServerTable::Discrete, errLoadClassTemplate},
    {&CZEArray_StringMeasurement_empty, ServerTable::StringMeasurement, errLoadClassTemplate},
};

bool fill(CZEArray &cache, ZEXService *service, const char *query,
          std::initializer_list<const char *> keys)
{
    cache = service->DoSqlRequest(query);
    // Without its keys a cache would answer "not there" to everything, which is worse than failing.
    if (!cache.setKeys(keys))
        cache = {};
    return bool(cache);
}

} // namespace

bool FillCMDArray_IdentifiedObject(ZEXService *service)
{
    return fill(CZEArray_IdentifiedObject, service, kIdentifiedObjectsQuery, {"KeyLink"});
}

bool FillCMDArray_Measurement_Telemetr(ZEXService *service)
{
    return fill(CZEArray_Measurement_Telemetr, service, kSignalsQuery,
                {"KeyLink", "RemoteUnitKey", "locId"});
}

bool FillCMDArray_RTU(ZEXService *service)
{
    return fill(CZEArray_RTU, service, kRtusQuery, {"KeyLink", "name_", "RemoteUnitFolderKey"});
}

bool FillCMDArray_FolderRTU(ZEXService *service)
{
    return fill(CZEArray_FolderRTU, service, kFoldersQuery, {"KeyLink", "ParentKey"});
}

bool GetUsedLocIds()
{
    return fill(CZEArray_Measurement_locIds, &ZEXService_my, kUsedLocIdsQuery, {"locId"});
}

void GetStrustTables(ZEXService *service)
{
    for (const Template &entry : kTemplates) {
        const QString query = QString(kTemplateQuery).arg(tableName(entry.table));
        *entry.rows = service->DoSqlRequest(qUtf8Printable(query));
        if (!*entry.rows && pCfgTele)
            pCfgTele->ErrLoad |= entry.error;
    }
}

void clearRecordCaches()
{
    for (CZEArray *cache : {&CZEArray_IdentifiedObject, &CZEArray_Measurement_Telemetr,
                            &CZEArray_RTU, &CZEArray_FolderRTU, &CZEArray_Measurement_locIds})
        *cache = {};
    for (const Template &entry : kTemplates)
        *entry.rows = {};
}
