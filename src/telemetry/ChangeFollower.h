#pragma once

#include "server/Notifications.h"
#include "telemetry/ChangePlacer.h"
#include "telemetry/ServerReads.h"

#include <QSet>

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

    /// Takes the events 601, 602 and 603.
    void apply(const Notification &notification);
    /// Gives the notifications whose query failed one more try.
    void retryFailedReads();
    Outcome takeOutcome();

private:
    void followIdentifiedObject(ZEXEvent event, const QString &key);
    void followSignal(ZEXEvent event, const QString &key);
    void followRtu(ZEXEvent event, const QString &key);
    void followFolder(ZEXEvent event, const QString &key);

    void noteIfFailed(const RowRead &read, ZEXEvent event, ServerTable table, const QString &key);
    void storeSignal(const std::optional<ServerRecord> &cached, const ServerRecord &row);
    void dropSignal(const ServerRecord &cached);
    void readMissingFolder(const ServerRecord &child);

    ZEXService *m_service;
    ChangePlacer m_placer;
    Outcome m_outcome;
    QList<Notification> m_unread;
};
