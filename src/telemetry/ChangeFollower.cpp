#include "telemetry/ChangeFollower.h"

#include "telemetry/KeyCaches.h"
#include "telemetry/RecordCaches.h"
#include "telemetry/RecordWriter.h"
#include "telemetry/TelemetrCfg.h"
#include "util/HostAccess.h"

namespace {

/// A new row of a cached object, and a deleted row of an unknown one, have been seen to already.
bool isNews(ZEXEvent event, bool cached)
{
    return event == EVN_NCI_ROWUPD || cached == (event == EVN_NCI_ROWDEL);
}

/// Only a deletion removes an object that cannot be read; after any other event, the deletion's own
/// notification is still to come.
bool meansGone(ZEXEvent event, const RowRead &read)
{
    return event == EVN_NCI_ROWDEL && read.status != RowRead::Found;
}

void logUnreadable(const ServerRecord &row)
{
    host::log(
        kNotificationPlace,
        "!GetRecKeyLinkPar: ClassName = %s, strNameRTU = %s, fl = %d , KeyLinkRTU = %s, SrvGroupNew=%d ",
        row.className, row.rtuName, row.level, row.rtuKey, row.srvGroup);
}

bool hasOtherIdentity(const ServerRecord &cached, const ServerRecord &row)
{
    return cached.name != row.name || cached.className != row.className;
}

} // namespace

ChangeFollower::ChangeFollower(ZEXService *service, const TelemetryModels &models)
    : m_service(service), m_placer(models)
{}

void ChangeFollower::apply(const Notification &notification)
{
    const auto &[event, tblName, key] = notification;
    if (!pCfgTele || !pCfgTele->isLoaded() || key.isEmpty())
        return;
    m_outcome.changed = true;

    switch (CheckTable(tblName)) {
    case ServerTable::IdentifiedObject:
        followIdentifiedObject(event, key);
        break;
    case ServerTable::Measurement:
    case ServerTable::Analog:
    case ServerTable::Accumulator:
    case ServerTable::Discrete:
    case ServerTable::StringMeasurement:
        followSignal(event, key);
        break;
    case ServerTable::RemoteUnit:
        followRtu(event, key);
        break;
    case ServerTable::RemoteUnitFolder:
        followFolder(event, key);
        break;
    default: // Equipment is not shown.
        break;
    }
}

void ChangeFollower::retryFailedReads()
{
    for (const Notification &notification : std::exchange(m_unread, {}))
        apply(notification);
    m_unread.clear();
}

void ChangeFollower::noteIfFailed(const RowRead &read, ZEXEvent event, ServerTable table,
                                  const QString &key)
{
    // A deletion is believed without its query; the second try brings back what is there after all.
    if (read.status == RowRead::Failed)
        m_unread.append({event == EVN_NCI_ROWDEL ? EVN_NCI_ROWNEW : event, tableName(table), key});
}

ChangeFollower::Outcome ChangeFollower::takeOutcome()
{
    m_outcome.rtuToShow = m_placer.takeChangedRtu();
    return std::exchange(m_outcome, {});
}

void ChangeFollower::followIdentifiedObject(ZEXEvent event, const QString &key)
{
    constexpr ServerTable table = ServerTable::IdentifiedObject;
    RecLevel level = RecLevel::Unknown;
    if (event == EVN_NCI_ROWDEL) {
        DelRecKeyLink(table, key, level);
    } else {
        const RowRead read = GetRecKeyLink(m_service, table, key, event == EVN_NCI_ROWNEW);
        noteIfFailed(read, event, table, key);
        if (read.status != RowRead::Found)
            return;
        if (event == EVN_NCI_ROWUPD)
            AddRecIdentifKeyLink(read.record);
        level = read.record.level;
        if (!CheckClassName(key)) {
            host::log(kNotificationPlace,
                      "!CheckClassName ( ClassName = %s, strNameNew = %s for recKey = %s)",
                      read.record.className, read.record.name, key);
        }
    }

    if (level == RecLevel::Measurement || FindKeyLinkMeas(key))
        followSignal(event, key);
    else if (level == RecLevel::RemoteUnit || FindNameRTU(key))
        followRtu(event, key);
}

void ChangeFollower::followSignal(ZEXEvent event, const QString &key)
{
    const std::optional<ServerRecord> cached = FindKeyLinkMeas(key);
    if (!isNews(event, cached.has_value())) {
        if (cached)
            m_outcome.newLocIds.insert(cached->locId);
        return;
    }

    const RowRead read = GetRecKeyLinkPar(m_service, key, RecLevel::Measurement);
    noteIfFailed(read, event, ServerTable::Measurement, key);
    const ServerRecord &row = read.record;
    if (read.status == RowRead::Found && row.category == kTelemetryCategory) {
        if (event == EVN_NCI_ROWNEW) {
            m_outcome.newLocIds.insert(row.locId);
        } else if (!cached) {
            host::log(
                "CheckZEXMessageAction:EVN_NCI_ROWUPD",
                "MeasCategoryNew (%s) == $MEASCATEG_TELEMETRY locId = %d. Сигнал надо добавить в загруженную конфигурацию",
                row.category, row.locId);
        }
        storeSignal(cached, row);
        return;
    }

    bool hasLeft = meansGone(event, read);
    if (read.status == RowRead::Found && cached) {
        host::log(
            kNotificationPlace,
            "MeasCategoryNew (%s) != $MEASCATEG_TELEMETRY locId = %d. . Сигнал надо удалить из загруженной конфигурации ",
            row.category, cached->locId);
        hasLeft = true;
    } else if (read.status == RowRead::Found) {
        host::log(
            "CheckZEXMessageAction:EVN_NCI_ROWNEW",
            "MeasCategory (%s) != $MEASCATEG_TELEMETRY locIdNew = %d , KeyLinkRTU = %s; break!!!",
            row.category, row.locId, row.rtuKey);
    } else if (read.status == RowRead::Gone) {
        // The joined query also finds nothing for a measurement that is there but has no RTU.
        if (cached && !hasLeft)
            hasLeft =
                GetRecKeyLink(m_service, ServerTable::Measurement, key).status == RowRead::Found;
    } else {
        logUnreadable(row);
    }
    if (cached && hasLeft)
        dropSignal(*cached);
}

