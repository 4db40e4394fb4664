/*
 * Looks records up in the caches and turns raw rows into ServerRecord values. kLevelCaches tells
 * for signals, RTUs and folders which cache holds them and which field names the parent.
 * readRecord fills a whole record from a row, while cachedChildren can make do with the shorter
 * readOwnFields. The results are copies, so callers may edit the caches while holding them.
 */
#include "telemetry/KeyCaches.h"

#include "telemetry/RecordCaches.h"
#include "telemetry/SignalLists.h"
#include "telemetry/TelemetrCfg.h"
#include "util/HostAccess.h"

namespace {

/// Where the records of one level are cached, and by which key they are found under their parent.
struct LevelCache
{
    RecLevel level;
    CZEArray *rows;
    // Picks the index that findAll searches; parentField names the column with the same key.
    int parentKey;
    const char *parentField;
};

const LevelCache kLevelCaches[] = {
    {RecLevel::Measurement, &CZEArray_Measurement_Telemetr, kSignalsByRtu, "RemoteUnitKey"},
    {RecLevel::RemoteUnit, &CZEArray_RTU, kRtusByFolder, "RemoteUnitFolderKey"},
    {RecLevel::RemoteUnitFolder, &CZEArray_FolderRTU, kFoldersByParent, "ParentKey"},
};

const LevelCache *cacheOf(RecLevel level)
{
    for (const LevelCache &cache : kLevelCaches) {
        if (cache.level == level)
            return &cache;
    }
    // Unknown has no cache. allCached and cachedChildren dereference the result, so they must be
    // called with one of the three levels above.
    return nullptr;
}

/// The fields that place a record in the tree, which is all that a load needs of it.
ServerRecord readOwnFields(const LevelCache &cache, const ZERData *rec)
{
    const CZEArray &rows = *cache.rows;
    ServerRecord record;
    record.level = cache.level;
    record.key = rows.text(rec, "KeyLink");
    // Folders keep their name in caption, and no class, locId or group is read for them.
    if (cache.level == RecLevel::RemoteUnitFolder) {
        record.name = rows.text(rec, "caption");
        return record;
    }
    record.name = rows.text(rec, "name_");
    record.className = rows.text(rec, "ClassName");
    if (cache.level == RecLevel::Measurement)
        record.locId = rows.integer(rec, "locId");
    else
        record.srvGroup = rows.integer(rec, "SrvGroup");
    return record;
}

QString &treeParentKey(ServerRecord &record)
{
    // A signal hangs under its RTU, while its parentKey holds the PSRKey.
    return record.level == RecLevel::Measurement ? record.rtuKey : record.parentKey;
}

std::optional<ServerRecord> readRecord(const LevelCache &cache, const ZERData *rec)
{
    // The empty result passes on a failed find and ends the loop in allCached.
    if (!rec)
        return std::nullopt;
    ServerRecord record = readOwnFields(cache, rec);
    treeParentKey(record) = cache.rows->text(rec, cache.parentField);
    if (cache.level == RecLevel::Measurement) {
        record.parentKey = cache.rows->text(rec, "PSRKey");
        record.rtuName = cache.rows->text(rec, "RemoteUnitName");
        record.category = kTelemetryCategory;
    }
    return record;
}

std::optional<QString> nameOf(const std::optional<ServerRecord> &record)
{
    return record ? std::optional(record->name) : std::nullopt;
}

} // namespace

std::optional<ServerRecord> findCached(RecLevel level, const QString &key)
{
    const LevelCache *cache = cacheOf(level);
    return cache ? readRecord(*cache, cache->rows->find(key)) : std::nullopt;
}

std::vector<ServerRecord> allCached(RecLevel level)
{
    const LevelCache &cache = *cacheOf(level);
    std::vector<ServerRecord> records;
    // The number of records read so far is the next index: with 3 rows, 0 to 2 are read and 3 ends
    // the loop.
    while (const auto record = readRecord(cache, cache.rows->record(int(records.size()))))
        records.push_back(*record);
    return records;
}

