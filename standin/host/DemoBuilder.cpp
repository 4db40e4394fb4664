/*
 * Writes a server database and a configuration that refer to each other through shared keys.
 * build() makes a temporary builder, and write() creates the database, lets the caller's function
 * fill both sides within one bulk fill, and saves the configuration last. Rows go through
 * insert(), which remembers the first failure, so the fill function needs no error checks of its
 * own.
 */
#include "standin/host/DemoBuilder.h"

#include "standin/host/Demo.h"

#include <QCryptographicHash>
#include <QDir>

namespace standin {
namespace {

// The name serves both as the ClassName of a record and as the table that gets a row for it.
struct SignalClass
{
    const char *name;
    const char *archiveGroup;
};

/// By SignalType.
constexpr SignalClass kSignalClasses[] = {{"Discrete", "$MeasType_DISCRETE"},
                                          {"Accumulator", "$MeasType_ACCUMULATOR"},
                                          {"Analog", "$MeasType_ANALOG"},
                                          {"StringMeasurement", "$MeasType_STRING"}};

constexpr char kInsertObject[] =
    "INSERT INTO IdentifiedObject(KeyLink, ClassName, name_) VALUES(?, ?, ?)";

// An MD5 digest in hex, 32 digits long, that depends on the seed alone. The prefixes "signal ",
// "rtu " and "folder " keep the seeds of different record types apart.
QString recordKey(const QString &seed)
{
    return QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Md5).toHex();
}

// A null key becomes an SQL NULL, which marks the top level; an empty but non-null one would be
// stored as an empty text.
QVariant keyOrNull(const QString &key)
{
    return key.isNull() ? QVariant() : key;
}

} // namespace

QString demoSignalKey(int locId)
{
    return recordKey("signal " + QString::number(locId));
}

QString demoRtuKey(const QString &name)
{
    return recordKey("rtu " + name);
}

bool DemoBuilder::build(const QString &folder, const std::function<void(DemoBuilder &)> &fill,
                        QString *error)
{
    const QString fault = DemoBuilder().write(folder, fill);
    if (error)
        *error = fault;
    return fault.isEmpty();
}

QString DemoBuilder::write(const QString &folder, const std::function<void(DemoBuilder &)> &fill)
{
    const QString configurationPath = QDir(folder).filePath(kConfigurationFile);
    const QString databasePath = QDir(folder).filePath(kDatabaseFile);
    // Both files are checked before anything is created, so a refusal leaves the folder as it was.
    for (const QString &path : {configurationPath, databasePath}) {
        if (QFile::exists(path))
            return path + " exists already and is not overwritten";
    }
    if (!QDir().mkpath(folder))
        return folder + ": cannot create the folder";

    const ServerAccess access;
    m_configuration.setConnection(access.address, int(access.port), access.login, access.password);
    // The fill runs only if the database could be created. Its result m_ok tells bulkFill()
    // whether all rows went in.
    const bool filled = m_database.create(databasePath, access) && m_database.bulkFill([&] {
        fill(*this);
        return m_ok;
    });
    // The error text is fetched before the database is closed, and the file is closed before it
    // may be removed.
    QString fault = filled ? QString() : databasePath + ": " + m_database.error();
    m_database.close();

    // Half a demo would stand in the way of the next attempt.
    if (!filled || !m_configuration.save(configurationPath, &fault))
        QFile::remove(databasePath);
    return fault;
}

QString DemoBuilder::addRtuFolder(const QString &caption, const QString &parentKey)
{
    // The parent's key is part of the seed, so equal captions in different folders get different
    // keys. Within one folder a caption must be unique.
    const QString key = recordKey("folder " + parentKey + caption);
    insert("INSERT INTO RemoteUnitFolder(KeyLink, caption, ParentKey) VALUES(?, ?, ?)",
           {key, caption, keyOrNull(parentKey)});
    return key;
}

QString DemoBuilder::addRtu(const QString &name, const QString &folderKey)
{
    const QString key = demoRtuKey(name);
    insert(kInsertObject, {key, "RemoteUnit", name});
    insert("INSERT INTO RemoteUnit(KeyLink, StateRtu, SrvGroup, RemoteUnitFolderKey)"
           " VALUES(?, 1, 1, ?)",
           {key, keyOrNull(folderKey)});
    return key;
}

TagValues DemoBuilder::addSignal(const QString &rtuKey, int locId, SignalType type,
                                 const QString &name)
{
    // SignalType starts at 1 and the array at 0: Analog, which is 3, finds entry 2.
    const SignalClass &signalClass = kSignalClasses[type - Discrete];
    const QString key = demoSignalKey(locId);
    insert(kInsertObject, {key, signalClass.name, name});
    // A table name cannot be bound as a parameter, so it is joined in from the fixed list above.
    insert(std::string("INSERT INTO ") + signalClass.name + "(KeyLink) VALUES(?)", {key});
    insert("INSERT INTO Measurement(KeyLink, locId, RemoteUnitKey, MeasurementArchGroupKey,"
           " MeasurementCategoryKey, PSRKey, work_, CheckEvent, CheckProc, CheckArch)"
           " VALUES(?, ?, ?, ?, '$MEASCATEG_TELEMETRY', '', 1, 1, 1, 1)",
           {key, locId, rtuKey, signalClass.archiveGroup});
    // The locId becomes the tagid and the record's key the mrid, which is how a tag refers to its
    // signal.
    return {locId, type, name, key};
}

void DemoBuilder::insert(std::string_view sql, const QVariantList &values)
{
    // Once m_ok is false, the short circuit skips all later rows.
    m_ok = m_ok && m_database.run(sql, values);
}

} // namespace standin
