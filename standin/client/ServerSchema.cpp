// What makes an SQLite file a server: its tables, its users and the triggers that announce changes.

#include "client/ServerDatabase.h"

#include "host/VumZexRecords.h"

#include <QCryptographicHash>
#include <QFile>
#include <QUuid>

#include <sqlite3.h>

namespace {

struct Table
{
    const char *name;
    /// The columns after KeyLink. No foreign keys: the rows of one change come in any order.
    const char *columns;
};

constexpr Table kTables[] = {
    {"IdentifiedObject", ", ClassName TEXT, name_ TEXT"},
    {"Equipment", ", EquipmentContainerKey TEXT"},
    {"Region", ", RegionKey TEXT"},
    {"Line", ", RegionKey TEXT"},
    {"Substation", ", RegionKey TEXT"},
    {"VoltageLevel", ", SubstationKey TEXT"},
    {"PowerTransformer", ""},
    {"PowerTransformerEnd", ""},
    {"Bay", ", VoltageLevelKey TEXT"},
    {"Measurement", ", locId INTEGER, PSRKey TEXT, RemoteUnitKey TEXT, MeasurementCategoryKey TEXT"
                    ", MeasurementArchGroupKey TEXT, work_ BOOLEAN, CheckEvent BOOLEAN"
                    ", CheckProc BOOLEAN, CheckArch BOOLEAN"},
    {"Analog", ""},
    {"Accumulator", ""},
    {"Discrete", ""},
    {"StringMeasurement", ""},
    {"RemoteUnit", ", StateRtu BOOLEAN, SrvGroup INTEGER, RemoteUnitFolderKey TEXT"},
    {"RemoteUnitFolder", ", caption TEXT, ParentKey TEXT"},
};

constexpr char kServiceTables[] = R"(
CREATE TABLE Server(address TEXT NOT NULL, port INTEGER NOT NULL, up BOOLEAN NOT NULL);
CREATE TABLE Users(login TEXT PRIMARY KEY, salt TEXT NOT NULL, hash TEXT NOT NULL);
CREATE TABLE ChangeLog(id INTEGER PRIMARY KEY AUTOINCREMENT, code INTEGER NOT NULL,
                       tbl TEXT NOT NULL, rec TEXT NOT NULL DEFAULT '');
)";

// To a session, a row whose key changes is one row gone and another one come.
constexpr char kTriggers[] = R"(
CREATE TRIGGER %1_new AFTER INSERT ON %1 BEGIN
    INSERT INTO ChangeLog(code, tbl, rec) VALUES(%2, '%1', NEW.KeyLink);
END;
CREATE TRIGGER %1_upd AFTER UPDATE ON %1 BEGIN
    INSERT INTO ChangeLog(code, tbl, rec)
        SELECT %4, '%1', OLD.KeyLink WHERE OLD.KeyLink <> NEW.KeyLink;
    INSERT INTO ChangeLog(code, tbl, rec)
        VALUES(iif(OLD.KeyLink = NEW.KeyLink, %3, %2), '%1', NEW.KeyLink);
END;
CREATE TRIGGER %1_del AFTER DELETE ON %1 BEGIN
    INSERT INTO ChangeLog(code, tbl, rec) VALUES(%4, '%1', OLD.KeyLink);
END;
)";

QString createTables()
{
    QString script = kServiceTables;
    for (const Table &table : kTables) {
        script += QString("CREATE TABLE %1(KeyLink TEXT NOT NULL PRIMARY KEY%2);")
                      .arg(table.name, table.columns);
    }
    return script + "CREATE INDEX SignalsByRtu ON Measurement(RemoteUnitKey);";
}

QString createTriggers()
{
    QString script;
    for (const Table &table : kTables) {
        script += QString(kTriggers).arg(table.name, QString::number(EVN_NCI_ROWNEW),
                                         QString::number(EVN_NCI_ROWUPD),
                                         QString::number(EVN_NCI_ROWDEL));
    }
    return script;
}

QString dropTriggers()
{
    QString script;
    for (const Table &table : kTables) {
        script += QString("DROP TRIGGER %1_new; DROP TRIGGER %1_upd; DROP TRIGGER %1_del;")
                      .arg(table.name);
    }
    return script;
}

QString passwordHash(const QString &salt, const QString &password)
{
    return QCryptographicHash::hash((salt + password).toUtf8(), QCryptographicHash::Sha256).toHex();
}

} // namespace

bool ServerDatabase::create(const QString &path, const ServerAccess &access)
{
    if (QFile::exists(path)) {
        m_error = "the file exists";
        return false;
    }
    // With a write-ahead log, other programs can write while sessions read.
    return connect(path, SQLITE_OPEN_CREATE) && execute("PRAGMA journal_mode = WAL")
           && transaction([&] {
                  return execute(createTables() + createTriggers())
                         && run("INSERT INTO Server VALUES(?, ?, 1)", {access.address, access.port})
                         && addUser(access.login, access.password);
              });
}

bool ServerDatabase::bulkFill(const std::function<bool()> &work)
{
    // Random keys touch the pages of an index in any order, so all of them should stay in memory.
    const QString usualCache = value("PRAGMA cache_size").toString();
    execute("PRAGMA cache_size = -262144");
    const bool done =
        transaction([&] { return execute(dropTriggers()) && work() && execute(createTriggers()); });
    execute("PRAGMA cache_size = " + usualCache);
    return done;
}

bool ServerDatabase::addUser(const QString &login, const QString &password)
{
    const QString salt = QUuid::createUuid().toString(QUuid::Id128);
    return run("REPLACE INTO Users VALUES(?, ?, ?)", {login, salt, passwordHash(salt, password)});
}

bool ServerDatabase::acceptsUser(const QString &login, const QString &password)
{
    const QVariantList user =
        query("SELECT salt, hash FROM Users WHERE login = ?", {login}).value(0);
    return !user.isEmpty()
           && passwordHash(user.at(0).toString(), password) == user.at(1).toString();
}

const char *ServerDatabase::knownTable(const char *name)
{
    for (const Table &table : kTables) {
        if (qstricmp(table.name, name) == 0)
            return table.name;
    }
    return nullptr;
}