std::vector<ServerRecord> cachedChildren(RecLevel level, const QString &parentKey)
{
    std::vector<ServerRecord> records;
    if (parentKey.isEmpty()) {
        // Null and the empty text both mean "no parent", and a seek would find only one of them.
        for (ServerRecord &record : allCached(level)) {
            if (treeParentKey(record).isEmpty())
                records.push_back(std::move(record));
        }
    } else {
        const LevelCache &cache = *cacheOf(level);
        const auto rows = cache.rows->findAll(parentKey, cache.parentKey, cache.parentField);
        records.reserve(rows.size());
        // These records lack PSRKey, rtuName and category, unlike those of the branch above;
        // whoever needs them reads the record again by key, as placeSignal does.
        for (const ZERData *rec : rows)
            treeParentKey(records.emplace_back(readOwnFields(cache, rec))) = parentKey;
    }
    const auto byKey = [](const ServerRecord &a, const ServerRecord &b) { return a.key < b.key; };
    // Key order lets the lower of two twin signals be placed first, so that it need not displace
    // the other. The check spares the sort when the rows already come in that order.
    if (!std::is_sorted(records.begin(), records.end(), byKey))
        std::sort(records.begin(), records.end(), byKey);
    return records;
}

std::optional<ServerRecord> FindLocId(int locId)
{
    // A loaded holder decides even if its row is no longer cached: the answer is then empty, not
    // another signal with that locId.
    if (const std::optional<ListedSignal> holder = FindSignInCfgTelemetrya(locId))
        return FindKeyLinkMeas(holder->key);
    return readRecord(*cacheOf(RecLevel::Measurement),
                      CZEArray_Measurement_Telemetr.find(locId, kSignalsByLocId));
}

std::optional<ServerRecord> FindKeyLinkMeas(const QString &key)
{
    return findCached(RecLevel::Measurement, key);
}

std::optional<QString> FindKeyLinkRTU(const QString &name)
{
    const ZERData *rec = CZEArray_RTU.find(name, kRtusByName);
    return rec ? std::optional(CZEArray_RTU.text(rec, "KeyLink")) : std::nullopt;
}

std::optional<QString> FindNameRTU(const QString &key)
{
    return nameOf(findCached(RecLevel::RemoteUnit, key));
}

std::optional<QString> FindParentRec(const QString &key, RecLevel level)
{
    if (level == RecLevel::RemoteUnit)
        return nameOf(findCached(RecLevel::RemoteUnitFolder, key));
    return level == RecLevel::Measurement ? nameOf(FindKeyLinkMeas(key)) : std::nullopt;
}

std::optional<ServerRecord> CheckClassName(const QString &key)
{
    const ZERData *rec = CZEArray_IdentifiedObject.find(key);
    ServerRecord record;
    record.key = key;
    record.name = CZEArray_IdentifiedObject.text(rec, "name_");
    record.className = CZEArray_IdentifiedObject.text(rec, "ClassName");
    record.level = levelOfClass(record.className);
    return record.level == RecLevel::Unknown ? std::nullopt : std::optional(record);
}

std::optional<ServerRecord> FindKeyLinkOther(ServerTable table, const QString &key, bool full)
{
    constexpr char place[] = "FindKeyLinkOther";
    RecLevel level = RecLevel::Unknown;
    if (table == ServerTable::IdentifiedObject) {
        // An object without a level leaves Unknown, for which findCached finds nothing.
        // Measurement and the other tables not named here end the same way.
        level = CheckClassName(key).value_or(ServerRecord()).level;
    } else if (table == ServerTable::RemoteUnit) {
        host::log(place, "tblName = %s, fl_upd = %d", tableName(table), full);
        level = RecLevel::RemoteUnit;
    } else if (table == ServerTable::RemoteUnitFolder) {
        level = RecLevel::RemoteUnitFolder;
    }
    std::optional<ServerRecord> record = findCached(level, key);
    // The flag affects only this message, not what is returned.
    if (record && full && level == RecLevel::RemoteUnit)
        host::log(place, "KeyLinkPar = %s", record->parentKey);
    return record;
}

ServerTable CheckTable(const QString &name)
{
    // Turning the index into the enum relies on TableList having the enum's order.
    return pCfgTele ? ServerTable(TableList->IndexOf(name)) : ServerTable::Unknown;
}

void DelRecKeyLink(ServerTable table, const QString &key, RecLevel level)
{
    // Removing the identified object leaves its row in the level's cache, which takes a call with
    // another table. CheckClassName reads the row removed here, so a level found through it must
    // be fetched before the removal.
    if (table == ServerTable::IdentifiedObject)
        CZEArray_IdentifiedObject.remove(CZEArray_IdentifiedObject.find(key));
    else if (const LevelCache *cache = cacheOf(level))
        cache->rows->remove(cache->rows->find(key));
}
