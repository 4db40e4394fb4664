/*
 * Adds and updates rows in the caches of identified objects, signals, RTUs and folders. The
 * record's level picks the cache for a new row, while the table picks the fields of an update, so
 * that news from one table does not overwrite what another holds. An RTU's name is also stored
 * with its signals, and updateIdentity carries a new one over to them.
 */
#include "telemetry/KeyCaches.h"

#include "telemetry/RecordCaches.h"
#include "util/HostAccess.h"

// Records are edited and posted, never changed in place, so that their keys stay ordered.

namespace {

constexpr char kUpdatePlace[] = "UpdRecKeyLink";

bool edit(CZEArray &cache, const QString &key, const CZEArray::Fields &fields)
{
    return cache.edit(cache.find(key), fields);
}

bool updateIdentity(const ServerRecord &record)
{
    const CZEArray::Fields identity = {{"name_", record.name}, {"ClassName", record.className}};
    bool changed = edit(CZEArray_IdentifiedObject, record.key, identity);
    // The |= runs this edit even when the first succeeded; || would skip it.
    changed |= edit(CZEArray_Measurement_Telemetr, record.key, identity);
    if (!edit(CZEArray_RTU, record.key, identity))
        return changed;
    // The signals hold a copy of the RTU's name: renaming an RTU with 3 signals edits 3 more rows.
    // The list is a copy, so editing the cache does not disturb the loop.
    for (const ServerRecord &signal : cachedChildren(RecLevel::Measurement, record.key))
        edit(CZEArray_Measurement_Telemetr, signal.key, {{"RemoteUnitName", record.name}});
    return true;
}

} // namespace

bool AddRecKeyLink(const ServerRecord &record)
{
    // For a signal, parentKey goes to PSRKey and the RTU above it is rtuKey; for RTUs and folders,
    // parentKey is the folder above.
    switch (record.level) {
    case RecLevel::Measurement:
        return CZEArray_Measurement_Telemetr.add({{"KeyLink", record.key},
                                                  {"locId", record.locId},
                                                  {"name_", record.name},
                                                  {"ClassName", record.className},
                                                  {"PSRKey", record.parentKey},
                                                  {"RemoteUnitKey", record.rtuKey},
                                                  {"RemoteUnitName", record.rtuName}});
    case RecLevel::RemoteUnit:
        return CZEArray_RTU.add({{"KeyLink", record.key},
                                 {"name_", record.name},
                                 {"ClassName", record.className},
                                 {"SrvGroup", record.srvGroup},
                                 {"RemoteUnitFolderKey", record.parentKey}});
    case RecLevel::RemoteUnitFolder:
        return CZEArray_FolderRTU.add(
            {{"KeyLink", record.key}, {"caption", record.name}, {"ParentKey", record.parentKey}});
    default:
        return false;
    }
}

bool AddRecIdentifKeyLink(const ServerRecord &record)
{
    const CZEArray::Fields fields = {
        {"KeyLink", record.key}, {"name_", record.name}, {"ClassName", record.className}};
    // A key cached already is edited, so that it does not get a second row.
    if (ZERData *cached = CZEArray_IdentifiedObject.find(record.key))
        return CZEArray_IdentifiedObject.edit(cached, fields);
    return CZEArray_IdentifiedObject.add(fields);
}

bool UpdRecKeyLink(ServerTable table, const ServerRecord &record)
{
    switch (table) {
    case ServerTable::IdentifiedObject:
        return updateIdentity(record);
    case ServerTable::Measurement:
        // Only the message depends on the locId; a 0 is still written below.
        if (record.locId != 0)
            host::log(kUpdatePlace, "locIdNew = %d for recKey = %s", record.locId, record.key);
        host::log(kUpdatePlace, "RemoteUnitKey = %s for recKey = %s", record.rtuKey, record.key);
        // Name and class are left out here, because they come with IdentifiedObject.
        return edit(CZEArray_Measurement_Telemetr, record.key,
                    {{"locId", record.locId},
                     {"PSRKey", record.parentKey},
                     {"RemoteUnitKey", record.rtuKey},
                     {"RemoteUnitName", record.rtuName}});
    case ServerTable::RemoteUnit:
        host::log(kUpdatePlace, "RemoteUnitFolderKey = %s for recKey = %s", record.parentKey,
                  record.key);
        return edit(CZEArray_RTU, record.key,
                    {{"RemoteUnitFolderKey", record.parentKey}, {"SrvGroup", record.srvGroup}});
    case ServerTable::RemoteUnitFolder:
        return edit(CZEArray_FolderRTU, record.key,
                    {{"caption", record.name}, {"ParentKey", record.parentKey}});
    // A table without fields to update here counts as done, whereas AddRecKeyLink gives false for
    // a level without a cache.
    default:
        return true;
    }
}
