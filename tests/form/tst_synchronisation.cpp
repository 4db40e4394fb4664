/*
 * Checks the runs that bring names, keys and ids of tags and signals into agreement, started by
 * the actions of the form. A test queues its reactions first, because the dialogs open while the
 * action is being triggered. It then compares the tags in the host, the names in the database and
 * the messages shown. init() sets up the same small set of linked tags and signals for each test,
 * and cleanup() checks after each one that the link registry is still consistent.
 */
#include "client/VumZexControl.h"
#include "form/Listings.h"
#include "support/Window.h"
#include "telemetry/LinkRegistry.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QListView>
#include <QPushButton>
#include <QTest>

using Kind = TCfgObjectType;

namespace {

constexpr char kNoNames[] = "Между наименованиями связанных тегов и сигналов различий не найдено";
// Indexes of the direction box: names go from tags to signals, or from signals to tags.
constexpr int kToServer = 0;
constexpr int kToTags = 1;

/// Fills in a parameters dialog; `button` names an option to click.
User::Reaction choose(int direction, int area, const char *button = nullptr)
{
    // Captures by value, since the dialog opens long after choose() has returned. `button` is
    // copied as a pointer only, so the text must outlive the reaction, as a literal does.
    return [=](QDialog *dialog) {
        // Not every parameters dialog has a direction. For those that lack one the argument has no
        // effect.
        if (auto *directions = dialog->findChild<QComboBox *>("cB_Direct"))
            directions->setCurrentIndex(direction);
        dialog->findChild<QComboBox *>("cB_Areal")->setCurrentIndex(area);
        if (button)
            dialog->findChild<QAbstractButton *>(button)->click();
        dialog->accept();
    };
}

/// A tag of one of two units, and the id that it has to end with.
struct Move
{
    // Index into the units of idsMoveTogether().
    int unit;
    // The id that the tag starts with.
    int from;
    /// The locId of the signal that its key names; 0 for a key that names none.
    int to;
    // Equals `to` if the tag moves, and `from` if it is refused or has nowhere to go.
    int expected;
};

// The closing message of a name run. The id and key runs use a shorter one that does not mention
// the log.
QString replaced(int count)
{
    return QString("Произведено %1 замен. Подробности в лог - файле KyxConfig.log").arg(count);
}

} // namespace

// Lets QList<Move> be a column of test data. It has to stand outside the unnamed namespace, at
// global scope.
Q_DECLARE_METATYPE(Move)

class SynchronisationTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> m_window;
    cfgObject m_unit = nullptr;
    // Tags and one folder under short names of the test's own. Each init() overwrites every entry,
    // so no pointer into an earlier window remains.
    QMap<QString, cfgObject> m_objects;
    // A copy of the rows that review() saw, as the list is gone by the time a test compares them.
    QStringList m_listed;

    /// Notes the rows of a check list and unticks one.
    User::Reaction review(int untickedRow = -1, bool accept = true)
    {
        return [=](QDialog *dialog) {
            const auto *list = dialog->findChild<QListView *>("lV_dif");
            m_listed = Window::rows(list);
            // Row -1 gives an invalid index, so by default nothing is unticked.
            list->model()->setData(list->model()->index(untickedRow, 0), Qt::Unchecked,
                                   Qt::CheckStateRole);
            dialog->done(accept ? QDialog::Accepted : QDialog::Rejected);
        };
    }

    /// Gives the last thing that the user saw.
    QString run(QAction *action, const User::Reaction &parameters, const User::Reaction &then = {})
    {
        // Cleared first, so that a run that shows no list cannot pass with the rows of the run
        // before.
        m_listed.clear();
        // The reactions are used in the order in which the dialogs appear: the parameters, then
        // the list.
        m_window->user.next(parameters);
        if (then)
            m_window->user.next(then);
        action->trigger();
        // takeSeen() also empties the record, so a later check sees only what came after this run.
        // Something must have been shown, or there is no last entry.
        return m_window->user.takeSeen().last();
    }

    // Joins the captions in a fixed order. The tag " Д " is left out, as no run is expected to
    // change it.
    QString captions() const
    {
        QStringList texts;
        for (const char *name : {"t1", "t2", "t3", "t4", "command"})
            texts.append(m_window->host.text(m_objects[name], "caption"));
        return texts.join(',');
    }

    QString names() const
    {
        // The pattern matches "s" and exactly one more character, so "s1" to "s5" count and RTUs
        // such as "r1" do not. The inner query sorts by key, which makes the joined text
        // comparable.
        return m_window->db
            .value("SELECT group_concat(name_) FROM (SELECT name_ FROM IdentifiedObject"
                   " WHERE KeyLink LIKE 's_' ORDER BY KeyLink)")
            .toString();
    }

    /// Every entry of the link registry's containers, in an order of their own.
    static QStringList registryEntries()
    {
        // Covers the links by key, the tags by id and the list of linked tags, so that two calls
        // show whether anything in them moved.
        QStringList entries;
        // Tags are named by their address, which is meaningful only within one run of the program.
        const auto name = [](cfgObject tag) { return QString::number(quintptr(tag), 16); };
        for (auto link = hashLinkKyx.cbegin(); link != hashLinkKyx.cend(); ++link)
            entries.append(QString("link %1 %2").arg(link.key()).arg(name(link.value()->pObj)));
        for (auto tag = hashTagIdKyx.cbegin(); tag != hashTagIdKyx.cend(); ++tag)
            entries.append(QString("id %1 %2").arg(tag.key()).arg(name(tag.value())));
        for (const auto &[tag, link] : QListLinksTags)
            entries.append(QString("linked %1 %2").arg(name(tag)).arg(link.locId));
        // Hashes have no fixed order, so without sorting two equal registries could compare as
        // different.
        entries.sort();
        return entries;
    }