void ChangeFollower::storeSignal(const std::optional<ServerRecord> &cached, const ServerRecord &row)
{
    if (!cached) {
        AddRecKeyLink(row);
    } else {
        if (hasOtherIdentity(*cached, row))
            UpdRecKeyLink(ServerTable::IdentifiedObject, row);
        if (cached->locId != row.locId || cached->rtuKey != row.rtuKey
            || cached->parentKey != row.parentKey)
            UpdRecKeyLink(ServerTable::Measurement, row);
    }

    if (!FindNameRTU(row.rtuKey)) {
        host::log("AddToQLists",
                  "FindNameRTU(KeyLinkRTU=%s, strNameRTU=%s) в загруженных таблицах не найден",
                  row.rtuKey, row.rtuName);
        followRtu(EVN_NCI_ROWNEW, row.rtuKey);
    }
    m_placer.placeSignal(row.key);
}

void ChangeFollower::dropSignal(const ServerRecord &cached)
{
    host::log(kNotificationPlace,
              "DelRecKeyLink strName = %s ClassName = %s locId = %d recKey = %s", cached.name,
              cached.className, cached.locId, cached.key);
    DelRecKeyLink(ServerTable::Measurement, cached.key, RecLevel::Measurement);
    m_placer.placeSignal(cached.key);
}

void ChangeFollower::followRtu(ZEXEvent event, const QString &key)
{
    constexpr ServerTable table = ServerTable::RemoteUnit;
    const std::optional<ServerRecord> cached =
        FindKeyLinkOther(table, key, event == EVN_NCI_ROWUPD);
    if (event == EVN_NCI_ROWDEL)
        forgetWrittenRtu(key);
    if (!isNews(event, cached.has_value()))
        return;

    const RowRead read = GetRecKeyLinkPar(m_service, key, RecLevel::RemoteUnit);
    noteIfFailed(read, event, table, key);
    const ServerRecord &row = read.record;
    if (meansGone(event, read)) {
        DelRecKeyLink(table, key, RecLevel::RemoteUnit);
        m_placer.placeRecord(RecLevel::RemoteUnit, key);
        return;
    }
    if (read.status != RowRead::Found) {
        logUnreadable(row);
        return;
    }

    if (!cached) {
        AddRecKeyLink(row);
        forgetWrittenRtu(key);
    } else {
        UpdRecKeyLink(table, row);
    }
    if (!cached || hasOtherIdentity(*cached, row))
        UpdRecKeyLink(ServerTable::IdentifiedObject, row);
    readMissingFolder(row);
    m_placer.placeRecord(RecLevel::RemoteUnit, key);

    // Signals that were written while the RTU was not there were missed, by a load too, and
    // nothing will announce them again.
    if (!cached || event == EVN_NCI_ROWDEL) {
        for (const QString &signalKey : signalKeysOfRtu(m_service, key))
            followSignal(EVN_NCI_ROWNEW, signalKey);
    }
}

void ChangeFollower::followFolder(ZEXEvent event, const QString &key)
{
    constexpr ServerTable table = ServerTable::RemoteUnitFolder;
    const bool cached = FindKeyLinkOther(table, key, event == EVN_NCI_ROWUPD).has_value();
    if (!isNews(event, cached))
        return;

    const bool hadFolders = CZEArray_FolderRTU.RecCount() > 0;
    const RowRead read = GetRecKeyLink(m_service, table, key);
    noteIfFailed(read, event, table, key);
    if (meansGone(event, read)) {
        DelRecKeyLink(table, key, RecLevel::RemoteUnitFolder);
    } else if (read.status == RowRead::Found) {
        if (cached)
            UpdRecKeyLink(table, read.record);
        else
            AddRecKeyLink(read.record);
        readMissingFolder(read.record);
    }

    // Without any folder all RTUs stand at the top, whichever folder they name. They go there
    // before the last folder takes them along, and leave only when the first is in the tree.
    const bool hasFolders = CZEArray_FolderRTU.RecCount() > 0;
    if (hasFolders)
        m_placer.placeRecord(RecLevel::RemoteUnitFolder, key);
    if (hasFolders != hadFolders) {
        for (const ServerRecord &rtu : allCached(RecLevel::RemoteUnit))
            m_placer.placeRecord(RecLevel::RemoteUnit, rtu.key);
    }
    if (!hasFolders)
        m_placer.placeRecord(RecLevel::RemoteUnitFolder, key);
}

void ChangeFollower::readMissingFolder(const ServerRecord &child)
{
    if (child.parentKey.isEmpty() || FindParentRec(child.parentKey, RecLevel::RemoteUnit))
        return;
    host::log(kNotificationPlace,
              "FindParentRec(KeyLinkPar=%s, strNamePar=%s, ClassNamePar=%s, flP=%d) не найден",
              child.parentKey, QString(), child.classNamePar, RecLevel::RemoteUnitFolder);
    followFolder(EVN_NCI_ROWNEW, child.parentKey);
}
