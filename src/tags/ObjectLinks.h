#pragma once

#include "host/CfgRecords.h"

#include <QList>

/// Fills `out` with the objects that the host has linked to `object`, and returns their number;
/// -1 when an argument is null. The dialog does not use it.
int GetLinks(cfgObject object, QList<cfgObject> *out);
