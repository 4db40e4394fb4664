#pragma once

// Lookups in the record caches, and their upkeep. Nothing here asks the server or touches a tree.

#include "telemetry/ClassCodes.h"
#include "telemetry/ServerRecord.h"

#include <optional>
#include <vector>

/// A signal, an RTU or a folder by its key.
std::optional<ServerRecord> findCached(RecLevel level, const QString &key);
/// The signals of an RTU, or the RTUs or sub-folders of a folder, in the order of their keys. An
/// empty key is the top level.
std::vector<ServerRecord> cachedChildren(RecLevel level, const QString &parentKey);
std::vector<ServerRecord> allCached(RecLevel level);

/// Of signals that share the locId, the one that tags are linked with.
std::optional<ServerRecord> FindLocId(int locId);
std::optional<ServerRecord> FindKeyLinkMeas(const QString &key);
/// The key of the first RTU with this name.
std::optional<QString> FindKeyLinkRTU(const QString &name);
std::optional<QString> FindNameRTU(const QString &key);
/// At the level of RTUs the name of a folder, at that of signals the name of a signal.
std::optional<QString> FindParentRec(const QString &key, RecLevel level);
/// An identified object whose class has a level.
std::optional<ServerRecord> CheckClassName(const QString &key);
/// The signal, RTU or folder that a row of IdentifiedObject, RemoteUnit or RemoteUnitFolder is of.
std::optional<ServerRecord> FindKeyLinkOther(ServerTable table, const QString &key, bool full);
/// Unknown also while no configuration is loaded.
ServerTable CheckTable(const QString &name);

/// Caches a signal, an RTU or a folder, as the record's level says.
bool AddRecKeyLink(const ServerRecord &record);
/// Caches an identified object, or brings the cached one up to date.
bool AddRecIdentifKeyLink(const ServerRecord &record);
/// Gives the cached record the fields that `table` holds of it.
bool UpdRecKeyLink(ServerTable table, const ServerRecord &record);
/// IdentifiedObject names its own cache; for any other table the level names one.
void DelRecKeyLink(ServerTable table, const QString &key, RecLevel level);
