#pragma once

// Writing RTUs and signals to the server. Rows are prepared in the pending sets and sent in one
// block, so a change is written wholly or not at all. The trees learn of it only through the
// server's notifications.

#include "telemetry/ClassCodes.h"

/// A random UUID as 32 lower-case hex digits.
QString CreateKeyLink();

// RTUs

/// The RTU of one unit. Key and flag stay together for as long as that unit is being added.
struct RtuOfUnit
{
    QString key;
    bool done = false;
};

/// Finds the RTU with this name or writes a new one. One that is `done` is kept while it exists.
bool CreateFindRecRTU(RtuOfUnit &rtu, const QString &name);
/// Writes one RTU at once; rows that were pending are dropped.
bool AddRecRTU(const QString &key, bool stateRtu, int srvGroup, const QString &name);
/// An RTU just written is remembered by name until the server has announced it or a load has run.
void forgetWrittenRtu(const QString &key);
void forgetWrittenRtus();

// Signals

struct PreparedSignal
{
    enum Outcome {
        Prepared,
        Exists, ///< a telemetry signal of the same class has the locId; no rows were made
        Taken,  ///< another measurement has the locId; no rows were made
        Failed,
    };

    Outcome outcome = Failed;
    // Of the measurement that has the locId
    QString key = {};
    QString className = {};
    QString category = {};
};

/// Prepares a signal unless its locId is in use, as of the last GetUsedLocIds.
PreparedSignal CreateRecsMeasurement(const QString &rtuKey, int tagType, const QString &name,
                                     int locId);

struct MeasurementRow
{
    QString key;
    QString name;
    QString rtuKey;
    int locId = 0;
    int tagType = tagTypeDefault;
    QString psrKey = {};
    bool work = true;
    bool checkEvent = true;
    bool checkProc = true;
    bool checkArch = true;
};

// When one of these cannot prepare a row, the next commit sends nothing and fails.
bool AddRecMeasurement(const MeasurementRow &row);
bool AddRecIdentifiedObject(const QString &key, const QString &className, const QString &name);
/// A null class name leaves the class as it is.
bool UpdRecIdentifiedObject(const QString &key, const QString &className, const QString &name);

/// Sends all pending rows; `caption` names the operation in the log.
bool CommitRecMeasurement(const char *caption);
void ClearAllRecMeasurement();

/// Deletes a signal or an RTU on the server.
bool DelRecMeasurement(const QString &key, TypeClassObjectCfgObor code);
