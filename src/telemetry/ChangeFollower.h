#pragma once

#include "server/Notifications.h"
#include "telemetry/ChangePlacer.h"
#include "telemetry/ServerReads.h"

#include <QSet>

#include <set>

/// Applies the server's row notifications to the caches, and through them to everything else.
///
/// A notification only says which object to look at. The object is read whole, as it is on the
/// server now, so neither the order of a change's rows nor the age of the queue matters: once the
/// queue is drained, everything is what a fresh load would give.
class ChangeFollower
{
public:
    /// What the window has to know about the changes since it last asked.
    struct Outcome
    {
        bool changed = false;
        /// The key of the RTU that last got a signal or a new locId.
        QString rtuToShow;
        /// Of the telemetry signals that were announced as new.
        QSet<int> newLocIds;
    };

    ChangeFollower(ZEXService *service, const TelemetryModels &models);

    /// Takes one tick's events 601, 602 and 603, and then the objects whose read is still due.
    void follow(const QList<Notification> &rows);
    /// Takes the events that stand ahead of a changed table. An updated row would be read with the
    /// whole table's change in it, so updates are left to the load.
    void followAheadOfLoad(const QList<Notification> &rows);
    /// A load has read everything, so nothing is due any more.
    void afterLoad();

    bool hasDueReads() const { return !m_due.isEmpty(); }
    Outcome takeOutcome();

private:
    /// The table that an object is followed by, and its key.
    using Object = std::pair<ServerTable, QString>;

    void startTick();
    void apply(ZEXEvent event, ServerTable table, const QString &key);
    void followIdentifiedObject(ZEXEvent event, const QString &key);
    void followSignal(ZEXEvent event, const QString &key);
    void followRtu(ZEXEvent event, const QString &key);
    void followFolder(ZEXEvent event, const QString &key);

    void storeSignal(const std::optional<ServerRecord> &cached, const ServerRecord &row);
    void dropSignal(const ServerRecord &cached);
    void readMissingFolder(const ServerRecord &child);
    void readMissingSignals(const QString &rtuKey);

    /// Runs a query about an object, which stays due unless the query succeeds. A failure may have
    /// taken a whole time-out, so no query follows it in the same tick.
    bool tryQuery(const Object &object, const std::function<bool()> &query);
    RowRead readRow(const Object &object, ServerTable table, bool cacheIdent = false);
    RowRead readWhole(const Object &object, RecLevel level);
    void keepDue(const Object &object);
    void retryDueReads();

    ZEXService *m_service;
    ChangePlacer m_placer;
    Outcome m_outcome;

    /// In turn, so that an object which can never be read does not hold up the others.
    QList<Object> m_due;
    std::set<Object> m_isDue;

    // Of the current tick
    bool m_queryFailed = false;
    QHash<QString, int> m_newSignalsByRtu;
};
