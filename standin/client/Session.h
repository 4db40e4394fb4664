#pragma once

#include "client/Control.h"
#include "client/EventFeed.h"
#include "client/ServerRequests.h"

namespace standin {

/// What stands behind a ZEXCliSes. There is no thread: what waits for a reply is under way until
/// the next call that posts, waits, polls or closes. Operations give a ZEXResult.
class Session : public ZEXCliSes
{
public:
    Session();
    ~Session();
    Q_DISABLE_COPY_MOVE(Session)

    static const std::set<Session *> &all();

    int open(const QString &address, unsigned port, const QString &login, const QString &password);
    void close();
    /// Ends the session from the server's side.
    void lose();

    int post(std::unique_ptr<Param> param, std::optional<Fault> fault);
    int beginBlock();
    int endBlock(bool execute, ZEXCliParam **replySlot, std::optional<Fault> fault);
    int wait(ZEXCliParam **replySlot, std::optional<Fault> fault);

    int nextMessage(ZEXCliParam **out);
    void push(Event event);

private:
    /// One request or one block, and later its reply.
    struct Exchange
    {
        Requests requests;
        bool isBlock = false;
        ZEXCliParam **replySlot = nullptr;
        bool isLate = false;
        std::unique_ptr<Param> reply;
    };

    int send(Exchange exchange, std::optional<Fault> fault);
    /// Lets the server answer the exchange under way. A late reply is held back this once.
    void advance();
    /// Loses the session when the server is down.
    bool checkServer();
    void disconnect();

    ServerDatabase m_database;
    std::unique_ptr<EventFeed> m_events;
    std::optional<Requests> m_block;
    std::optional<Exchange> m_underWay;
};

} // namespace standin
