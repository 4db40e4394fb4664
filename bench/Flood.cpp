/*
 * Changes signals in the database behind the open window and times how it catches up. The changes
 * are committed over a separate connection, one tick of the window's timer makes it fetch them,
 * and the commit's own time is taken off. The host's tags are then checked, and the
 * synchronisation of names confirms the renamings. That last part also serves as a trial of its
 * own. The tags must be linked, with tagids equal to the locIds of their signals.
 */
#include "bench/Flood.h"

#include "client/ServerDatabase.h"
#include "standin/host/Demo.h"

#include <QComboBox>
#include <QListView>
#include <QRadioButton>

namespace bench {
namespace {

/// A deletion and an addition touch three tables each, a renaming and a renumbering one.
constexpr int kNotificationsPerGroup = 8;
/// Above the locIds of any plant.
constexpr int kFreeLocIds = 1'000'000;

/// The tags whose signals one group of changes is about.
struct Group
{
    cfgObject replaced;
    cfgObject renamed;
    cfgObject renumbered;
};

QString successorKey(int locId)
{
    // The signal with locId 42 gets the key made for 1000042, which clashes with no existing one.
    return standin::demoSignalKey(kFreeLocIds + locId);
}

// Deletes a signal and adds it again under a new key with all its other values, so the tag can
// find it by its unchanged locId. The signal must have a row in each of the three tables, and
// KeyLink must be their first column.
bool replaceSignal(ServerDatabase &database, const QString &key, const QString &newKey)
{
    const QString rowOfKey = " WHERE KeyLink = ?";
    // The class names the third table, so it has to be read before its row is deleted. Table names
    // cannot be bound as parameters and are put into the text.
    const QVariant className =
        database.value("SELECT ClassName FROM IdentifiedObject WHERE KeyLink = ?", {key});
    const QStringList tables = {"IdentifiedObject", "Measurement", className.toString()};

    QList<QVariantList> rows;
    bool done = true;
    for (const QString &table : tables) {
        rows.append(
            database.query(("SELECT * FROM " + table + rowOfKey).toStdString(), {key}).at(0));
        done &= database.run(("DELETE FROM " + table + rowOfKey).toStdString(), {key});
    }
    // The rows were gathered in the order of the tables, so taking them from the front pairs each
    // with its own table.
    for (const QString &table : tables) {
        QVariantList row = rows.takeFirst();
        row.first() = newKey;
        // A row of four values gives VALUES(?, ?, ?, ?).
        const QString values = " VALUES(?" + QString(", ?").repeated(row.size() - 1) + ')';
        done &= database.run(("INSERT INTO " + table + values).toStdString(), row);
    }
    return done;
}

void commit(const standin::Host &host, const std::vector<Group> &groups)
{
    ServerDatabase database;
    const auto change = [&](const Group &group) {
        return replaceSignal(database, host.text(group.replaced, "mrid"),
                             successorKey(host.integer(group.replaced, "tagid")))
               && database.run("UPDATE IdentifiedObject SET name_ = '~' || name_ WHERE KeyLink = ?",
                               {host.text(group.renamed, "mrid")})
               && database.run("UPDATE Measurement SET locId = locId + ? WHERE KeyLink = ?",
                               {kFreeLocIds, host.text(group.renumbered, "mrid")});
    };
    // The file is opened by its bare name, so the working folder has to be the current directory
    // by now. All groups go into one transaction, and the first change that fails ends the loop.
    const bool done = database.open(standin::kDatabaseFile) && database.transaction([&] {
        return std::all_of(groups.begin(), groups.end(), change);
    });
    require(done, database.error());
    // The log must have been empty before: 640 groups leave exactly 5120 entries.
    requireCount(database.value("SELECT count(*) FROM ChangeLog").toInt(),
                 int(groups.size()) * kNotificationsPerGroup, "notifications");
}

} // namespace

double timeFlood(Driver &driver, const QList<cfgObject> &tags, int notifications)
{
    // A remainder that does not fill a group is dropped.
    const int groupCount = notifications / kNotificationsPerGroup;
    std::vector<Group> groups;
    for (int group = 0; group < groupCount; ++group) {
        // With 5000 tags and 160 groups, the groups start at tags 0, 31, 62, 93, 125 and so on.
        // There must be at least three tags for each group, or neighbouring groups would share
        // some.
        const int first = group * tags.size() / groupCount;
        groups.push_back({tags.at(first), tags.at(first + 1), tags.at(first + 2)});
    }

    // No event is handled between the commit and the tick, or the real timer could get in first.
    const standin::Host &host = driver.host();
    double committing = 0;
    // The commit has to stand inside the timed operation, because timed() handles events before it
    // starts. It is therefore measured by itself and subtracted below.
    const double total = Driver::timed([&] {
        QElapsedTimer clock;
        clock.start();
        commit(host, groups);
        committing = millisecondsOf(clock);
        driver.tick();
        driver.form()->update();
    });

    for (const Group &group : groups) {
        require(host.text(group.replaced, "mrid")
                    == successorKey(host.integer(group.replaced, "tagid")),
                "a tag has not gone over to the new signal");
        require(host.text(group.renumbered, "mrid").isEmpty(), "a tag has not lost its signal");
    }
    // Each group has renamed one signal without its tag, so the list must have one row for each
    // group.
    timeDifferingNames(driver, groupCount);
    return total - committing;
}

double timeDifferingNames(Driver &driver, int expected)
{
    QElapsedTimer clock;
    double time = 0;
    driver.onNextDialog([&](QDialog *parameters) {
        auto *area = child<QComboBox>(parameters, "cB_Areal");
        require(area->currentText() == "Вся база данных", "the area is " + area->currentText());
        child<QRadioButton>(parameters, "radioButton_List")->click();
        // The clock starts just before the parameters are accepted and is read when the list has
        // been painted, so filling in the parameters does not count.
        clock.start();
        parameters->accept();
    });
    driver.onNextDialog([&](QDialog *list) {
        time = millisecondsOf(clock);
        requireCount(child<QListView>(list, "lV_dif")->model()->rowCount(), expected,
                     "differing names");
        list->reject();
    });
    driver.action("Синхронизировать наименования")->trigger();
    // The time is still 0 if the second dialog has not been answered by now.
    require(time > 0, "no list of differing names");
    return time;
}

} // namespace bench
