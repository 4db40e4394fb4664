#pragma once

#include "client/ServerDatabase.h"

#include <deque>
#include <optional>
#include <set>

namespace standin {

struct Event
{
    int kind;
    int code;
    std::string text;
};

/// One session's place in the change log. It starts at the log's end and stands still until the
/// session subscribes, so that nothing is lost between opening and subscribing.
class EventFeed
{
public:
    explicit EventFeed(ServerDatabase &database);

    /// `codes` are four bytes each, and replace the former ones.
    void subscribe(std::string_view codes);
    /// Queues the event behind all that the log holds now.
    void push(Event event);
    /// Whether next() can answer without asking the database.
    bool hasFetched() const { return !m_fetched.empty(); }
    std::optional<Event> next();

private:
    /// False at the end of the log.
    bool fetchBatch();

    ServerDatabase &m_database;
    qint64 m_lastId;
    std::set<int> m_codes;
    std::deque<Event> m_fetched;
};

} // namespace standin
