#include "client/EventFeed.h"

#include "client/Record.h"
#include "client/ServerText.h"

namespace standin {
namespace {

constexpr int kBatchSize = 512;

} // namespace

EventFeed::EventFeed(ServerDatabase &database)
    : m_database(database), m_lastId(database.value("SELECT max(id) FROM ChangeLog").toLongLong())
{}

void EventFeed::subscribe(std::string_view codes)
{
    constexpr size_t kSize = sizeof(std::int32_t);
    m_codes.clear();
    for (; codes.size() >= kSize; codes.remove_prefix(kSize))
        m_codes.insert(numberIn<std::int32_t>(codes.substr(0, kSize)).value_or(0));
}

void EventFeed::push(Event event)
{
    while (fetchBatch()) {
    }
    m_fetched.push_back(std::move(event));
}

std::optional<Event> EventFeed::next()
{
    while (m_fetched.empty()) {
        if (!fetchBatch())
            return {};
    }
    Event event = std::move(m_fetched.front());
    m_fetched.pop_front();
    return event;
}

bool EventFeed::fetchBatch()
{
    if (m_codes.empty())
        return false;
    const QVector<QVariantList> changes =
        m_database.query("SELECT id, code, 'TBL=' || tbl || ',REC=' || rec FROM ChangeLog "
                         "WHERE id > ? ORDER BY id LIMIT ?",
                         {m_lastId, kBatchSize});
    std::string buffer;
    for (const QVariantList &change : changes) {
        m_lastId = change.at(0).toLongLong();
        const int code = change.at(1).toInt();
        const std::string text = change.at(2).toString().toStdString();
        if (m_codes.count(code) > 0)
            m_fetched.push_back({kNotificationKind, code, std::string(encodeText(text, buffer))});
    }
    return !changes.isEmpty();
}

} // namespace standin
