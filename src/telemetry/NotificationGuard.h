#pragma once

#include <QtGlobal>

/// Keeps the server's notifications queued and the signal trees as they are.
///
/// Timers run on inside a question box and during a drag. Whoever holds a node, a signal or a link
/// record across one of these holds a guard too; the changes are applied on the next tick after it.
class NotificationGuard
{
public:
    NotificationGuard() { ++s_holders; }
    ~NotificationGuard() { --s_holders; }
    Q_DISABLE_COPY_MOVE(NotificationGuard)

    static bool isHeld() { return s_holders > 0; }

private:
    static inline int s_holders = 0;
};
