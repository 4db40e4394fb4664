/*
 * Provides an empty server database in a temporary folder, a host connected to it and short ways
 * to fill both. The constructor points the environment, the host's line and the current directory
 * at that folder, and the destructor undoes the directory after resetting the plug-in. Database
 * helpers go through sql, which ends the process on failure, so callers have nothing to check.
 */
#include "support/Plant.h"

#include "client/VumZexControl.h"
#include "form/PluginState.h"

#include <QDir>

namespace {

QVariant nullIfEmpty(const QString &key)
{
    // A missing parent is stored as NULL and not as an empty text, which would look like a key.
    return key.isEmpty() ? QVariant() : key;
}

} // namespace

Plant::Plant() : m_previousFolder(QDir::currentPath())
{
    const ServerAccess access;
    if (!db.create(folder.filePath("server.db"), access))
        qFatal("%s", qUtf8Printable(db.error()));
    qputenv("ZEX_STANDIN_DB", folder.filePath("server.db").toLocal8Bit());
    host.setConnection(access.address, int(access.port), access.login, access.password);
    QDir::setCurrent(folder.path());
}

Plant::~Plant()
{
    // The resets come first, while the database and its folder still exist: members are destroyed
    // after this body. The current directory must also be left before the temporary folder is
    // deleted.
    zexcontrol::reset();
    resetPlugin();
    QDir::setCurrent(m_previousFolder);
}

void Plant::sql(const char *statement, const QVariantList &values)
{
    if (!db.run(statement, values))
        qFatal("%s: %s", statement, qUtf8Printable(db.error()));
}

int Plant::count(const QString &table)
{
    // A table name cannot be bound as a value, so it is pasted into the statement.
    return db.value(("SELECT count(*) FROM " + table).toStdString()).toInt();
}

void Plant::addFolder(const QString &key, const QString &name, const QString &parentKey)
{
    sql("INSERT INTO RemoteUnitFolder VALUES(?, ?, ?)", {key, name, nullIfEmpty(parentKey)});
}

void Plant::addRtu(const QString &key, const QString &name, const QString &folderKey)
{
    // One record is spread over several tables under the same key, so a unit needs both rows.
    sql("INSERT INTO IdentifiedObject VALUES(?, 'RemoteUnit', ?)", {key, name});
    sql("INSERT INTO RemoteUnit VALUES(?, 1, 1, ?)", {key, nullIfEmpty(folderKey)});
}

void Plant::addSignal(const QString &key, TypeClassObjectCfgObor code, int locId,
                      const QString &name, const QString &rtuKey)
{
    // The class name is stored in the common row and is also the name of the table for the second
    // row.
    const QString className = GetClassByType(code);
    sql("INSERT INTO IdentifiedObject VALUES(?, ?, ?)", {key, className, name});
    sql(qUtf8Printable("INSERT INTO " + className + " VALUES(?)"), {key});
    sql("INSERT INTO Measurement(KeyLink, locId, RemoteUnitKey, MeasurementCategoryKey)"
        " VALUES(?, ?, ?, ?)",
        {key, locId, rtuKey, kTelemetryCategory});
}

void Plant::remove(const QString &key)
{
    db.transaction([&] {
        // Counts the table numbers down to 0 and tries the key in each, so the caller need not say
        // what kind of record it is. A table without the key loses no rows.
        for (int table = int(ServerTable::RemoteUnitFolder); table >= 0; --table) {
            const QString name = tableName(ServerTable(table));
            sql(qUtf8Printable("DELETE FROM " + name + " WHERE KeyLink = ?"), {key});
        }
        return true;
    });
}

void Plant::announceReload()
{
    sql("INSERT INTO ChangeLog(code, tbl) VALUES(608, 'Measurement')");
}

cfgObject Plant::addTag(cfgObject unit, const standin::TagValues &values, TCfgObjectType family)
{
    return host.addTag(host.rootFolder(unit, family), values);
}

QStringList Plant::tagStates(cfgObject below) const
{
    QStringList states;
    for (cfgObject tag : host.tags(below ? below : host.direction()))
        states.append(tagState(tag));
    return states;
}

QString Plant::tagState(cfgObject tag) const
{
    // All four texts go into one call of arg, which fills them in at once. With chained calls, a
    // caption that contains "%4" would be replaced by the mrid.
    return QString("%1|%2|%3|%4")
        .arg(QString::number(host.integer(tag, "tagid")),
             QString::number(host.integer(tag, "tagtype")), host.text(tag, "caption"),
             host.text(tag, "mrid"));
}
