#pragma once

// Reading single records from the server by key.

#include "telemetry/ClassCodes.h"
#include "telemetry/ServerRecord.h"

#include <optional>
#include <vector>

class ZEXService;

/// A failed query says nothing about the row, so it is kept apart from a row that is not there.
struct RowRead
{
    enum Status { Failed, Gone, Found };

    Status status = Failed;
    ServerRecord record;
};

/// A record of the levels from Measurement to RemoteUnit, joined with its name and its parents.
RowRead GetRecKeyLinkPar(ZEXService *service, const QString &key, RecLevel level);

/// One row of IdentifiedObject, Measurement, RemoteUnit or RemoteUnitFolder; any other table has
/// nothing to read. With `cacheIdent` an identified object is also put into its cache.
RowRead GetRecKeyLink(ZEXService *service, ServerTable table, const QString &key,
                      bool cacheIdent = false);

/// The telemetry signals that name this RTU as theirs; nothing when the query fails.
std::optional<std::vector<ServerRecord>> signalsOfRtu(ZEXService *service, const QString &rtuKey);
