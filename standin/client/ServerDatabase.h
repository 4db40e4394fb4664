#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>
#include <map>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

/// The joins of a load look keys up in any order; 8 MiB hold the index of 100,000 objects.
constexpr char kSessionPageCache[] = "PRAGMA cache_size = -8192";

/// Where the stand-in server listens, and its first user.
struct ServerAccess
{
    QString address = "127.0.0.1";
    unsigned port = 5000;
    QString login = "admin";
    QString password = "admin";
};

/// One connection to the SQLite file that plays the server. An operation that fails answers false
/// or nothing and leaves the reason in error(). Among bound values and results, QVariant() is NULL.
class ServerDatabase
{
public:
    struct Closer
    {
        void operator()(sqlite3 *connection) const;
        void operator()(sqlite3_stmt *statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    /// Opens a file that exists.
    bool open(const QString &path);
    /// Makes a new server with empty tables and stays connected to it. Refuses a file that exists.
    bool create(const QString &path, const ServerAccess &access = {});
    void close();

    /// Any number of statements, without values.
    bool execute(const QString &script);
    /// One statement with a value for each "?". It stays prepared for the next call.
    bool run(std::string_view sql, const QVariantList &values = {});
    QVector<QVariantList> query(std::string_view sql, const QVariantList &values = {});
    /// The first value of the first row.
    QVariant value(std::string_view sql, const QVariantList &values = {});

    /// Commits when `work` answers true and rolls back otherwise.
    bool transaction(const std::function<bool()> &work);
    /// A transaction that is announced to no session, and much faster for it.
    bool bulkFill(const std::function<bool()> &work);

    bool addUser(const QString &login, const QString &password);
    bool acceptsUser(const QString &login, const QString &password);
    /// The spelling of one of the server's own tables; null for any other name.
    static const char *knownTable(const char *name);

    /// For stepping through large results; null on failure.
    Statement prepare(std::string_view sql);
    sqlite3 *handle() const { return m_connection.get(); }
    QString error() const { return m_error; }

private:
    bool connect(const QString &path, int flags);
    bool step(std::string_view sql, const QVariantList &values, QVector<QVariantList> *rows);
    bool fail();

    // The statements come last, so that they go before their connection.
    std::unique_ptr<sqlite3, Closer> m_connection;
    std::map<std::string, Statement, std::less<>> m_statements;
    QString m_error;
};
