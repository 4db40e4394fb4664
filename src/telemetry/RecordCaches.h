#pragma once

// The server's rows as the last load fetched them and as notifications have changed them since.

#include "server/CZEArray.h"

class ZEXService;

extern CZEArray CZEArray_IdentifiedObject;
extern CZEArray CZEArray_Measurement_Telemetr;
extern CZEArray CZEArray_RTU;
extern CZEArray CZEArray_FolderRTU;

// Key 0 of each cache is KeyLink. The further keys:
constexpr int kSignalsByRtu = 1;
constexpr int kSignalsByLocId = 2;
constexpr int kRtusByName = 1;
constexpr int kRtusByFolder = 2;
constexpr int kFoldersByParent = 1;

/// Every measurement of the server, of any category, keyed by locId; see GetUsedLocIds.
extern CZEArray CZEArray_Measurement_locIds;
constexpr int kUsedByLocId = 0;

// The field layouts of the tables that are written to. Rows wait in them until they are sent.
extern CZEArray CZEArray_RTU_empty;
extern CZEArray CZEArray_Measurement_empty;
extern CZEArray CZEArray_IdentifiedObject_empty;
extern CZEArray CZEArray_Analog_empty;
extern CZEArray CZEArray_Accumulator_empty;
extern CZEArray CZEArray_Discrete_empty;
extern CZEArray CZEArray_StringMeasurement_empty;

// Each replaces its cache, by none when the query fails.
bool FillCMDArray_IdentifiedObject(ZEXService *service);
bool FillCMDArray_Measurement_Telemetr(ZEXService *service);
bool FillCMDArray_RTU(ZEXService *service);
bool FillCMDArray_FolderRTU(ZEXService *service);
bool GetUsedLocIds();

/// Fetches the seven layouts; each failure sets its bit in the configuration's ErrLoad.
void GetStrustTables(ZEXService *service);

void clearRecordCaches();
