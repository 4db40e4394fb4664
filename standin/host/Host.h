#pragma once

#include "host/CfgFormInterface.h"
#include "standin/host/CallMonitor.h"
#include "standin/host/Configuration.h"

#include <QStringList>

namespace standin {

struct LogLine
{
    int level;
    QString place;
    QString text;
};

/// A configuration behind the host's function table.
///
/// The table is stricter than a real host needs to be: a null or deleted handle aborts, a returned
/// text is overwritten by the next call, and an empty text is returned as a null pointer.
class Host : public Configuration, public CallMonitor
{
public:
    Host();
    ~Host();
    Q_DISABLE_COPY_MOVE(Host)

    /// The functions carry no context, so they serve the newest living Host.
    cfgFormInterface *table() { return &m_table; }

    const QList<LogLine> &log() const { return m_log; }
    /// The texts logged so far, or only those of one place.
    QStringList logTexts(const QString &place = {}) const;
    void clearLog() { m_log.clear(); }
    /// Hands further lines to `sink` instead of collecting them; an empty one drops them.
    void setLogSink(std::function<void(const LogLine &)> sink) { m_logSink = std::move(sink); }

private:
    friend class Request;

    static Host &current(const char *caller);
    /// A copy that stays good until spoilLentTexts(); null for a null array.
    const char *lend(const QByteArray &text);
    void spoilLentTexts();

    cfgFormInterface m_table{};
    QList<LogLine> m_log;
    std::function<void(const LogLine &)> m_logSink;
    std::vector<std::vector<char>> m_lent;
    std::vector<std::vector<char>> m_spoiled;
};

} // namespace standin
