#pragma once

#include "host/CfgRecords.h"

/// What the telemetry side needs from the window, if there is one.
class TelemetryListener
{
public:
    /// The configuration is about to be freed: every tree must let go of its records.
    virtual void beforeReload() = 0;
    /// The server answered a write with "session lost".
    virtual void sessionLost() = 0;
    /// Whether a handle that came with a drop is a unit, folder or tag that the window shows.
    virtual bool showsHostObject(cfgObject object) const = 0;

protected:
    ~TelemetryListener() = default;
};

/// Null while there is no window.
inline TelemetryListener *pTelemetryListener = nullptr;
