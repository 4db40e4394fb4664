#include "client/ServerDatabase.h"

#include <sqlite3.h>

namespace {

constexpr int kBusyTimeoutMs = 5000;

int bind(sqlite3_stmt *statement, int index, const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return sqlite3_bind_null(statement, index);
    case QMetaType::Double:
        return sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QByteArray text = value.toByteArray();
        return sqlite3_bind_text(statement, index, text.constData(), text.size(), SQLITE_TRANSIENT);
    }
    default:
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    }
}

QVariant columnValue(sqlite3_stmt *statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    default:
        return QString(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)));
    }
}

} // namespace

void ServerDatabase::Closer::operator()(sqlite3 *connection) const
{
    sqlite3_close_v2(connection);
}

void ServerDatabase::Closer::operator()(sqlite3_stmt *statement) const
{
    sqlite3_finalize(statement);
}

bool ServerDatabase::open(const QString &path)
{
    return connect(path, 0);
}

void ServerDatabase::close()
{
    m_statements.clear();
    m_connection.reset();
}

bool ServerDatabase::connect(const QString &path, int flags)
{
    close();
    sqlite3 *connection = nullptr;
    const int result =
        sqlite3_open_v2(path.toUtf8().constData(), &connection,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | flags, nullptr);
    m_connection.reset(connection);
    if (result != SQLITE_OK)
        return fail();
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    // Demo and test data is not worth waiting for the disk.
    return execute("PRAGMA synchronous = OFF");
}

bool ServerDatabase::execute(const QString &script)
{
    return sqlite3_exec(handle(), script.toUtf8().constData(), nullptr, nullptr, nullptr)
               == SQLITE_OK
           || fail();
}

bool ServerDatabase::run(std::string_view sql, const QVariantList &values)
{
    return step(sql, values, nullptr);
}

QVector<QVariantList> ServerDatabase::query(std::string_view sql, const QVariantList &values)
{
    QVector<QVariantList> rows;
    return step(sql, values, &rows) ? rows : QVector<QVariantList>();
}

QVariant ServerDatabase::value(std::string_view sql, const QVariantList &values)
{
    return query(sql, values).value(0).value(0);
}

bool ServerDatabase::transaction(const std::function<bool()> &work)
{
    if (!run("BEGIN IMMEDIATE"))
        return false;
    if (work() && run("COMMIT"))
        return true;
    // Not through run(), which could replace the reason of the failure.
    sqlite3_exec(handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

ServerDatabase::Statement ServerDatabase::prepare(std::string_view sql)
{
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(handle(), sql.data(), int(sql.size()), &statement, nullptr);
    if (!statement)
        fail();
    return Statement(statement);
}

bool ServerDatabase::step(std::string_view sql, const QVariantList &values,
                          QVector<QVariantList> *rows)
{
    auto cached = m_statements.find(sql);
    if (cached == m_statements.end()) {
        Statement prepared = prepare(sql);
        if (!prepared)
            return false;
        cached = m_statements.emplace(sql, std::move(prepared)).first;
    }

    sqlite3_stmt *statement = cached->second.get();
    sqlite3_clear_bindings(statement);
    for (int i = 0; i < values.size(); ++i) {
        if (bind(statement, i + 1, values.at(i)) != SQLITE_OK)
            return fail();
    }

    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        if (!rows)
            continue;
        QVariantList row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row += columnValue(statement, column);
        rows->append(row);
    }
    const bool done = result == SQLITE_DONE || fail();
    sqlite3_reset(statement);
    return done;
}

bool ServerDatabase::fail()
{
    m_error = handle() ? sqlite3_errmsg(handle()) : "the database is not open";
    return false;
}
