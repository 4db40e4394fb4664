/*
 * Plays an engineer's session through the user interface, from a prepared plant to the stored
 * result. The plant first writes a configuration file and a database, and the desktop is started
 * on their folder. Clicks and a drag then link one tag and create two signals, while a separate
 * process adds a third signal that the window has to pick up from the database. After the host has
 * ended, the configuration is loaded again and compared with the database, so what was stored
 * counts, not just what was shown.
 */
#include "Desktop.h"
#include "standin/host/Demo.h"
#include "support/Plant.h"

#include <QTest>

class RealWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void anEngineersSession()
    {
        Plant plant;
        plant.addRtu("r1", "Ввод");
        plant.addRtu("r2", "Фидер");
        plant.addSignal("d1", typeDiscrete, 21, "Выключатель", "r2");
        plant.addSignal("d2", typeDiscrete, 22, "Разъединитель", "r2");
        plant.host.addUnit("Ввод");
        // Bears the name of RTU r2. No question is expected after the drag below, as it would be
        // for a link between differently named ones.
        cfgObject unit = plant.host.addUnit("Фидер");
        plant.addTag(unit, {7, tagTypeBoolean, "Положение"});
        // No signal has locId 23 until d3 arrives from outside. The final states expect this tag
        // to have got the key d3.
        plant.addTag(unit, {23, tagTypeBoolean, "Ждет сигнала"});
        cfgObject folder = plant.host.addFolder(plant.host.rootFolder(unit), "Новые");
        plant.host.addTag(folder, {31, tagTypeDouble, "Ток"});
        plant.host.addTag(folder, {32, tagTypeBoolean, "Авария"});
        // The desktop gets nothing but the folder, so the units and tags must be in the file
        // before it starts.
        QVERIFY(plant.host.save(standin::kConfigurationFile));

        Desktop desktop;
        QVERIFY(desktop.start(plant.folder.path()));
        QVERIFY(desktop.click({"row", "tV_units", "Фидер"}));
        QVERIFY(desktop.click({"row", "tV_RTU", "Фидер"}));
        QVERIFY(desktop.click({"tab", "Дискреты (2)"}));
        QVERIFY(desktop.waitFor({"row", "tV_discrete", "Разъединитель"}));
        // Tag 7 takes the locId, name and key of d2 and so ends as "22|1|Разъединитель|d2".
        QVERIFY(desktop.dragRow({"row", "tV_tags", "Положение"},
                                {"row", "tV_discrete", "Разъединитель"}));
        QVERIFY(desktop.waitFor({"row", "tV_tags", "Разъединитель"}));

        QVERIFY(desktop.click({"row", "tV_tags", "Новые"}, Desktop::Right));
        QVERIFY(desktop.click({"action", "Добавить элемент"}));
        QVERIFY(
            desktop.confirm("Создать 1 аналоговое измерение 1 дискретный сигнал в РТУ Фидер ?"));
        QVERIFY(desktop.confirm("Сигналы в БД добавлены"));

        // BEGIN IMMEDIATE takes the write lock at the start, and the transaction keeps a polling
        // reader from seeing d3 without its Measurement row.
        const char *change =
            "BEGIN IMMEDIATE;"
            "INSERT INTO IdentifiedObject VALUES('d3', 'Discrete', 'Заземлитель');"
            "INSERT INTO Discrete VALUES('d3');"
            "INSERT INTO Measurement(KeyLink, locId, RemoteUnitKey, MeasurementCategoryKey)"
            " VALUES('d3', 23, 'r2', '$MEASCATEG_TELEMETRY');"
            "COMMIT";
        // The timeout lets the process wait up to two minutes for a lock that the running program
        // may hold.
        QCOMPARE(QProcess::execute("sqlite3",
                                   {"-cmd", ".timeout 120000", standin::kDatabaseFile, change}),
                 0);
        QVERIFY(desktop.waitFor({"row", "tV_discrete", "Заземлитель"}));

        QVERIFY(desktop.click({"action", "Файл"}));
        QVERIFY(desktop.click({"action", "Выход"}));
        QVERIFY(desktop.hostEndsWell());

        // The keys of the two created signals are not known beforehand. The join on the class
        // table also demands a row there, and a missing signal gives a text that equals no tag's
        // key.
        const auto keyOf = [&](int locId, const QString &className, const QString &name) {
            const QString sql = "SELECT KeyLink FROM Measurement JOIN IdentifiedObject"
                                " USING(KeyLink) JOIN "
                                + className
                                + " USING(KeyLink)"
                                  " WHERE locId = ? AND name_ = ? AND RemoteUnitKey = 'r2'";
            const QVariant key = plant.db.value(sql.toStdString(), {locId, name});
            return key.isNull() ? "not in the database" : key.toString();
        };
        QVERIFY(plant.host.load(standin::kConfigurationFile));
        QStringList states = plant.tagStates();
        states.sort();
        QCOMPARE(states, QStringList({"22|1|Разъединитель|d2", "23|1|Ждет сигнала|d3",
                                      "31|3|Ток|" + keyOf(31, "Analog", "Ток"),
                                      "32|1|Авария|" + keyOf(32, "Discrete", "Авария")}));
        // The signals d1, d2 and d3 and the two created ones. The count of two RTUs shows that the
        // new signals went under r2 and not under a new RTU.
        QCOMPARE(plant.count("Measurement"), 5);
        QCOMPARE(plant.count("RemoteUnit"), 2);
        QVERIFY(QFile::exists("INI/Zex.ini"));
    }
};

QTEST_GUILESS_MAIN(RealWindowTest)
#include "tst_realwindow.moc"
