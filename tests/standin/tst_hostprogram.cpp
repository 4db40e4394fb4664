/*
 * Runs the host program as a process of its own and judges it by exit code, error output and the
 * files it leaves. To look at a demo, survey loads the configuration and opens the database of the
 * folder, finds the signal of each tag by its id and counts the tags by state. The fault test goes
 * through one folder step by step, so its order matters.
 */
#include "client/ServerDatabase.h"
#include "standin/host/Demo.h"
#include "standin/host/Host.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace standin;

namespace {

/// How the tags of a working folder stand to its signals: the number of tags in each state.
QMap<QString, int> survey(const QTemporaryDir &dir)
{
    Host host;
    ServerDatabase database;
    // An empty result means that a file could not be read, and it matches none of the expected
    // ones.
    if (!host.load(dir.filePath(kConfigurationFile)) || !database.open(dir.filePath(kDatabaseFile)))
        return {};
    // The index is the tag type, so the order is fixed. Type 0 has no class and differs from that
    // of any signal found.
    const QStringList classByTagType = {"", "Discrete", "Accumulator", "Analog",
                                        "StringMeasurement"};
    const auto state = [&](cfgObject unit, cfgObject tag) {
        // Takes the first signal whose locId is the tag's id, with the name of its unit from a
        // second join. Without a match the list is empty, so the checks on its size must come
        // before signal[0].
        const QVariantList signal =
            database
                .query("SELECT s.ClassName, s.name_, s.KeyLink, r.name_ FROM Measurement m"
                       " JOIN IdentifiedObject s USING(KeyLink)"
                       " JOIN IdentifiedObject r ON r.KeyLink = m.RemoteUnitKey WHERE locId = ?",
                       {host.value(tag, "tagid")})
                .value(0);
        // The first difference found names the state. A tag with both another type and another
        // name counts as "other type", and "linked" remains only when all values agree.
        if (host.table()->CfgKeyDup(tag))
            return "duplicate";
        if (host.integer(tag, "tagid") == 0)
            return "no id";
        if (signal.isEmpty())
            return host.text(tag, "mrid").isEmpty() ? "no signal" : "only mrid";
        if (signal[0] != classByTagType[host.integer(tag, "tagtype")])
            return "other type";
        if (signal[1] != host.text(tag, "caption"))
            return "other name";
        if (signal[2] != host.text(tag, "mrid"))
            return "other mrid";
        return signal[3] != host.text(unit, "name") ? "other unit" : "linked";
    };
    QMap<QString, int> counts;
    for (cfgObject unit : host.units()) {
        for (cfgObject tag : host.tags(unit))
            ++counts[state(unit, tag)];
    }
    return counts;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Gives the exit code and the error output.
QString run(const QStringList &arguments)
{
    QProcess process;
    process.start(ZEX_HOST_PROGRAM, arguments);
    process.waitForFinished();
    // Success without any error output gives "0 " with the space, so a comparison with that text
    // also proves that nothing was reported.
    return QString::number(process.exitCode()) + ' ' + process.readAllStandardError();
}

} // namespace

// A macro and not a function, because QVERIFY2 returns from the function it stands in and must end
// the test itself. The outcome is stored first, so the program runs once.
#define VERIFY_FAILS(outcome, reason)                                                              \
    do {                                                                                           \
        const QString text = outcome;                                                              \
        QVERIFY2(text.startsWith("1 ") && text.contains(reason), qPrintable(text));                \
    } while (false)

class HostProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void demoShowsEveryState()
    {
        const QTemporaryDir dir;
        QCOMPARE(run({"--make-demo", dir.path()}), QString("0 "));
        // The keys of a QMap are sorted, so the expected list must be alphabetical. The numbers of
        // tags are not compared.
        QCOMPARE(survey(dir).keys(),
                 (QStringList{"linked", "no id", "no signal", "only mrid", "other mrid",
                              "other name", "other type", "other unit"}));
    }

    void plantIsFullyLinked()
    {
        const QTemporaryDir dir;
        QCOMPARE(run({"--make-demo", dir.path(), "--signals", "1003"}), QString("0 "));
        // The single entry proves two things: all tags are linked, and there are exactly as many
        // as were asked for.
        QCOMPARE(survey(dir), (QMap<QString, int>{{"linked", 1003}}));
        Configuration configuration;
        QVERIFY(configuration.load(dir.filePath(kConfigurationFile)));
        QCOMPARE(configuration.tags(configuration.unit(plantRtuName(3))).size(), 3);
    }

    void reportsFaultsAndOverwritesNothing()
    {
        // The program inherits this environment, so a database named there by whoever starts the
        // tests could reach it.
        qunsetenv("ZEX_STANDIN_DB");
        const QTemporaryDir dir;
        const QString configuration = dir.filePath(kConfigurationFile);
        VERIFY_FAILS(run({}), "--help");
        VERIFY_FAILS(run({"--make-demo", dir.path(), "--signals", "many"}), "positive number");
        VERIFY_FAILS(run({dir.path()}), configuration);
        // None of the failed runs above may leave a file behind.
        QVERIFY(QDir(dir.path()).isEmpty());

        // From here the folder is damaged bit by bit: first a complete demo with a wrong plug-in
        // path, then no database, then a cut configuration.
        QVERIFY(makeDemo(dir.path()));
        VERIFY_FAILS(run({dir.path(), "--plugin", "missing.so"}), "cannot load the plug-in");
        QVERIFY(QFile::remove(dir.filePath(kDatabaseFile)));
        VERIFY_FAILS(run({dir.path()}), "database is missing");

        QVERIFY(QFile::resize(configuration, 1000));
        const QByteArray broken = contents(configuration);
        // The database is still missing here, yet the message is about the configuration, so that
        // is read first.
        VERIFY_FAILS(run({dir.path()}), "ends too early");
        // Even a broken configuration counts as existing, and its bytes must stay as they are.
        VERIFY_FAILS(run({"--make-demo", dir.path()}), "exists already");
        QCOMPARE(contents(configuration), broken);
    }
};

QTEST_GUILESS_MAIN(HostProgramTest)
#include "tst_hostprogram.moc"
