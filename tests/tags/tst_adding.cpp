/*
 * Tests how tags of the host become signals in the database, from the user's selection to the link
 * between the two. Each test gets a fresh Window with one unit, fills the host and the database,
 * and then opens the form. add() selects rows and triggers the action, while `user` answers the
 * dialogs from inside it. The signals are linked and the batch is ended by later calls of tick()
 * and progressTick(), so their order matters in every scenario. After each test cleanup() also
 * checks the link registry if a form was opened.
 */
#include "client/VumZexControl.h"
#include "form/AddProgress.h"
#include "support/Window.h"
#include "tags/SelectTags.h"
#include "telemetry/LinkRegistry.h"

#include <QInputDialog>
#include <QProgressBar>
#include <QTest>

using Kind = TCfgObjectType;

namespace {

constexpr char kAdded[] = "Сигналы в БД добавлены";
// The texts are compared as a whole, so the blank at the end counts.
constexpr char kNotAllAdded[] = "Не все сигналы добавлены в БД ";
constexpr char kChooser[] = "Выбор компонентов для добавления в ORVEL";

// Serves both the prompt for a text and the choice of a tag type, as both are QInputDialogs. With
// a box of another kind the cast gives null, so the reactions have to be queued in the order in
// which the dialogs open.
User::Reaction enter(const QString &text)
{
    return [text](QDialog *dialog) {
        qobject_cast<QInputDialog *>(dialog)->setTextValue(text);
        dialog->accept();
    };
}

} // namespace

class AddingTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> m_window;
    // Belongs to the host of the current window, so it is valid only until cleanup().
    cfgObject m_unit = nullptr;

    // The dialogs are answered while trigger() runs. The result also holds what was seen before
    // the call and not yet taken, so a test that ticks first should take those texts first.
    QStringList add(const QList<cfgObject> &rows)
    {
        m_window->selectTags(rows);
        m_window->frame()->actAddToZex->trigger();
        return m_window->user.takeSeen();
    }

    QStringList addRootFolder() { return add({m_window->host.rootFolder(m_unit)}); }

    /// "RTU/locId class name" of every signal that has all its three rows.
    QStringList stored()
    {
        // The joins drop a signal that lacks its row in Measurement, IdentifiedObject or the table
        // of its class, or whose ClassName names another class. The RTU's two rows are needed as
        // well. A complete signal reads "Ввод/1 Analog Ток".
        QStringList found;
        for (const QVariantList &row : m_window->db.query(
                 "SELECT r.name_ || '/' || m.locId || ' ' || c.class || ' ' || i.name_"
                 " FROM Measurement m JOIN IdentifiedObject i USING(KeyLink)"
                 " JOIN (SELECT KeyLink, 'Analog' AS class FROM Analog"
                 "   UNION SELECT KeyLink, 'Discrete' FROM Discrete"
                 "   UNION SELECT KeyLink, 'Accumulator' FROM Accumulator"
                 "   UNION SELECT KeyLink, 'StringMeasurement' FROM StringMeasurement) c"
                 "   ON c.KeyLink = m.KeyLink AND c.class = i.ClassName"
                 " JOIN RemoteUnit u ON u.KeyLink = m.RemoteUnitKey"
                 " JOIN IdentifiedObject r ON r.KeyLink = u.KeyLink ORDER BY m.locId"))
            found.append(row.first().toString());
        return found;
    }

    // Moves the start of the batch 60 back instead of waiting, and then lets the progress timer
    // look at it. With the timer stopped the tick does nothing, but the start stays moved.
    void letAMinutePass()
    {
        (*m_window)->m_batch.timeBegAddTags -= 60;
        m_window->progressTick();
    }

