#include "telemetry/RecordWriter.h"

#include "telemetry/KeyCaches.h"
#include "telemetry/PendingRows.h"
#include "telemetry/TelemetrCfg.h"
#include "util/ConvertStr.h"
#include "util/HostAccess.h"

namespace {

constexpr int kFirstSrvGroup = 1;

struct WrittenRtu
{
    QString key;
    /// False after a failure. A write that timed out may have been done all the same, so the next
    /// try takes the same key, which the server cannot store twice.
    bool confirmed = false;
};

/// By name as the server stores it.
QHash<QByteArray, WrittenRtu> writtenRtus;

/// A unit's name comes here cut to kMaxNameBytes, while its RTU's may be longer.
std::optional<QString> keyOfRtuFor(const QString &unitName)
{
    if (std::optional<QString> key = FindKeyLinkRTU(unitName))
        return key;
    for (const ServerRecord &rtu : allCached(RecLevel::RemoteUnit)) {
        if (cutToBytes(rtu.name) == unitName)
            return rtu.key;
    }
    return std::nullopt;
}

} // namespace

bool CreateFindRecRTU(RtuOfUnit &rtu, const QString &name)
{
    constexpr char place[] = "CreateFindRecRTU";
    if (rtu.done && FindNameRTU(rtu.key))
        return true;

    const QByteArray serverName = toServerText(name);
    const WrittenRtu written = writtenRtus.value(serverName);
    const std::optional<QString> cachedKey = keyOfRtuFor(name);
    if (cachedKey || written.confirmed) {
        rtu = {cachedKey.value_or(written.key), true};
        host::log(place, "РТУ с именем %s в БД найден (KeyLink = %s) и добавлен не будет ", name,
                  rtu.key);
        return true;
    }

    host::log(place, "РТУ с именем %s не найден и будет добавлен в БД", name);
    rtu.key = written.key.isEmpty() ? CreateKeyLink() : written.key;
    rtu.done = AddRecRTU(rtu.key, true, SrvGroupDefault, name);
    writtenRtus.insert(serverName, {rtu.key, rtu.done});
    return rtu.done;
}

bool AddRecRTU(const QString &key, bool stateRtu, int srvGroup, const QString &name)
{
    constexpr char place[] = "AddRecRTU";
    clearPendingRows();
    AddRecIdentifiedObject(key, kRtuClassName, name);
    addPendingRow(ServerTable::RemoteUnit, zerInsert,
                  {{"KeyLink", key},
                   {"StateRtu", stateRtu},
                   {"SrvGroup", srvGroup ? srvGroup : kFirstSrvGroup}});

    host::log(place, "Запись в БД");
    const SentRows sent = sendPendingRows(kRtuTimeoutMs);
    if (sent.result.done)
        host::log(place, "Add %d rec is good", sent.count);
    else
        host::log(place, "Add %d rec is bad. Код ошибки %d", sent.count, sent.result.code);
    clearPendingRows();
    return sent.result.done;
}

void forgetWrittenRtu(const QString &key)
{
    for (auto entry = writtenRtus.begin(); entry != writtenRtus.end();)
        entry = entry->key == key ? writtenRtus.erase(entry) : std::next(entry);
}

void forgetWrittenRtus()
{
    writtenRtus.clear();
}
