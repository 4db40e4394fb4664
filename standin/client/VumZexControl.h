#pragma once

// How a test makes the stand-in library misbehave, and what it may watch. The real library has
// none of this. The state is process-wide: call reset() between tests.

#include <QByteArray>
#include <QMap>
#include <QVector>

#pragma GCC visibility push(default)
namespace zexcontrol {

enum class Fault {
    /// The call answers zexSocketError, or null. A refused wait also cancels its request.
    Refuse,
    /// The request or block is not carried out, and waiting for it answers zexTimeout. Aim it at
    /// ZEXCliWaitResult, ZEXCliPost or ZEXCliBlockEnd.
    TimeOut,
    /// As TimeOut, but it is carried out, and the reply lands in its slot during the next call that
    /// posts, waits, polls or closes.
    LateReply,
    /// Every session ends, and the call answers zexSessionInactive, or null.
    LoseSession,
};

/// The n-th call of this function from now on, counted from 1, suffers the fault. One fault is
/// armed at a time. Calls that free something or only look into an array never fail.
void failCall(const char *function, Fault fault, int n = 1);
/// The same among all calls that can suffer the fault: for Refuse all but the reading of a field,
/// for LoseSession those that take a session, and for the others waits. Sweep n upwards until
/// faultFired() stays false. Only after LateReply has a failed request been carried out.
void failNthCall(int n, Fault fault);
bool faultFired();

/// Queues a message for every open session, behind the changes committed so far.
void notify(int kind, int code, const QByteArray &text);

struct Posted
{
    QByteArray name;
    bool isRequest = false;
    bool hasReplySlot = false;
    /// The fields that were set, by position; numbers in the machine's byte order.
    QMap<int, QByteArray> fields;
    /// The array parameters by name, fit for ZEXArrayUnPack.
    QMap<QByteArray, QByteArray> arrays;
};

/// Nothing is kept before this call.
void recordPosts();
QVector<Posted> takePosted();

/// The next request of this name gets this reply in place of being carried out. Within a block, a
/// result other than 0 fails the block with that result.
void supplyReply(const char *request, int result, const QByteArray &data = {});
/// The same with any fields, by position.
void supplyReplyFields(const char *request, const QMap<int, QByteArray> &fields);

/// Forgets the fault, the replies and the recording.
void reset();

} // namespace zexcontrol
#pragma GCC visibility pop