private slots:
    void init()
    {
        m_window = std::make_unique<Window>();
        Window &w = *m_window;
        w.addFolder("f", "Папка");
        for (const char *rtu : {"r1", "r2", "r3"})
            w.addRtu(rtu, rtu);
        // The locId equals the digit in the key. "r1" holds two signals, "r2" one and "r3" two.
        w.addSignal("s1", typeAnalog, 1, "А", "r1");
        w.addSignal("s2", typeDiscrete, 2, "Б", "r1");
        w.addSignal("s3", typeAnalog, 3, "В", "r2");
        w.addSignal("s4", typeAnalog, 4, "Г", "r3");
        w.addSignal("s5", typeAnalog, 5, "Д", "r3");
        m_unit = w.host.addUnit("r1");
        m_objects["folder"] = w.host.addFolder(w.host.rootFolder(m_unit), "Папка");
        // The captions differ from the signal names only in case, which counts as a difference of
        // names. The key "S1" differs from "s1" only in case too, yet
        // keysOfLinkedTagsFollowTheirSignals() does not expect it in its list.
        m_objects["t1"] = w.host.addTag(m_objects["folder"], {1, tagTypeDouble, "а", "S1"});
        m_objects["t2"] = w.host.addTag(m_objects["folder"], {2, tagTypeBoolean, "б", ""});
        // Lies in unit "r1", but its signal belongs to "r2". Areas taken from tags and areas taken
        // from RTUs therefore give different results.
        m_objects["t3"] = w.addTag(m_unit, {3, tagTypeDouble, "в", "s3"}, Kind::pass);
        cfgObject other = w.host.addUnit("r3");
        m_objects["t4"] = w.addTag(other, {4, tagTypeDouble, "г", "s4"});
        // The spaces around the name do not count as a difference, so this tag appears in no list
        // of names.
        w.addTag(other, {5, tagTypeDouble, " Д ", "s5"});
        // Shares locId 2 with "t2" but is a command, and its key is out of date.
        m_objects["command"] = w.addTag(m_unit, {2, 1, "вкл", "старый"}, Kind::controlpass);
    }

    void cleanup()
    {
        // Read while the window still exists but compared after it is gone. QCOMPARE returns at
        // once on failure, and the window would otherwise stay alive.
        const QString problem = m_window->linkProblem();
        m_window.reset();
        QCOMPARE(problem, QString());
    }

    void namesAreReplacedWithinTheArea_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("area");
        QTest::addColumn<QString>("tagRow");
        QTest::addColumn<QString>("captions");
        QTest::addColumn<QString>("names");
        const QString tags = "а,б,в,г,вкл";
        const QString signalNames = "А,Б,В,Г,Д";
        // The test selects "r1" and "r2", and the current one is "r2". Its only signal is "s3", so
        // just "в" changes.
        QTest::newRow("current RTU") << kToTags << 0 << "t1"
                                     << "а,б,В,г,вкл" << signalNames;
        QTest::newRow("selected RTUs") << kToTags << 1 << "t1"
                                       << "А,Б,В,г,вкл" << signalNames;
        QTest::newRow("all") << kToTags << 2 << "t1"
                             << "А,Б,В,Г,вкл" << signalNames;
        // The unit covers "t1", "t2" and "t3", so "s3" is renamed too although it belongs to
        // another RTU.
        QTest::newRow("unit") << kToServer << 0 << "t1" << tags << "а,б,в,Г,Д";
        QTest::newRow("folder") << kToServer << 1 << "folder" << tags << "а,б,В,Г,Д";
        // With a tag selected, the folder area means the folder around it, so the result equals
        // that of the row above.
        QTest::newRow("tag's folder") << kToServer << 1 << "t2" << tags << "а,б,В,Г,Д";
        QTest::newRow("tag") << kToServer << 2 << "t2" << tags << "А,б,В,Г,Д";
        // Commands give no names to signals, whatever the area, so everything stays as it was.
        QTest::newRow("command folder") << kToServer << 1 << "command" << tags << signalNames;
        QTest::newRow("command") << kToServer << 2 << "command" << tags << signalNames;
    }

    void namesAreReplacedWithinTheArea()
    {
        QFETCH(int, direction);
        QFETCH(int, area);
        QFETCH(QString, tagRow);
        Window &w = *m_window;
        QVERIFY(w.open());
        w.selectTags({m_objects[tagRow]});
        w.selectRtus({"r1", "r2"});
        const User::Reaction parameters = choose(direction, area, "radioButton_Without");
        run(w->actSynchronNames, parameters);
        QTEST(captions(), "captions");
        QTEST(names(), "names");

        w.tick();
        // A second run with the same parameters must find nothing left to do. For a command the
        // message says instead that such tags are not synchronised.
        QCOMPARE(run(w->actSynchronNames, parameters),
                 QString(tagRow == "command"
                             ? "Для тегов в папках команд синхронизация не производится"
                             : kNoNames));
    }

    void onlyWhatTheUserAllowsIsReplaced()
    {
        Window &w = *m_window;
        QVERIFY(w.open());
        // The list is rejected, so nothing may be written although all four differences were
        // shown. The link must not be marked as changed either.
        run(w->actSynchronNames, User::agree, review(-1, false));
        QCOMPARE(m_listed, QStringList({"r1 | 1 | А | а", "r1 | 2 | Б | б", "r2 | 3 | В | в",
                                        "r3 | 4 | Г | г"}));
        QCOMPARE(captions(), QString("а,б,в,г,вкл"));
        QVERIFY(!linkOfTag(m_objects["t1"])->changed);

        // Row 1 is tag "б". Unticking it leaves three of the four replacements.
        QCOMPARE(run(w->actSynchronNames, User::agree, review(1)), replaced(3));
        QCOMPARE(captions(), QString("А,б,В,Г,вкл"));

        // Only "б" still differs, so the mode that asks for each tag asks once. Declining gives a
        // count of 0.
        w.user.next(choose(kToTags, 2, "radioButton_With"));
        w.user.next(User::decline);
        w->actSynchronNames->trigger();
        // The first entry seen belongs to the parameters dialog and is skipped.
        QCOMPARE(w.user.takeSeen().mid(1),
                 QStringList({"Заменить тег б на сигнал Б?", replaced(0)}));
    }

    void aSignalIsRenamedOnceAndAsFullyAsTheServerCan()
    {
        Window &w = *m_window;
        const QString longName(150, QChar(u'я'));
        // The database cannot hold the superscript, so the name is expected there with a question
        // mark in its place.
        w.host.set(m_objects["t1"], "caption", "м³/ч");
        w.host.set(m_objects["t2"], "caption", longName);
        // A second tag for locId 2 with the same new name. Four tags then point at three signals,
        // and the expected count is 3 because "s2" is renamed once.
        w.addTag(m_unit, {2, tagTypeBoolean, longName}, Kind::pass);
        QVERIFY(w.open());
        QCOMPARE(run(w->actSynchronNames, choose(kToServer, 0)), replaced(3));
        QCOMPARE(names(), "м?/ч," + longName + ",в,Г,Д");
        w.tick();
        // "м?/ч" in the database must count as equal to "м³/ч" in the tag. Otherwise every further
        // run would offer the same replacement.
        QCOMPARE(run(w->actSynchronNames, User::agree), QString(kNoNames));
    }

    void whatWasJustMadeFromANameDoesNotDifferFromIt()
    {
        Window &w = *m_window;
        // Combines both difficulties, a character that the database cannot hold and a length of
        // 133 characters.
        const QString name = "м³ " + QString(130, QChar(u'я'));
        cfgObject unit = w.host.addUnit(name);
        cfgObject tag = w.addTag(unit, {50, tagTypeDouble, name});
        cfgObject second = w.addTag(unit, {0, tagTypeDouble}, Kind::pass);
        QVERIFY(w.open());
        // The other units may have mismatches of their own, so only the difference made by the new
        // RTU matters.
        const int mismatches = listRtuMismatches().lines.size();
        w.selectTags({tag});
        w.frame()->actAddToZex->trigger();
        w.tick();
        QVERIFY(isTagLinked(tag));
        QCOMPARE(listRtuMismatches().lines.size(), mismatches);
        QCOMPARE(run(w->actSynchronNames, choose(kToTags, 0)), QString(kNoNames));

        // The first tag now carries the key of the signal made from it. Linking a second tag with
        // that signal must raise no question, since the names do not really differ.
        w.selectTags({second});
        w.selectSignals({w.host.text(tag, "mrid")});
        w->actLink->trigger();
        QVERIFY(isTagLinked(second));
        QCOMPARE(w.user.takeSeen(), QStringList());
    }

    void aFailedUpdateCountsNothing()
    {
        Window &w = *m_window;
        QVERIFY(w.open());
        // The wait for the server's answer times out, so the run must report 0 replacements and
        // the database must keep its names.
        zexcontrol::failCall("ZEXCliWaitResult", zexcontrol::Fault::TimeOut);
        QCOMPARE(run(w->actSynchronNames, choose(kToServer, 0)), replaced(0));
        QCOMPARE(names(), QString("А,Б,В,Г,Д"));
    }

    void theServerCannotPullTheRugDuringARun()
    {
        Window &w = *m_window;
        QVERIFY(w.open());
        w.selectRtus({"r1"});
        // Runs while the parameters dialog is open, so the server's change arrives in the middle
        // of a run.
        const auto whileARtuGetsASignal = [&](QDialog *dialog) {
            w.addSignal("new", typeAnalog, 9, "Новый", "r3");
            w.tick();
            choose(kToTags, 0)(dialog);
        };
        // Here a signal that is already in the open list is removed and a reload is announced.
        const auto whileASignalGoes = [&](QDialog *dialog) {
            w.remove("s1");
            w.announceReload();
            w.tick();
            review()(dialog);
        };
        // Both tags of "r1" are still replaced, "t1" among them although its signal is gone. The
        // run keeps working on what it listed.
        QCOMPARE(run(w->actSynchronNames, whileARtuGetsASignal, whileASignalGoes), replaced(2));
        QCOMPARE(captions(), QString("А,Б,в,г,вкл"));
        // Once the run is over the delayed change takes effect, and "t1" loses its link.
        w.tick();
        QVERIFY(!isTagLinked(m_objects["t1"]));
    }

    void keysOfLinkedTagsFollowTheirSignals()
    {
        Window &w = *m_window;
        QVERIFY(w.open());
        // Row 0 is "t2" with its empty key. Unticking it leaves one replacement, the outdated key
        // of the command.
        QCOMPARE(run(w->actSynchronIds, User::agree, review(0)), QString("Произведено 1 замен."));
        QCOMPARE(m_listed, QStringList({"r1 | 2 |  | s2", "r1 | 2 | старый | s2"}));
        QCOMPARE(w.host.text(m_objects["command"], "mrid"), QString("s2"));
        // Only the row that was unticked comes back. Accepting it leaves nothing for the last run.
        run(w->actSynchronIds, User::agree, review());
        QCOMPARE(m_listed, QStringList{"r1 | 2 |  | s2"});
        QCOMPARE(run(w->actSynchronIds, User::agree),
                 QString("Между идентификаторами связанных тегов и сигналов различий не найдено"));
    }

    void unlinkedTagsGetTheIdThatTheirKeyNames()
    {
        Window &w = *m_window;
        cfgObject spare = w.host.addUnit("Прочее");
        // Moves to id 1 although "t1" has that id, because the two are in different units. Its
        // type follows the analog signal and goes from 2 to 3.
        cfgObject retyped = w.addTag(spare, {70, tagTypeInteger, "", "s1"});
        cfgObject unticked = w.addTag(spare, {71, tagTypeDouble, "", "s3"});
        // Listed and ticked like the others but refused, as "t1" already has id 1 in this unit.
        // Its type stays unchanged as well.
        cfgObject duplicate = w.addTag(m_unit, {72, tagTypeInteger, "", "s1"});
        w.addTag(spare, {73, tagTypeDouble, "", "нет такого"});
        QVERIFY(w.open());

        QCOMPARE(run(w->actSynchronTagId, choose(kToTags, 0, "chBox_synhTypes"), review(1)),
                 QString("Произведено 1 замен."));
        // The tag whose key names no signal is not listed, which leaves three rows. Row 1 is
        // unticked and one tag is refused, so one replacement is made.
        QCOMPARE(m_listed.size(), 3);
        QCOMPARE(m_listed.first(), QString("70 | Integer | s1 | 1 | Analog | s1"));
        QCOMPARE(w.tagState(retyped), QString("1|3||s1"));
        QCOMPARE(w.tagState(unticked), QString("71|3||s3"));
        QCOMPARE(w.tagState(duplicate), QString("72|2||s1"));
    }

    void idsMoveTogether_data()
    {
        QTest::addColumn<QList<Move>>("moves");
        // Each tag wants the id that the next one still has. Checked one at a time against the
        // present ids, most of them would be refused.
        QTest::newRow("shifted") << QList<Move>{
            {0, 11, 12, 12}, {0, 12, 13, 13}, {0, 13, 14, 14}, {0, 14, 15, 15}};
        QTest::newRow("swapped") << QList<Move>{{0, 11, 12, 12}, {0, 12, 11, 11}};
        // The tags come in the registry's order, which differs from one process to the next. Of
        // two chains over the same ids, in two units and in opposite directions, one at least has
        // to be tested again after its end is refused, whatever that order is.
        QTest::newRow("chains that are blocked at their end") << QList<Move>{
            {0, 11, 12, 11}, {0, 12, 13, 12}, {0, 13, 14, 13}, {0, 14, 0, 14}, {0, 21, 22, 22},
            {1, 14, 13, 14}, {1, 13, 12, 13}, {1, 12, 11, 12}, {1, 11, 0, 11}, {1, 22, 21, 21}};
    }

    void idsMoveTogether()
    {
        QFETCH(QList<Move>, moves);
        Window &w = *m_window;
        const cfgObject units[] = {w.host.addUnit("Прочее"), w.host.addUnit("Другое")};
        // Classes alternate with the locId, or a tag would be linked with its old id's signal.
        const auto isAnalog = [](int locId) { return locId % 2 != 0; };
        const auto keyOf = [](int locId) { return 'k' + QString::number(locId); };
        // A set, because tags of both units may name the same signal, which is to be added once.
        QSet<int> locIds;
        for (const Move &move : moves)
            locIds.insert(move.to);
        // 0 stands for a key that names no signal, so no signal is made for it.
        locIds.remove(0);
        for (const int locId : qAsConst(locIds))
            w.addSignal(keyOf(locId), isAnalog(locId) ? typeAnalog : typeDiscrete, locId,
                        keyOf(locId), "r1");

        QStringList expected;
        QList<cfgObject> tags;
        int moved = 0;
        for (const Move &move : moves) {
            // A letter of its own for each tag lets its log entries be counted below.
            const QString caption = QString("тег %1").arg(QChar('A' + tags.size()));
            // A tag that stays has a key that names no signal.
            const QString key = move.to != 0 ? keyOf(move.to) : "нет";
            // A tag that moves has the type that suits its target. One that stays gets the type of
            // the neighbouring number: 14 takes that of 15, a double, and so is not linked with
            // the discrete signal 14.
            const int tagType =
                isAnalog(move.to != 0 ? move.to : move.from + 1) ? tagTypeDouble : tagTypeBoolean;
            tags.append(w.addTag(units[move.unit], {move.from, tagType, caption, key}));
            expected.append(formatText("%d|%d|%s|%s", move.expected, tagType, caption, key));
            // Counts the tags that reach their target: four in the shifted case, two in the
            // swapped one, and two where the chains are blocked.
            moved += move.to != 0 && move.expected == move.to;
        }
        QVERIFY(w.open());
        QCOMPARE(run(w->actSynchronTagId, choose(kToTags, 0, "chBox_synhTypes")),
                 QString("Произведено %1 замен.").arg(moved));
        const QStringList log = w.host.logTexts("AssignPropNoLinkTag");
        for (int i = 0; i < tags.size(); ++i) {
            QCOMPARE(w.tagState(tags.at(i)), expected.at(i));
            // A refused tag had a target but kept its id, and it must be logged exactly once. Tags
            // that moved, or had no target, must leave no entry.
            const bool refused = moves.at(i).to != 0 && moves.at(i).expected != moves.at(i).to;
            QCOMPARE(log.filter(w.host.text(tags.at(i), "caption")).size(), int(refused));
        }
    }

    void unlinkedTagsGetTheKeyThatTheirIdNames()
    {
        Window &w = *m_window;
        w.addSignal("free", typeAnalog, 8, "Свободный", "r1");
        // The id is that of an analog signal but the type is boolean, so the tag stays unlinked
        // and can be offered the key.
        cfgObject tag = w.addTag(m_unit, {8, tagTypeBoolean});
        // Has the same id but a key of its own, which must not be overwritten. The tag after it
        // has an id that no signal has.
        w.addTag(m_unit, {8, tagTypeBoolean, "", "свой"}, Kind::pass);
        w.addTag(m_unit, {99, tagTypeBoolean});
        QVERIFY(w.open());
        QCOMPARE(run(w->actSynchronMrid, User::agree, review()), QString("Произведено 1 замен."));
        // The row is compared to the letter, including the space at its end.
        QCOMPARE(m_listed, QStringList{"8 | Boolen | 8 | Analog | free "});
        QCOMPARE(w.tagState(tag), QString("8|1||free"));
        // The type still does not fit the signal, but the tag now has a key and is no longer
        // offered.
        QCOMPARE(run(w->actSynchronMrid, User::agree), QString("Такие теги не найдены"));
    }

    void cancellingAListOfUnlinkedTagsWritesNothing_data()
    {
        QTest::addColumn<bool>("byTagId");
        QTest::addColumn<QString>("listTitle");
        QTest::newRow("ids by keys")
            << false
            << "Список несвязанных тегов, имещих в БД сигналы с совпадающими идентификаторами";
        QTest::newRow("keys by ids")
            << true << "Список несвязанных тегов, у которых tagId совпадает с LocId сигнала БД";
    }

    void cancellingAListOfUnlinkedTagsWritesNothing()
    {
        QFETCH(bool, byTagId);
        QFETCH(QString, listTitle);
        Window &w = *m_window;
        w.addSignal("free", typeAnalog, 8, "Свободный", "r1");
        cfgObject spare = w.host.addUnit("Прочее");
        // One for each action: a key that names locId 1, and an id that names "free".
        w.addTag(spare, {70, tagTypeInteger, "", "s1"});
        w.addTag(spare, {8, tagTypeBoolean});
        QVERIFY(w.open());
        // Both states are taken after opening, so that links made while opening do not count as
        // changes.
        const QStringList tags = w.tagStates();
        const QStringList registry = registryEntries();

        QStringList ticks;
        w.user.next(choose(kToTags, 0, byTagId ? nullptr : "chBox_synhTypes"));
        w.user.next([&](QDialog *dialog) {
            const QAbstractItemModel *rows = dialog->findChild<QListView *>("lV_dif")->model();
            // The ticks are read before the dialog is cancelled, while its model still exists.
            for (int row = 0; row < rows->rowCount(); ++row)
                ticks.append(rows->index(row, 0).data(Qt::CheckStateRole).toString());
            // Presses the actual button, so its connection to the dialog is tested too.
            dialog->findChild<QDialogButtonBox *>("buttonBox")
                ->button(QDialogButtonBox::Cancel)
                ->click();
        });
        (byTagId ? w->actSynchronMrid : w->actSynchronTagId)->trigger();

        // One entry means one listed row, and it is ticked from the start. Cancelling therefore
        // had something to hold back.
        QCOMPARE(ticks, QStringList{QString::number(Qt::Checked)});
        // Only the two dialogs were seen. A message about replacements after cancelling would be a
        // third entry.
        QCOMPARE(w.user.takeSeen(),
                 QStringList({"Параметры синхронизации идентификаторов", listTitle}));
        QCOMPARE(w.tagStates(), tags);
        QCOMPARE(registryEntries(), registry);
    }
};

QTEST_MAIN(SynchronisationTest)
#include "tst_synchronisation.moc"
