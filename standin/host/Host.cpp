#include "standin/host/Host.h"

#include "standin/host/Request.h"

namespace standin {
namespace {

QList<Host *> &livingHosts()
{
    static QList<Host *> hosts;
    return hosts;
}

} // namespace

Host::Host() : m_logSink([this](const LogLine &line) { m_log.append(line); })
{
    addObjectCalls(m_table);
    addPropertyCalls(m_table);
    m_table.CfgLogDebug = Request::CfgLogDebug;
    livingHosts().append(this);
}

Host::~Host()
{
    livingHosts().removeOne(this);
}

QStringList Host::logTexts(const QString &place) const
{
    QStringList texts;
    for (const LogLine &line : m_log) {
        if (place.isEmpty() || line.place == place)
            texts.append(line.text);
    }
    return texts;
}

Host &Host::current(const char *caller)
{
    if (livingHosts().isEmpty())
        qFatal("%s: the host is gone", caller);
    return *livingHosts().constLast();
}

const char *Host::lend(const QByteArray &text)
{
    if (text.isNull())
        return nullptr;
    return m_lent.emplace_back(text.constData(), text.constData() + text.size() + 1).data();
}

void Host::spoilLentTexts()
{
    // Overwritten now and freed one call later: freed at once, the memory would often come back
    // with the next text in it and look right.
    m_spoiled.clear();
    m_spoiled.swap(m_lent);
    for (std::vector<char> &text : m_spoiled)
        std::fill(text.begin(), text.end() - 1, '#');
}

} // namespace standin