private slots:
    void init()
    {
        m_window = std::make_unique<Window>();
        m_unit = m_window->host.addUnit("Ввод");
    }

    void cleanup()
    {
        // The problem is read while the form still exists, but compared only after the window is
        // gone: QCOMPARE returns on failure, and the next test must not inherit the window.
        // Without an open form there is nothing to check.
        const QString problem = m_window->operator->() ? m_window->linkProblem() : QString();
        m_window.reset();
        QCOMPARE(problem, QString());
    }

    void unitsLandUnderOneRtuEachAndOnlyOnce()
    {
        Window &w = *m_window;
        cfgObject other = w.host.addUnit("Фидер");
        cfgObject unticked = w.host.addUnit("Резерв");
        w.host.set(unticked, "$CHECKED", false);
        w.addTag(unticked, {9, tagTypeDouble, "Лишний"});
        cfgObject current = w.addTag(m_unit, {1, tagTypeDouble, "Ток"});
        w.addTag(m_unit, {2, tagTypeBoolean, "Включить"}, Kind::controlpass);
        w.addTag(other, {3, tagTypeInteger, "Счёт"});
        w.addTag(other, {4, tagTypeBlob, "Версия"}, Kind::pass);
        QVERIFY(w.open());

        // The second time nothing has been announced yet, the third time everything is linked.
        for (int run = 0; run < 3; ++run) {
            w.selectUnits({m_unit, unticked, other});
            w.frame()->actAddToZex->trigger();
            const QStringList seen = w.user.takeSeen();
            if (run == 0) {
                QCOMPARE(seen,
                         QStringList({kChooser, "Создать 1 аналоговое измерение в РТУ Ввод  ?",
                                      "Создать 1 дискретный сигнал в РТУ Ввод  ?",
                                      "Создать 1 счетчика в РТУ Фидер  ?",
                                      "Создать 1 строковую величину в РТУ Фидер  ?"}));
            } else if (run == 1) {
                // The first run did not tick, so its batch is still waiting. This tick brings in
                // the announcements and ends it.
                w.tick();
                QCOMPARE(w.user.takeSeen(), QStringList{kAdded});
            }
            QCOMPARE(stored(),
                     QStringList({"Ввод/1 Analog Ток", "Ввод/2 Discrete Включить",
                                  "Фидер/3 Accumulator Счёт", "Фидер/4 StringMeasurement Версия"}));
            // Two RTUs and four signals make 6. The number stays the same through all three runs,
            // which shows that nothing is added twice and that the unticked unit gives nothing.
            QCOMPARE(w.count("IdentifiedObject"), 6);
        }
        QCOMPARE(hashLinkKyx.size(), 4);
        const QString key = w.host.text(current, "mrid");
        QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(key).hasMatch());
        // The flags stand in the condition, so a signal with one of them unset finds no row and
        // the comparison fails.
        QCOMPARE(w.db.value("SELECT MeasurementArchGroupKey FROM Measurement WHERE KeyLink = ?"
                            " AND work_ AND CheckEvent AND CheckProc AND CheckArch",
                            {key}),
                 QVariant("$MeasType_ANALOG"));
        QVERIFY(!w->m_batch.m_timerAddToBD.isActive());
    }

    // The id picks the obstacle among the signals set up in the test: 1 is an analog signal that
    // the Double tag links to on opening, 2 is a discrete one, and 3 is analog but of category
    // CALC. No signal has id 5, so there only the missing tick stands in the way.
    void aSingleTagIsRefused_data()
    {
        QTest::addColumn<int>("tagid");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("text");
        QTest::newRow("linked") << 1 << true << "Данный тег уже связан, выберите несвязанный тег";
        QTest::newRow("unticked") << 5 << false << "Данный тег не отмечен";
        QTest::newRow("no id")
            << 0 << true
            << "Теги с tagid=0 в БД не добавляются. Задайте тегу значимое значение tagid и повторите операцию.";
        QTest::newRow("other class")
            << 2 << true
            << "Сигнал с таким locId 2 категории $MEASCATEG_TELEMETRY типа Discrete уже существует в БД. Сигнал добавлен не будет.";
        QTest::newRow("other category")
            << 3 << true
            << "Сигнал с таким locId 3 категории CALC  уже существует в БД. Сигнал добавлен не будет.";
    }

    void aSingleTagIsRefused()
    {
        QFETCH(int, tagid);
        QFETCH(bool, checked);
        Window &w = *m_window;
        w.addRtu("r", "Ввод");
        w.addSignal("a", typeAnalog, 1, "А", "r");
        w.addSignal("d", typeDiscrete, 2, "Д", "r");
        w.addSignal("c", typeAnalog, 3, "Расчёт", "r");
        w.sql("UPDATE Measurement SET MeasurementCategoryKey = 'CALC' WHERE locId = 3");
        cfgObject tag = w.addTag(m_unit, {tagid, tagTypeDouble, "Тег"});
        w.host.set(tag, "$CHECKED", checked);
        QVERIFY(w.open());

        QTEST(add({tag}).last(), "text");
        // One RTU and three signals, as before the refusal.
        QCOMPARE(w.count("IdentifiedObject"), 4);
        QVERIFY(!w->m_batch.m_timerAddToBD.isActive());
    }

    void theUserSuppliesWhatIsMissing()
    {
        Window &w = *m_window;
        w.host.set(m_unit, "name", "");
        cfgObject tag = w.addTag(m_unit, {5, tagTypeDefault, "Ток"});
        QVERIFY(w.open());
        // Declining the prompt for the unit's name ends the whole action: no second dialog is
        // seen.
        w.user.next(User::decline);
        QCOMPARE(add({tag}), QStringList{"Ввод текста"});

        w.user.next(enter("Новое"));
        // Accepts the type dialog as it opens, with the default type, which brings up the notice
        // that the next reaction closes. The type dialog then opens again and gets "Double". The
        // closing question has no reaction queued and is answered with Yes.
        w.user.next(User::agree);
        w.user.next(User::agree);
        w.user.next(enter("Double"));
        QCOMPARE(add({tag}),
                 QStringList({"Ввод текста", "Выбор типа тега",
                              "Выберите конкретный тип, а не по умолчанию.", "Выбор типа тега",
                              "Создать измерение типа Double  в РТУ Новое  ?"}));
        QCOMPARE(w.frame()->le_SelUnit->text(), QString("Новое"));
        QCOMPARE(stored(), QStringList{"Новое/5 Analog Ток"});
    }

    void aTagWhoseSignalExistsIsLinkedInstead()
    {
        Window &w = *m_window;
        w.addRtu("r", "Ввод");
        w.addSignal("a", typeAnalog, 5, "Ток", "r");
        cfgObject tag = w.addTag(m_unit, {5, tagTypeDefault, "Тег"});
        QVERIFY(w.open());
        w.user.next(enter("Double"));
        // With its type still unset the tag does not fit the signal on opening. Once the type is
        // chosen it does, so no question about creating follows, the tag gets the key "a", and
        // Measurement keeps its single row.
        QCOMPARE(add({tag}), QStringList{"Выбор типа тега"});
        QCOMPARE(w.tagState(tag), QString("5|3|Тег|a"));
        QCOMPARE(w.count("Measurement"), 1);
    }

    void aFolderTellsWhatItLeavesOut()
    {
        Window &w = *m_window;
        cfgObject untyped = w.addTag(m_unit, {1, tagTypeDefault});
        cfgObject zero = w.addTag(m_unit, {0, tagTypeDouble});
        cfgObject folder = w.host.addFolder(w.host.rootFolder(m_unit), "Папка");
        cfgObject good = w.host.addTag(folder, {2, tagTypeDouble, "Первый"});
        w.host.addTag(folder, {2, tagTypeDouble, "С тем же номером"});
        cfgObject empty = w.host.addFolder(w.host.rootFolder(m_unit), "Пустая");
        QVERIFY(w.open());

        QCOMPARE(add({empty}),
                 QStringList{"В папке Пустая Ввод  нет несвязанных тегов для добавления в БД."});
        QVERIFY(add({empty, untyped}).last().contains("имеют неявный тип"));
        QVERIFY(add({empty, zero}).last().contains("нет ни одного ненулевого тега"));
        w.user.next(User::decline);
        // `good` is chosen both by itself and through its folder, yet counts once: the 2 are the
        // two tags with id 2.
        QCOMPARE(add({good, folder}), QStringList{"Создать 2 аналоговое измерение в РТУ Ввод  ?"});
        QCOMPARE(stored(), QStringList());

        QCOMPARE(
            addRootFolder().last(),
            QString(
                "В папке Принимаемые значения есть теги с tagid=0 и с неявным типом. Они не будут добавлены в БД."));
        // Of the two tags with id 2 only the first gives a signal, and the batch waits for that id
        // once. The tags without an id or a type are left out.
        QCOMPARE(stored(), QStringList{"Ввод/2 Analog Первый"});
        QCOMPARE(w->m_batch.ListAddTags, QList{2});
    }

    void aClassGivesAtMost400()
    {
        Window &w = *m_window;
        // Ids 1 to 401 are Double and 402 is Boolean. The limit holds for each class by itself, so
        // 400 analog signals and 1 discrete one are created, and 401 links result.
        for (int tagid = 1; tagid <= 402; ++tagid)
            w.addTag(m_unit, {tagid, tagid == 402 ? tagTypeBoolean : tagTypeDouble});
        QVERIFY(w.open());
        QCOMPARE(addRootFolder(),
                 QStringList{"Создать 400 аналоговое измерение 1 дискретный сигнал в РТУ Ввод  ?"});
        w.tick();
        QCOMPARE(hashLinkKyx.size(), 401);
    }

    void aLongNoticeAndAReloadLoseNothing()
    {
        Window &w = *m_window;
        w.addTag(m_unit, {0, tagTypeDouble});
        cfgObject tag = w.addTag(m_unit, {5, tagTypeDouble, "Ток"});
        QVERIFY(w.open());
        w.user.next(User::agree);
        // The tag with id 0 brings up a notice after the question. While it is open a minute
        // passes and a reload is carried out. The QVERIFY in here leaves only the lambda, so the
        // test goes on after a failure, though it counts as failed.
        w.user.nextAfter([&] {
            letAMinutePass();
            w.announceReload();
            w.tick();
            QVERIFY(w.host.logTexts().contains("EVN_NCI_TBLUPD"));
        });
        // Just the question and the notice: the minute that passed meanwhile must not bring a
        // warning. The batch still waits for id 5 and ends with the next tick.
        QCOMPARE(addRootFolder().size(), 2);
        w.progressTick();
        QCOMPARE(w->m_batch.ListAddTags, QList{5});
        w.tick();
        QCOMPARE(w.user.takeSeen(), QStringList{kAdded});
        QVERIFY(isTagLinked(tag));
    }

    void signalsThatAReloadMeetsFirstStillEndTheBatch()
    {
        Window &w = *m_window;
        cfgObject tag = w.addTag(m_unit, {5, tagTypeDouble, "Ток"});
        QVERIFY(w.open());
        // The signal's own announcements are left for the next tick.
        w.announceReload();
        // Queues 5119 empty notices behind the reload, ahead of those that the new signal causes.
        // The first tick therefore links the tag through the reload alone, and only the second
        // gets to the signal's own notices and reports the result.
        for (int i = 1; i < 20 * 256; ++i)
            zexcontrol::notify(0, 0, {});
        add({tag});
        w.tick();
        QVERIFY(isTagLinked(tag));
        QCOMPARE(w.user.takeSeen(), QStringList());
        w.tick();
        QCOMPARE(w.user.takeSeen(), QStringList{kAdded});
        QCOMPARE(w.host.text(tag, "mrid"), w.db.value("SELECT KeyLink FROM Analog").toString());
    }

    void aFailedCommitLeavesNoRowAndWarnsAfterAMinute()
    {
        Window &w = *m_window;
        w.addTag(m_unit, {1, tagTypeBoolean});
        w.addTag(m_unit, {2, tagTypeDouble});
        // RAISE(FAIL) stops the insert but does not by itself undo what the transaction has
        // already written. The counts below therefore also cover the discrete signal, whose own
        // rows are fine.
        w.sql("CREATE TRIGGER full BEFORE INSERT ON Analog BEGIN SELECT RAISE(FAIL, 'full'); END");
        QVERIFY(w.open());
        QCOMPARE(addRootFolder().size(), 1);
        w.tick();
        w.progressTick();
        QCOMPARE(w.count("Measurement") + w.count("Discrete"), 0);
        // Only the RTU is left; the rows of the signals are not kept.
        QCOMPARE(w.count("IdentifiedObject"), 1);
        // A failed commit is not reported at once. The bar keeps its progress until the minute is
        // over; then the warning comes, the list of awaited ids is emptied and the bar goes back
        // to 0.
        QCOMPARE(w.user.takeSeen(), QStringList());
        QVERIFY(w->m_progressAddToBD->value() > 0);

        letAMinutePass();
        QCOMPARE(w.user.takeSeen(), QStringList{kNotAllAdded});
        QVERIFY(w->m_batch.ListAddTags.isEmpty());
        QCOMPARE(w->m_progressAddToBD->value(), 0);
    }

    void theResultWaitsForTheLastQuestion_data()
    {
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<bool>("slowly");
        QTest::addColumn<QString>("result");
        // Four combinations at two speeds give eight rows. The refused unit comes first, last or
        // alone, so the result must not depend on which question was the last.
        for (const bool slowly : {false, true}) {
            const auto row = [&](const char *name, const QStringList &units, const char *result) {
                QTest::addRow("%s%s", name, slowly ? ", slowly" : "") << units << slowly << result;
            };
            row("all added", {"Ввод", "Фидер"}, kAdded);
            row("last refused", {"Ввод", "Отказ"}, kNotAllAdded);
            row("first refused", {"Отказ", "Ввод"}, kNotAllAdded);
            row("only one refused", {"Отказ"}, kNotAllAdded);
        }
    }

    void theResultWaitsForTheLastQuestion()
    {
        QFETCH(QStringList, units);
        QFETCH(bool, slowly);
        QFETCH(QString, result);
        Window &w = *m_window;
        QList<cfgObject> chosen;
        for (const QString &name : units) {
            chosen.append(name == "Ввод" ? m_unit : w.host.addUnit(name));
            w.addTag(chosen.last(), {chosen.size(), tagTypeDouble});
        }
        // Refuses the RTU itself, by its name, so the unit "Отказ" gets no row at all while the
        // others are added.
        w.sql("CREATE TRIGGER no BEFORE INSERT ON IdentifiedObject WHEN NEW.name_ = 'Отказ'"
              " BEGIN SELECT RAISE(FAIL, 'no'); END");
        QVERIFY(w.open());
        // Ticks while each dialog is open, the result box included. A result that came too early
        // or twice would show up in the comparison below.
        w.user.duringEach([&] {
            w.tick();
            w.progressTick();
            if (slowly)
                letAMinutePass();
        });
        w.selectUnits(chosen);
        w.frame()->actAddToZex->trigger();
        w.tick();
        w.progressTick();
        // Skips the chooser and one question per unit. With two units that is mid(3), and exactly
        // one text has to remain.
        QCOMPARE(w.user.takeSeen().mid(1 + units.size()), QStringList{result});
    }

    void aUnitThatCannotBeNamedSpoilsTheSuccess()
    {
        Window &w = *m_window;
        cfgObject nameless = w.host.addUnit("");
        w.addTag(nameless, {1, tagTypeDouble});
        w.addTag(m_unit, {2, tagTypeDouble});
        QVERIFY(w.open());
        w.selectUnits({nameless, m_unit});
        // The host refuses to store the name that the user enters, so the nameless unit cannot be
        // added. The first reaction is for the chooser, the second for the prompt.
        w.host.refuse(standin::Call::CfgPropSetByName, "name");
        w.user.next(User::agree);
        w.user.next(enter("Новое"));
        w.frame()->actAddToZex->trigger();
        w.tick();
        QCOMPARE(w.user.takeSeen().last(), QString(kNotAllAdded));
    }

    void everyArrivalStartsTheMinuteAgain()
    {
        Window &w = *m_window;
        w.addRtu("r", "Ввод");
        for (int tagid = 1; tagid <= 3; ++tagid)
            w.addTag(m_unit, {tagid, tagTypeDouble});
        QVERIFY(w.open());
        // The block is not carried out, so that the test can let the signals come one by one.
        zexcontrol::supplyReply("SQL_UPDATE", 1);
        addRootFolder();
        for (int locId = 1; locId <= 3; ++locId) {
            // Three steps of 40 make 120, twice the minute. No warning comes only because each
            // signal that arrives starts the count anew, so that it never gets past 40.
            w->m_batch.timeBegAddTags -= 40;
            w.progressTick();
            w.addSignal(QString::number(locId), typeAnalog, locId, "Ток", "r");
            w.tick();
        }
        QCOMPARE(w.user.takeSeen(), QStringList{kAdded});
    }

    void aNewTagWithAnIdFromTheHostLinks()
    {
        Window &w = *m_window;
        w.addRtu("r", "Ввод");
        w.addSignal("d", typeDiscrete, 1, "Есть", "r");
        // The replacement is a plain function pointer and cannot capture anything, so the original
        // has to be static. The new tag gets the number of its siblings, itself included, as its
        // id: 1 for the first and 2 for the second.
        static const auto create = w.host.table()->CfgObjCreate;
        w.host.table()->CfgObjCreate = [](cfgObject parent, Kind kind, int n,
                                          const char *protocol) {
            cfgObject tag = create(parent, kind, n, protocol);
            host::setProperty(tag, "tagid", host::childCount(parent, kind));
            return tag;
        };
        QVERIFY(w.open());
        w.selectFamily(Kind::controlpass);
        w.frame()->actCreateTag->trigger();
        w.frame()->actCreateTag->trigger();
        // Only id 1 has a signal, so the second tag stays without a link until it is added below.
        QCOMPARE(hashLinkKyx.keys(), QList{1});

        cfgObject second = w.host.tags(m_unit).last();
        add({second});
        w.tick();
        QVERIFY(isTagLinked(second));
    }

    void noSignalGoesUnderAnRtuThatWasDeletedMeanwhile()
    {
        Window &w = *m_window;
        w.addRtu("r", "Ввод");
        w.addTag(m_unit, {0, tagTypeDouble});
        w.addTag(m_unit, {1, tagTypeDouble, "Ток"});
        QVERIFY(w.open());
        w.user.next(User::agree);
        // The RTU disappears while the notice about id 0 is open, after the question has been
        // agreed to. stored() joins the RTU's rows, so a signal under the deleted key would not be
        // listed; it has to stand under a new RTU.
        w.user.nextAfter([&] {
            w.remove("r");
            w.tick();
        });
        addRootFolder();
        QCOMPARE(stored(), QStringList{"Ввод/1 Analog Ток"});
    }

    void withoutATemplateNoRowOfTheSignalIsSent()
    {
        Window &w = *m_window;
        cfgObject tag = w.addTag(m_unit, {1, tagTypeDouble});
        // Without the table no row can be prepared for the class, and then the rows for the other
        // two tables must stay away as well. The 1 below is the RTU.
        w.sql("DROP TABLE Analog");
        QVERIFY(w.open());
        add({tag});
        QCOMPARE(w.count("Measurement"), 0);
        QCOMPARE(w.count("IdentifiedObject"), 1);
        QVERIFY(!AddRecMeasurement({"key", "name", "rtu", 2, tagTypeDefault}));
    }

    void theChooserShowsOnlyTheChosenUnits()
    {
        Window &w = *m_window;
        w.addRtu("r", "Другое");
        w.host.addUnit("В папке", {}, "Папка");
        w.addTag(m_unit, {1, tagTypeDouble});
        QVERIFY(w.open());
        // No real count is -1, so a dialog that never opened cannot pass for an empty one.
        int shownRows = -1;
        const auto look = [&](QDialog *dialog) {
            // pSelectTags is read while the chooser is open, and the dialog is rejected afterwards
            // so that nothing gets added.
            shownRows = Window::rows(pSelectTags->tV_tags).size();
            dialog->reject();
        };

        w.selectUnits({m_unit});
        w.user.next(look);
        QVERIFY(Window::drag(w.frame()->tV_units, w->tV_RTU, w->tV_RTU->currentIndex()));
        // The drop may leave the opening of the chooser to a posted event, which is delivered
        // here.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(shownRows, 5);

        // Without a selection the chooser still opens, but empty. The click afterwards picks the
        // device folder, which is refused with a message.
        w.frame()->tV_units->clearSelection();
        w.user.next(look);
        w.frame()->actAddToZex->trigger();
        QCOMPARE(shownRows, 0);

        Window::click(w.frame()->tV_units, w.frame()->proxyUnitsModel->index(0, 0));
        w.frame()->actAddToZex->trigger();
        QCOMPARE(w.user.takeSeen().last(),
                 QString("Папки устройств в данной форме в БД не добавляются"));
        QCOMPARE(w.count("IdentifiedObject"), 1);
    }

    // Needs no form, so cleanup() has no links to check.
    void progressMovesInWholeSteps()
    {
        QCOMPARE(addProgress(1, 1, 1), 10);
        QCOMPARE(addProgress(40, 30, 1), 6);
        QCOMPARE(addProgress(5, 3, 1), 9);
    }

    void deletesRecordsByKey()
    {
        Window &w = *m_window;
        w.addRtu("r", "Ввод");
        // Put between quotes as it stands, this key would turn the condition into KeyLink = 'a' OR
        // ''='', which holds for every row. That "b" remains shows that the key is taken as a mere
        // value.
        w.addSignal("a' OR ''='", typeAnalog, 1, "Уходит", "r");
        w.addSignal("b", typeAnalog, 2, "Остаётся", "r");
        QVERIFY(w.open());
        QVERIFY(!DelRecMeasurement("b", typeRTUFolder));
        QVERIFY(DelRecMeasurement("a' OR ''='", typeAnalog));
        QCOMPARE(stored(), QStringList{"Ввод/2 Analog Остаётся"});
        QVERIFY(DelRecMeasurement("r", typeRTU));
        // The RTU is deleted without its signal: "b" keeps one row in IdentifiedObject and one in
        // Analog, which makes 2.
        QCOMPARE(w.count("IdentifiedObject") + w.count("RemoteUnit") + w.count("Analog"), 2);
    }
};

QTEST_MAIN(AddingTest)
#include "tst_adding.moc"
