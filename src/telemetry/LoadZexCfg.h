#pragma once

// Loading the telemetry configuration: four queries fill the caches, and the tree of folders, RTUs
// and signals is built from them.

#include <QString>

class ZEXService;
struct tRTU;

/// Replaces pCfgTele and the six signal lists. After a failure the new configuration is empty and
/// its ErrLoad tells why.
bool LoadEquipment(ZEXService *service);

/// Frees the configuration, the lists and the caches, once the window has let go of them.
void discardTelemetry();

// The steps of a load

/// Puts every RTU at the top level, for a database without folders.
bool GetRTU();
/// The top-level folders with all that is in them.
void GetFolderRTU();
/// True when the folder has a sub-folder.
bool GetSubFolderRTU(tRTU *parent);
/// The RTUs of a folder, or of no folder when it is null.
void GetRTUInFold(tRTU *folder);
void GetMeasurements(tRTU *rtu);
