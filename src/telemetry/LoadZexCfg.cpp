#include "telemetry/LoadZexCfg.h"

#include "telemetry/KeyCaches.h"
#include "telemetry/RecordCaches.h"
#include "telemetry/RecordWriter.h"
#include "telemetry/SignalLists.h"
#include "telemetry/TelemetrCfg.h"
#include "telemetry/TelemetryListener.h"
#include "util/HostAccess.h"

namespace {

constexpr char kPlace[] = "LoadEquipment";

void addRtu(const ServerRecord &row, tRTU *folder)
{
    GetMeasurements(pCfgTele->addRecord(folder, row.key, row.name, kRtuClassName, row.srvGroup));
}

void addFolder(const ServerRecord &row, tRTU *parent)
{
    // An empty key stands for the top level, so it cannot be a folder's own.
    if (row.key.isEmpty())
        return;
    if (tRTU *folder = pCfgTele->addRecord(parent, row.key, row.name, {}, kFolderSrvGroup)) {
        GetSubFolderRTU(folder);
        GetRTUInFold(folder);
    }
}

int fillCaches(ZEXService *service)
{
    int errors = 0;
    errors |= FillCMDArray_IdentifiedObject(service) ? 0 : errLoadIdentifiedObjects;
    errors |= FillCMDArray_RTU(service) ? 0 : errLoadRTUs;
    errors |= FillCMDArray_FolderRTU(service) ? 0 : errLoadFolders;
    errors |= FillCMDArray_Measurement_Telemetr(service) ? 0 : errLoadSignals;
    return errors;
}

} // namespace

void discardTelemetry()
{
    if (pTelemetryListener) {
        pTelemetryListener->beforeReload();
        host::log(kPlace, "FCfgZex != NULL");
    }
    pCfgTele.reset();
    clearSignalLists();
    clearRecordCaches();
    forgetWrittenRtus();
}

bool LoadEquipment(ZEXService *service)
{
    discardTelemetry();
    pCfgTele = std::make_unique<tCfgTelemetr>();
    pCfgTele->ErrLoad = fillCaches(service);
    if (pCfgTele->ErrLoad != 0)
        return false;
    host::log(kPlace, "Информация из БД получена!");

    pCfgTele->reserveSignals(CZEArray_Measurement_Telemetr.RecCount());
    if (CZEArray_FolderRTU.RecCount() > 0) {
        GetFolderRTU();
        GetRTUInFold(nullptr);
    } else {
        GetRTU();
    }
    host::log(kPlace, "GetRTU() выполнена");
    GetStrustTables(service);
    host::log(kPlace, "GetStrustTables() выполнена");
    host::log(kPlace, "LocIds.count()=%d ", LocIds.count());
    return true;
}

bool GetRTU()
{
    if (!CZEArray_RTU) {
        host::log("GetRTU", "!CZEArray_RTU.m_arr");
        return false;
    }
    if (CZEArray_RTU.RecCount() == 0) {
        host::log("GetRTU", "CZEArray_RTU.RecCount() =  %d", 0);
        return false;
    }
    for (const ServerRecord &row : allCached(RecLevel::RemoteUnit))
        addRtu(row, nullptr);
    return true;
}

void GetFolderRTU()
{
    for (const ServerRecord &row : cachedChildren(RecLevel::RemoteUnitFolder, {}))
        addFolder(row, nullptr);
}

bool GetSubFolderRTU(tRTU *parent)
{
    const auto rows = cachedChildren(RecLevel::RemoteUnitFolder, parent->KeyLink);
    for (const ServerRecord &row : rows)
        addFolder(row, parent);
    return !rows.empty();
}

void GetRTUInFold(tRTU *folder)
{
    const QString folderKey = folder ? folder->KeyLink : QString();
    for (const ServerRecord &row : cachedChildren(RecLevel::RemoteUnit, folderKey))
        addRtu(row, folder);
}

void GetMeasurements(tRTU *rtu)
{
    for (const ServerRecord &row : cachedChildren(RecLevel::Measurement, rtu->KeyLink))
        rtu->AddMeas2StringList(GetTypeByClass(row.className), row.name, row.locId, row.key);
}
