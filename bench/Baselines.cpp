/*
 * Measures two baselines for the plug-in's own figures: the time that plain SQLite needs for the
 * load queries, and the peak memory of a zex-host run. Each trial prints one named value and ends
 * the program when a check on its work fails.
 */
#include "bench/Measuring.h"
#include "bench/Trials.h"
#include "client/ServerDatabase.h"
#include "standin/host/Demo.h"
#include "telemetry/Queries.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <sqlite3.h>
#include <sys/resource.h>

namespace bench {
namespace {

/// Gives the number of rows.
int readEveryValue(ServerDatabase &database, const char *query)
{
    const ServerDatabase::Statement prepared = database.prepare(query);
    sqlite3_stmt *statement = prepared.get();
    require(statement, database.error());
    const int columns = sqlite3_column_count(statement);
    int rows = 0;
    for (; sqlite3_step(statement) == SQLITE_ROW; ++rows) {
        // The values are dropped. Asking for them makes SQLite decode the row, and a value that is
        // not an integer is turned into text.
        for (int column = 0; column < columns; ++column) {
            if (sqlite3_column_type(statement, column) == SQLITE_INTEGER)
                sqlite3_column_int(statement, column);
            else
                sqlite3_column_text(statement, column);
        }
    }
    return rows;
}

} // namespace

void sqlTrial(const QString &folder, int signalCount)
{
    QElapsedTimer clock;
    // The clock starts before the database is opened, so opening it and setting the page cache
    // count too.
    clock.start();
    ServerDatabase database;
    require(database.open(QDir(folder).filePath(standin::kDatabaseFile))
                && database.execute(kSessionPageCache),
            "cannot open the database");
    const int objects = readEveryValue(database, kIdentifiedObjectsQuery);
    const int rtus = readEveryValue(database, kRtusQuery);
    readEveryValue(database, kFoldersQuery);
    const int measurements = readEveryValue(database, kSignalsQuery);
    print("sql", millisecondsOf(clock));

    requireCount(measurements, signalCount, "signals read");
    // With 100000 signals and 50 RTUs, 100050 objects must have been read.
    requireCount(objects, signalCount + rtus, "objects read");
}

void memoryTrial(const QString &folder, int)
{
    const QString host = QCoreApplication::applicationDirPath() + "/zex-host";
    require(QProcess::execute(host, {folder, "--screenshot", folder + "/dialog.png"}) == 0,
            "zex-host failed");
    // The children's usage covers processes that have ended and been waited for, which execute()
    // has done. Linux gives the peak in KiB, so 204800 prints as 200 MiB.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    print("memory", double(usage.ru_maxrss) / 1024);
}

} // namespace bench
