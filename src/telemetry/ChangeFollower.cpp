/*
 * Brings the caches and, through m_placer, the trees in line with what the server announces. Rows
 * go through apply to a method chosen by table, which weighs the event against the cache, reads
 * the object, changes the caches and only then has it placed. Reads pull in what is missing: a
 * signal its RTU, an RTU its folder and signals. After the first failed query of a tick, objects
 * only gather in m_due, which follow works off and afterLoad empties. What the window needs
 * collects in m_outcome until takeOutcome.
 */
#include "telemetry/ChangeFollower.h"

#include "telemetry/KeyCaches.h"
#include "telemetry/RecordCaches.h"
#include "telemetry/RecordWriter.h"
#include "telemetry/TelemetrCfg.h"
#include "util/HostAccess.h"

namespace {

/// An RTU that gets this many signals in one tick is being filled, and is read in one piece.
constexpr int kNewSignalsReadSingly = 32;
constexpr int kRetriesPerTick = kPollsPerTick * kMessagesPerPoll;

bool isLoaded()
{
    return pCfgTele && pCfgTele->isLoaded();
}

/// A new row of a cached object, and a deleted row of an unknown one, have been seen to already.
bool isNews(ZEXEvent event, bool cached)
{
    // An update passes whatever the cache holds, since it may bring in an unknown object, such as
    // a signal whose category has become telemetry.
    return event == EVN_NCI_ROWUPD || cached == (event == EVN_NCI_ROWDEL);
}

/// Only a deletion removes an object that is not found; after any other event, the deletion's own
/// notification is still to come.
bool meansGone(ZEXEvent event, const RowRead &read)
{
    return event == EVN_NCI_ROWDEL && read.status == RowRead::Gone;
}

/// The event that has an object read anew, whichever events it stands for: the deletion of a cached
/// object also updates it, if it is there after all.
ZEXEvent eventToRetry(ServerTable table, const QString &key)
{
    const RecLevel level = table == ServerTable::Measurement        ? RecLevel::Measurement
                           : table == ServerTable::RemoteUnit       ? RecLevel::RemoteUnit
                           : table == ServerTable::RemoteUnitFolder ? RecLevel::RemoteUnitFolder
                                                                    : RecLevel::Unknown;
    // The choice has to pass isNews: a deletion does so for a cached object, a new row for an
    // unknown one. The deletion also lets a cached object go if the server no longer has it.
    return findCached(level, key) ? EVN_NCI_ROWDEL : EVN_NCI_ROWNEW;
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

void ChangeFollower::follow(const QList<Notification> &rows)
{
    if (!isLoaded())
        return;
    startTick();
    for (const Notification &row : rows)
        apply(row.event, CheckTable(row.tblName), row.recKey);
    retryDueReads();

    // A folder that is still to be read may be the missing way to the top.
    const auto isFolder = [](const Object &due) {
        return due.first == ServerTable::RemoteUnitFolder;
    };
    // Done once, after the rows and retries, so that a row whose new folder comes later in the
    // same batch is not removed and built again.
    if (std::none_of(m_due.cbegin(), m_due.cend(), isFolder))
        m_placer.removeUnreachable();
}

void ChangeFollower::followAheadOfLoad(const QList<Notification> &rows)
{
    if (!isLoaded())
        return;
    startTick();
    for (const Notification &row : rows) {
        if (row.event != EVN_NCI_ROWUPD)
            apply(row.event, CheckTable(row.tblName), row.recKey);
    }
}

void ChangeFollower::afterLoad()
{
    // A due signal that the load has cached is reported as new here, since its own read will not
    // follow. Keys that belong to no cached signal add nothing.
    for (const auto &[table, key] : std::exchange(m_due, {})) {
        if (const std::optional<ServerRecord> signal = FindKeyLinkMeas(key))
            m_outcome.newLocIds.insert(signal->locId);
    }
    // Has to be emptied together with m_due, or keepDue would take these objects for waiting and
    // never queue them again.
    m_isDue.clear();
    // Called only to reset it, so that takeOutcome does not name an RTU that changed before the
    // load.
    m_placer.takeChangedRtu();
}

void ChangeFollower::startTick()
{
    m_queryFailed = false;
    m_newSignalsByRtu.clear();
}

void ChangeFollower::apply(ZEXEvent event, ServerTable table, const QString &key)
{
    if (key.isEmpty())
        return;
    m_outcome.changed = true;

    switch (table) {
    case ServerTable::IdentifiedObject:
        followIdentifiedObject(event, key);
        break;
    // These tables share the signal's key, so one new signal can be announced several times; once
    // the first row has cached it, isNews stops the rest.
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

ChangeFollower::Outcome ChangeFollower::takeOutcome()
{
    m_outcome.rtuToShow = m_placer.takeChangedRtu();
    return std::exchange(m_outcome, {});
}

void ChangeFollower::followIdentifiedObject(ZEXEvent event, const QString &key)
{
    constexpr ServerTable table = ServerTable::IdentifiedObject;
    const std::optional<ServerRecord> signal = FindKeyLinkMeas(key);
    RecLevel level = RecLevel::Unknown;
    if (event == EVN_NCI_ROWDEL) {
        DelRecKeyLink(table, key, level);
    } else if (signal && event == EVN_NCI_ROWNEW) {
        AddRecIdentifKeyLink(*signal);
    } else {
        // A failed read stays due under the object's own table if that is known, so the retry goes
        // straight to the signal or RTU method; otherwise it comes back here.
        const ServerTable owner = signal             ? ServerTable::Measurement
                                  : FindNameRTU(key) ? ServerTable::RemoteUnit
                                                     : table;
        const RowRead read = readRow({owner, key}, table, event == EVN_NCI_ROWNEW);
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

    if (level == RecLevel::Measurement || signal)
        followSignal(event, key);
    else if (level == RecLevel::RemoteUnit || FindNameRTU(key))
        followRtu(event, key);
}

void ChangeFollower::followSignal(ZEXEvent event, const QString &key)
{
    const std::optional<ServerRecord> cached = FindKeyLinkMeas(key);
    if (!isNews(event, cached.has_value())) {
        // Only a new row gets here with a cached signal, for instance one that the read of its RTU
        // has brought in. Its locId still has to be reported as new.
        if (cached)
            m_outcome.newLocIds.insert(cached->locId);
        return;
    }

    constexpr ServerTable table = ServerTable::Measurement;
    const RowRead read = readWhole({table, key}, RecLevel::Measurement);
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
        // The equality holds once per RTU and tick: signals 1 to 31 are read singly, the 32nd
        // fetches the rest in one query, and the rows after it find their signals cached.
        if (!cached && ++m_newSignalsByRtu[row.rtuKey] == kNewSignalsReadSingly)
            readMissingSignals(row.rtuKey);
        return;
    }

    // A cached signal leaves if its deletion is confirmed, if its category has changed, or if its
    // measurement is there without an RTU. A failed read matches none of these: the signal stays
    // cached and is due.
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
            hasLeft = readRow({table, key}, table).status == RowRead::Found;
    }
    if (cached && hasLeft)
        dropSignal(*cached);
}

void ChangeFollower::storeSignal(const std::optional<ServerRecord> &cached, const ServerRecord &row)
{
    // Cached before its RTU is looked up, so that the RTU's own read of its signals finds this one
    // and does not store it twice.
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
        // Followed as a new RTU, which also brings in its folder and its other signals. Those pass
        // through storeSignal too, but find the RTU known, so the recursion ends there.
        followRtu(EVN_NCI_ROWNEW, row.rtuKey);
        // Its RTU is most likely there, so it stays where it is until that has been read.
        if (m_queryFailed) {
            // Cached by now, the signal is retried as a deletion: it is read again, found, and
            // comes back to the RTU lookup above.
            keepDue({ServerTable::Measurement, row.key});
            return;
        }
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
    // Ahead of the isNews test, so that it also happens for an RTU that is not cached.
    if (event == EVN_NCI_ROWDEL)
        forgetWrittenRtu(key);
    if (!isNews(event, cached.has_value()))
        return;

    const RowRead read = readWhole({table, key}, RecLevel::RemoteUnit);
    const ServerRecord &row = read.record;
    if (meansGone(event, read)) {
        DelRecKeyLink(table, key, RecLevel::RemoteUnit);
        m_placer.placeRtu(key);
        return;
    }
    if (read.status == RowRead::Gone)
        logUnreadable(row);
    if (read.status != RowRead::Found)
        return;

    // Before the RTU is cached, or the folder would bring it along as if it were nothing new.
    readMissingFolder(row);
    if (!cached) {
        AddRecKeyLink(row);
        forgetWrittenRtu(key);
    } else {
        UpdRecKeyLink(table, row);
    }
    if (!cached || hasOtherIdentity(*cached, row))
        UpdRecKeyLink(ServerTable::IdentifiedObject, row);
    if (cached)
        m_placer.refile(RecLevel::RemoteUnit, key);
    else
        m_placer.placeRtu(key);

    // Signals that were written while the RTU was not there were missed, by a load too, and
    // nothing will announce them again.
    if (!cached || event == EVN_NCI_ROWDEL)
        readMissingSignals(key);
}

void ChangeFollower::followFolder(ZEXEvent event, const QString &key)
{
    constexpr ServerTable table = ServerTable::RemoteUnitFolder;
    const bool cached = FindKeyLinkOther(table, key, event == EVN_NCI_ROWUPD).has_value();
    if (!isNews(event, cached))
        return;

    // Compared again after the change: going from 0 folders to 1, or from 1 to 0, refiles the
    // cached RTUs, while going from 3 to 4 does not.
    const bool hadFolders = CZEArray_FolderRTU.RecCount() > 0;
    const RowRead read = readRow({table, key}, table);
    if (meansGone(event, read)) {
        DelRecKeyLink(table, key, RecLevel::RemoteUnitFolder);
    } else if (read.status == RowRead::Found) {
        if (cached)
            UpdRecKeyLink(table, read.record);
        else
            AddRecKeyLink(read.record);
        // The folder is cached by now, so the climb ends even in a ring: with A in B and B in A, B
        // finds A cached.
        readMissingFolder(read.record);
    }

    m_placer.refile(RecLevel::RemoteUnitFolder, key);
    // Without any folder all RTUs stand at the top, whichever folder they name.
    if (hadFolders != (CZEArray_FolderRTU.RecCount() > 0)) {
        for (const ServerRecord &rtu : allCached(RecLevel::RemoteUnit))
            m_placer.refile(RecLevel::RemoteUnit, rtu.key);
    }
}

void ChangeFollower::readMissingFolder(const ServerRecord &child)
{
    if (child.parentKey.isEmpty() || FindParentRec(child.parentKey, RecLevel::RemoteUnit))
        return;
    host::log(kNotificationPlace,
              "FindParentRec(KeyLinkPar=%s, strNamePar=%s, ClassNamePar=%s, flP=%d) не найден",
              child.parentKey, QString(), child.classNamePar, RecLevel::RemoteUnitFolder);
    // If this read fails, the folder is due, which makes follow hold back removeUnreachable.
    followFolder(EVN_NCI_ROWNEW, child.parentKey);
}

void ChangeFollower::readMissingSignals(const QString &rtuKey)
{
    std::optional<std::vector<ServerRecord>> rows;
    const auto query = [&] {
        rows = signalsOfRtu(m_service, rtuKey);
        return rows.has_value();
    };
    // On failure the RTU is due, not its signals. Being cached, it is retried as a deletion, and
    // for that event followRtu reads the signals again.
    if (!FindNameRTU(rtuKey) || !tryQuery({ServerTable::RemoteUnit, rtuKey}, query))
        return;
    for (const ServerRecord &row : *rows) {
        const std::optional<ServerRecord> cached = FindKeyLinkMeas(row.key);
        m_outcome.newLocIds.insert(cached.value_or(row).locId);
        if (!cached)
            storeSignal(cached, row);
    }
}

bool ChangeFollower::tryQuery(const Object &object, const std::function<bool()> &query)
{
    // After a failure the query is not even started: the object joins the due ones, and the caller
    // gets false as if its own query had failed.
    if (!m_queryFailed && !query()) {
        m_queryFailed = true;
        host::log(kNotificationPlace,
                  "Не удалось прочитать запись %s таблицы %s. Чтение будет повторено",
                  object.second, tableName(object.first));
    }
    if (m_queryFailed)
        keepDue(object);
    return !m_queryFailed;
}

RowRead ChangeFollower::readRow(const Object &object, ServerTable table, bool cacheIdent)
{
    // Stays as constructed if the query is skipped, so the initial status must be neither Found
    // nor Gone, or a deletion would drop an object that was not looked up.
    RowRead read;
    tryQuery(object, [&] {
        read = GetRecKeyLink(m_service, table, object.second, cacheIdent);
        return read.status != RowRead::Failed;
    });
    return read;
}

RowRead ChangeFollower::readWhole(const Object &object, RecLevel level)
{
    RowRead read;
    tryQuery(object, [&] {
        read = GetRecKeyLinkPar(m_service, object.second, level);
        if (read.status == RowRead::Failed)
            logUnreadable(read.record);
        return read.status != RowRead::Failed;
    });
    return read;
}

void ChangeFollower::keepDue(const Object &object)
{
    // The set lets an object wait only once, however many of its rows have failed; the list keeps
    // the turn.
    if (m_isDue.insert(object).second)
        m_due.append(object);
}

void ChangeFollower::retryDueReads()
{
    // Stops at the first failure, so an object that cannot be read costs the retries one query per
    // tick.
    for (int left = kRetriesPerTick; left > 0 && hasDueReads() && !m_queryFailed; --left) {
        const auto [table, key] = m_due.takeFirst();
        // Erased before apply, or keepDue would refuse to put the object at the end of the queue
        // when its read fails again.
        m_isDue.erase({table, key});
        apply(eventToRetry(table, key), table, key);
    }
}
