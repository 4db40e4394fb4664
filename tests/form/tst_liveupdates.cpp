/*
 * Checks how an open window follows changes that arrive from the database as notifications. A test
 * opens the window, changes rows through SQL or posts a notification directly, and calls tick,
 * which lets the window work off what is waiting. Afterwards it compares the host's tags, the
 * global signal lists, the current place in the views and the number of queries sent. Failures are
 * injected through zexcontrol, by error replies or timeouts, to show that unread changes stay due
 * and that a failed read deletes nothing. Cleanup requires consistent links and no message that
 * the test has not accounted for.
 */
#include "client/VumZexControl.h"
#include "form/PluginState.h"
#include "support/Window.h"
#include "telemetry/KeyCaches.h"
#include "telemetry/LinkRegistry.h"
#include "telemetry/NotificationGuard.h"
#include "telemetry/SignalLists.h"

#include <QMenu>
#include <QTest>

class LiveUpdatesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> m_window;
    cfgObject m_unit = nullptr;

    // Applies the script and gives the window one tick to follow it. A failing script ends only
    // this helper, not the calling test, as QVERIFY2 returns from the function it stands in.
    void change(const QString &script)
    {
        QVERIFY2(m_window->db.execute(script), qUtf8Printable(m_window->db.error()));
        m_window->tick();
    }

    /// The names of the current RTU and signal, each with a "!" when the actions do not mean it.
    QString place() const
    {
        const auto describe = [](const QTreeView *view, const TreeZexModel *model) {
            // The view's current row can move by itself when rows vanish, while ActIndex is what
            // the actions work on. Comparing the nodes shows whether both still mean the same
            // thing.
            const bool agree =
                nodeAt<myQNode>(view->currentIndex()) == nodeAt<myQNode>(model->ActIndex);
            return view->currentIndex().data().toString() + (agree ? "" : "!");
        };
        const Window &w = *m_window;
        return describe(w->tV_RTU, w->m_model_RTU) + '/'
               + describe(w->GetTVSignal(), w->GetModelSignal());
    }

    /// The number of queries that one tick sends.
    int queriesOfATick()
    {
        zexcontrol::recordPosts();
        // Discards what was recorded earlier, so that the count covers this tick alone.
        zexcontrol::takePosted();
        m_window->tick();
        return zexcontrol::takePosted().size();
    }

private slots:
    void init()
    {
        m_window = std::make_unique<Window>();
        Window &w = *m_window;
        w.addFolder("f1", "Север");
        w.addRtu("r1", "Ввод", "f1");
        w.addSignal("a1", typeAnalog, 11, "А", "r1");
        w.addSignal("a2", typeAnalog, 12, "Б", "r1");
        w.addSignal("a3", typeAnalog, 13, "В", "r1");
        w.addSignal("d1", typeDiscrete, 21, "Д", "r1");
        w.addRtu("r2", "Фидер", "f1");
        w.addSignal("b1", typeAnalog, 41, "М", "r2");
        // The unit has the name of r1, and the five signals above are the base for the counts of
        // LocIds in the tests.
        m_unit = w.host.addUnit("Ввод");
    }

    void cleanup()
    {
        const QString problem = m_window->linkProblem();
        // Messages are read before the window goes, and one that a test left unread makes it fail.
        const QStringList seen = m_window->user.takeSeen();
        m_window.reset();
        QCOMPARE(problem, QString());
        QCOMPARE(seen, QStringList());
    }

    void onlyTheKeyInTagsFollows_data()
    {
        QTest::addColumn<QString>("script");
        // The "mrid" of the linked tag, of one that waits for locId 50, and of a Boolean namesake.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char *name, const QString &script, const char *keys) {
            // Each change runs twice, once with the affected signal on screen and once with the
            // discrete tab shown, because the tags must come out the same either way.
            QTest::addRow("%s, on screen", name) << script << keys << "a1";
            QTest::addRow("%s, off screen", name) << script << keys << "d1";
        };
        const auto set = [](const QString &values, const QString &key = "a1") {
            return "UPDATE Measurement SET " + values + " WHERE KeyLink = '" + key + "';";
        };
        const QString identity = "UPDATE IdentifiedObject SET %1 WHERE KeyLink = 'a1';";
        const QString erase = "DELETE FROM %1 WHERE KeyLink = '%2';";
        // Two bars with nothing around them mean that all three tags end up without a key.
        row("deleted", erase.arg("Measurement", "a1"), "||");
        row("RTU deleted", erase.arg("RemoteUnit", "r1"), "||");
        row("left telemetry", set("MeasurementCategoryKey = NULL"), "||");
        // The linked tag keeps number 11 but loses its key, and the tag waiting for 50 receives
        // it.
        row("renumbered", set("locId = 50"), "|a1|");
        row("renumbered to 0", set("locId = 0"), "||");
        row("another renumbered", set("locId = 50", "b1"), "a1|b1|");
        row("moved", set("RemoteUnitKey = 'r2'"), "a1||");
        row("moved and renumbered", set("RemoteUnitKey = 'r2', locId = 50"), "|a1|");
        // The new RTU lies in a folder that doesn't exist, so the tree can't show it. The signal
        // still exists, and its tag keeps the key.
        row("moved out of sight",
            "INSERT INTO IdentifiedObject VALUES('r3', 'RemoteUnit', 'Скрытое');"
            "INSERT INTO RemoteUnit VALUES('r3', 1, 1, 'missing');"
                + set("RemoteUnitKey = 'r3'"),
            "a1||");
        row("deleted with its folder",
            erase.arg("RemoteUnitFolder", "f1") + erase.arg("Measurement", "a1"), "||");
        row("given equipment", set("PSRKey = 'e1'"), "a1||");
        row("renamed", identity.arg("name_ = 'Я'"), "a1||");
        // As a discrete signal a1 no longer suits the tag of type 3, so its key passes to the
        // Boolean tag with the same number.
        row("other class", identity.arg("ClassName = 'Discrete'"), "||a1");
        // Signal b1 takes number 11 in the same script that deletes a1, so the tag goes straight
        // to the successor.
        row("successor", set("locId = 11", "b1") + erase.arg("Measurement", "a1"), "b1||");
    }

    void onlyTheKeyInTagsFollows()
    {
        QFETCH(QString, script);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        Window &w = *m_window;
        cfgObject linked = w.addTag(m_unit, {11, tagTypeDouble, "тег", "a1"});
        cfgObject waiting = w.addTag(m_unit, {50, tagTypeDouble, "тег"});
        cfgObject boolean = w.addTag(m_unit, {11, tagTypeBoolean, "тег"});
        // Has number 11 as well but a key of its own, which none of the changes may overwrite.
        cfgObject stranger = w.addTag(m_unit, {11, tagTypeBlob, "тег", "свой"});
        QVERIFY(w.open());
        w.selectSignals({shown});
        change(script);
        QCOMPARE(w.tagState(stranger), QString("11|4|тег|свой"));
        // Number, type and caption are spelled out as they were at the start, so a change to
        // anything but the key fails the test.
        QCOMPARE(w.tagState(linked), "11|3|тег|" + keys.section('|', 0, 0));
        QCOMPARE(w.tagState(waiting), "50|3|тег|" + keys.section('|', 1, 1));
        QCOMPARE(w.tagState(boolean), "11|1|тег|" + keys.section('|', 2, 2));
    }

    void foldersTouchNeitherTagsNorThePlace_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("staysInSight");
        const QString erase = "DELETE FROM RemoteUnitFolder WHERE KeyLink = 'f1';";
        const QString refile =
            "UPDATE RemoteUnit SET RemoteUnitFolderKey = '%1' WHERE KeyLink = 'r1';";
        const QString nest = "UPDATE RemoteUnitFolder SET ParentKey = %2 WHERE KeyLink = '%1';";
        QTest::newRow("folder deleted") << erase << false;
        // f2 lies inside f1, so putting f1 into f2 closes a circle that no longer hangs from the
        // root.
        QTest::newRow("cycle") << nest.arg("f1", "'f2'") << false;
        QTest::newRow("RTU in a missing folder") << refile.arg("missing") << false;
        QTest::newRow("folder deleted, RTU refiled") << erase + refile.arg("f3") << true;
        // The first statement alone would make a circle, and the second resolves it by moving f2
        // to the root. Both are in place before the tick, so the end state counts and the RTU
        // stays visible.
        QTest::newRow("folders swapped") << nest.arg("f1", "'f2'") + nest.arg("f2", "NULL") << true;
    }

    void foldersTouchNeitherTagsNorThePlace()
    {
        QFETCH(QString, script);
        QFETCH(bool, staysInSight);
        Window &w = *m_window;
        w.addFolder("f2", "Внутри", "f1");
        w.addFolder("f3", "Юг");
        cfgObject tag = w.addTag(m_unit, {11, tagTypeDouble, "тег", "a1"});
        // Number 12 belongs to a2, but this tag carries a foreign key. If a folder change assigned
        // keys anew, the snapshot would show it.
        w.addTag(m_unit, {12, tagTypeDouble, "тег", "другой"});
        QVERIFY(w.open());
        w.selectSignals({"a1", "a2"});
        const QByteArray before = w.host.snapshot();

        change(script);
        QCOMPARE(w.host.snapshot(), before);
        // The link mark follows visibility: out of sight the tag counts as unlinked, though its
        // key in the host is untouched.
        QCOMPARE(isTagLinked(tag), staysInSight);
        if (staysInSight) {
            QCOMPARE(place(), QString("Ввод/Б"));
            // Both chosen signals must still be selected, not just the current one.
            QCOMPARE(w->tV_analog->selectionModel()->selectedIndexes().size(), 2);
        }

        // Once the folders are repaired the tag is linked again, but the view must not jump back
        // to where it was before the damage.
        const QString placeBefore = place();
        // Only a deleted folder has to be inserted again; where f1 still exists, the insert is
        // ignored.
        change("INSERT OR IGNORE INTO RemoteUnitFolder VALUES('f1', 'Север', NULL);"
               "UPDATE RemoteUnitFolder SET ParentKey = NULL;"
               "UPDATE RemoteUnit SET RemoteUnitFolderKey = 'f1'");
        QVERIFY(isTagLinked(tag));
        QCOMPARE(w.host.snapshot(), before);
        QCOMPARE(place(), placeBefore);
    }

    void namesakeComesAndGoesWithoutTouchingTags()
    {
        Window &w = *m_window;
        cfgObject tag = w.addTag(m_unit, {12, tagTypeDouble, "тег", "a2"});
        QVERIFY(w.open());
        for (const char *key : {"a0", "a9"}) { // one takes the locId over, one does not
            w.addSignal(key, typeAnalog, 12, "Тёзка", "r1");
            w.tick();
            // While two signals share number 12 the key must stay, whichever of them holds the
            // number.
            QCOMPARE(w.host.text(tag, "mrid"), QString("a2"));
            w.remove(key);
            w.tick();
            QCOMPARE(w.tagState(tag), QString("12|3|тег|a2"));
            QVERIFY(isTagLinked(tag));
        }
    }

    /// A successor with the same locId and name, written before its predecessor is deleted.
    void aTwinWaitsForItsPredecessor()
    {
        Window &w = *m_window;
        cfgObject tag = w.addTag(m_unit, {12, tagTypeDouble, "тег", "a2"});
        QVERIFY(w.open());
        w.addSignal("a9", typeAnalog, 12, "Б", "r1");
        w.tick();
        // As long as the predecessor exists the tag stays with it, even though number and name fit
        // both signals.
        QCOMPARE(w.tagState(tag), QString("12|3|тег|a2"));
        w.remove("a2");
        w.tick();
        QCOMPARE(w.tagState(tag), QString("12|3|тег|a9"));
    }

    void newSignalOnEquipmentLinksItsTagAndLeavesTheTab()
    {
        Window &w = *m_window;
        cfgObject tag = w.addTag(m_unit, {50, tagTypeBoolean, "тег"});
        QVERIFY(w.open());
        w.selectSignals({"a2"});
        w.addSignal("d2", typeDiscrete, 50, "Новый", "r1");
        change("INSERT INTO IdentifiedObject VALUES('e1', 'Breaker', 'Выключатель');"
               "UPDATE Measurement SET PSRKey = 'e1' WHERE KeyLink = 'd2';");
        QCOMPARE(w.tagState(tag), QString("50|1|тег|d2"));
        // The new signal is counted on the discrete tab while the analog tab stays in front with
        // the same signal current.
        QCOMPARE(w->tabWidget_sign->tabText(1), QString("Дискреты (2)"));
        QCOMPARE(place(), QString("Ввод/Б"));

        w.selectSignals({"d1"});
        // The changed signal belongs to r2 and is analog. The tree moves to its RTU, but the
        // discrete tab stays.
        change("UPDATE Measurement SET locId = 42 WHERE KeyLink = 'b1'");
        QCOMPARE(w->tV_RTU->currentIndex().data().toString(), QString("Фидер"));
        QCOMPARE(w->GetTVSignal(), w->tV_discrete);
        QCOMPARE(w->tabWidget_sign->currentIndex(), 1);
    }

    void lateRtuBringsTheSignalsThatALoadMissed()
    {
        Window &w = *m_window;
        cfgObject tag = w.addTag(m_unit, {50, tagTypeDouble, "тег"});
        // Its RTU does not exist yet, so the load leaves this signal out and the tag finds no
        // partner.
        w.addSignal("c1", typeAnalog, 50, "Ранний", "r3");
        QVERIFY(w.open());
        w.remove("r1");
        w.tick();
        w.addRtu("r1", "Возврат");
        w.addRtu("r3", "Поздний");
        w.tick();
        // Announcing r3 alone is enough: its signals are read along with it, and the waiting tag
        // gets its key.
        QCOMPARE(w.tagState(tag), QString("50|3|тег|c1"));
        // Signal 11 went away with r1 and came back with it, and has to show the RTU's new name.
        QCOMPARE(FindLocId(11).value().rtuName, QString("Возврат"));
    }

    void neighbourTakesThePlaceOfWhatIsDeleted()
    {
        Window &w = *m_window;
        w.addTag(m_unit, {13, tagTypeDouble, "тег", "a3"});
        // Number 0 leaves this tag ready for linking, so in the steps below the link action
        // depends on the signal side alone.
        cfgObject free = w.addTag(m_unit, {0, tagTypeDouble, "свободный"});
        QVERIFY(w.open());
        w.selectTags({free});
        w.selectSignals({"a3"});
        QCOMPARE(ConditionsLink, condTagReady | condSignalReady | condSignalLinked);

        // Each entry gives the deleted key, the place expected next, the status text and the
        // signal's conditions. Deleting a1 leaves the chosen a3 alone. Deleting a3 moves the view
        // to a neighbour marked "!", which no action may use, so the conditions drop to 0 and the
        // status names the RTU. Later deletions pass from the signals to the next RTU, then to the
        // folder, and end with an empty tree.
        const std::tuple<const char *, QString, QString, int> deletions[] = {
            {"a1", "Ввод/В", "В", condSignalReady | condSignalLinked},
            {"a3", "Ввод/Б!", "Ввод", 0},
            {"a2", "Ввод/", "Ввод", 0},
            {"r1", "Фидер/", "Фидер", 0},
            {"r2", "Север/", "Север", 0},
            {"f1", "/", "", 0},
        };
        for (const auto &[key, expected, status, conditions] : deletions) {
            w.remove(key);
            w.tick();
            QCOMPARE(place(), expected);
            QCOMPARE(w->m_lblMessage->text(), status);
            // The highlighted row and the current row must agree, or the user would see one thing
            // and act on another.
            QCOMPARE(w->tV_RTU->selectionModel()->selectedIndexes().value(0),
                     w->tV_RTU->currentIndex());
            QCOMPARE(ConditionsLink, condTagReady | conditions);
            QCOMPARE(w->actLink->isEnabled(), conditions != 0);
        }
    }

    void noOtherSignalIsArmedUntilTheUserChoosesOne_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("tab"); // the one shown when the change arrives
        const std::pair<const char *, QString> changes[] = {
            {"moved", "UPDATE Measurement SET RemoteUnitKey = 'r2'"},
            {"deleted", "DELETE FROM Measurement"},
            {"left telemetry", "UPDATE Measurement SET MeasurementCategoryKey = NULL"},
            {"other class", "UPDATE IdentifiedObject SET ClassName = 'Discrete'"}};
        for (const auto &[name, script] : changes) {
            // With tab 1 in front the change hits a signal that isn't on screen, and the result
            // must be the same.
            for (const int tab : {0, 1})
                QTest::addRow("%s, tab %d", name, tab) << script + " WHERE KeyLink = 'a2'" << tab;
        }
    }

    void noOtherSignalIsArmedUntilTheUserChoosesOne()
    {
        QFETCH(QString, script);
        QFETCH(int, tab);
        Window &w = *m_window;
        // Gives a1 a link, so that the unlink action would be available if a1 were wrongly taken
        // as chosen.
        w.addTag(m_unit, {11, tagTypeDouble, "тег", "a1"}, TCfgObjectType::pass);
        cfgObject tag = w.addTag(m_unit, {0, tagTypeDouble});
        QVERIFY(w.open());
        w.selectTags({tag});
        w.selectSignals({"a2"});
        w->tabWidget_sign->setCurrentIndex(tab);
        change(script);

        // None of these steps picks a signal: showing the analog tab, clicking a tag, clicking the
        // current RTU, dragging from the signal view, and the arrival of a new signal. After each
        // one a1 is current in the view but must stay marked as not chosen.
        const std::function<void()> noChoices[] = {
            [&] { w->tabWidget_sign->setCurrentIndex(0); },
            [&] { Window::click(w.frame()->tV_tags, w.tagRow(tag)); },
            [&] { Window::click(w->tV_RTU, w->tV_RTU->currentIndex()); },
            [&] { Window::drag(w->tV_analog, w.frame()->tV_tags, w.tagRow(tag)); },
            [&] { w.addSignal("a4", typeAnalog, 14, "Г", "r1"); }};
        for (const auto &step : noChoices) {
            step();
            w.tick();
            QCOMPARE(place(), QString("Ввод/А!"));
            QVERIFY(!w->actLink->isEnabled() && !w->actDelLinkSign->isEnabled());
            // The label must not go on naming the signal that is gone.
            QVERIFY(w->m_lblMessage->text() != "Б");
        }
        // A click on the row itself is a choice and makes both actions available.
        Window::click(w->tV_analog, w.signalRow("a1"));
        QVERIFY(w->actLink->isEnabled() && w->actDelLinkSign->isEnabled());
    }

    void anArrivingSignalIsNotChosen()
    {
        Window &w = *m_window;
        cfgObject tag = w.addTag(m_unit, {0, tagTypeDouble});
        QVERIFY(w.open());
        w.selectTags({tag});
        w.selectSignals({"a2"});
        // The first arrival brings the view to the other RTU, and the second comes while that RTU
        // is already shown. Neither may make the link action available.
        for (const int locId : {42, 43}) {
            w.addSignal(QString::number(locId), typeAnalog, locId, "Новый", "r2");
            w.tick();
            QVERIFY(place().startsWith("Фидер/"));
            QVERIFY(!w->actLink->isEnabled());
        }
    }

    void lostSessionIsReportedOnce()
    {
        Window &w = *m_window;
        QVERIFY(w.open());
        change("UPDATE Server SET up = 0");
        // Another tick runs while the report is open and must not open a second one; the two ticks
        // after it must stay silent as well.
        w.user.nextAfter([&] { w.tick(); });
        w.tick();
        w.tick();
        QCOMPARE(w.user.takeSeen(),
                 QStringList{"Связь с сервером нарушена Войдите в конфигуратор Zex заново."});
        QCOMPARE(w->m_lblSession->text(), QString("Связь с сервером нарушена"));
        QVERIFY(w->m_lblSession->font().bold());
        QVERIFY(!w.frame()->actAddToZex->isEnabled());

        // Hiding the window and opening it again with the server up restores the session, and the
        // deletion that follows shows that changes arrive again.
        w->hide();
        w.sql("UPDATE Server SET up = 1");
        QVERIFY(w.open());
        w.remove("a1");
        w.tick();
        QCOMPARE(w->m_lblSession->text(), QString("Связь с сервером установлена"));
        QVERIFY(!w->m_lblSession->font().bold());
        QVERIFY(w.frame()->actAddToZex->isEnabled());
        QVERIFY(!LocIds.contains(11));
    }

    void floodWaitsForTheNextTick()
    {
        Window &w = *m_window;
        QVERIFY(w.open());
        // Counting starts at 1, so 20 × 256 - 1 = 5119 unrelated notifications are waiting. The
        // first deletion is number 5120 and is still handled in this tick, while the second has to
        // wait for the next.
        for (int i = 1; i < 20 * 256; ++i)
            zexcontrol::notify(kNotificationKind, EVN_NCI_ROWUPD, "TBL=Equipment,REC=e1");
        change("DELETE FROM Measurement WHERE KeyLink = 'a1';"
               "DELETE FROM Measurement WHERE KeyLink = 'a2';");
        QVERIFY(!LocIds.contains(11));
        QVERIFY(LocIds.contains(12));
        w.tick();
        QVERIFY(!LocIds.contains(12));
    }

    void reloadStartsAtTheTopAndMarksTags()
    {
        Window &w = *m_window;
        cfgObject tag = w.addTag(m_unit, {50, tagTypeDouble, "тег"});
        QVERIFY(w.open());
        w.selectTags({tag});
        // The bulk fill writes the signal without telling the window, so only a full load can find
        // it.
        QVERIFY(w.db.bulkFill([&] {
            w.addSignal("b2", typeAnalog, 50, "Молча", "r2");
            return true;
        }));
        // A reload notice for a table that the window doesn't use must not cause a load, so the
        // tag remains unlinked.
        change("INSERT INTO ChangeLog(code, tbl) VALUES(608, 'Users')");
        QVERIFY(!isTagLinked(tag));

        w.addSignal("b3", typeAnalog, 51, "Вслух", "r2");
        w.announceReload();
        w.tick();
        QVERIFY(isTagLinked(tag));
        // Five signals from init, the silent one and the announced one make 7. The place returns
        // to the top folder, because a reload doesn't keep the selection.
        QCOMPARE(LocIds.size(), 7);
        QCOMPARE(place(), QString("Север/"));
    }

    void failedReloadIsShownAndTriedAgainByTheNextCall()
    {
        Window &w = *m_window;
        cfgObject tag = w.addTag(m_unit, {11, tagTypeDouble, "тег", "a1"});
        QVERIFY(w.open());
        w.selectSignals({"a1"});
        // The load's query gets an error in reply, so the reload fails after it was announced.
        zexcontrol::supplyReply("SQL_REQUEST", -1);
        w.announceReload();
        w.tick();
        w.addSignal("b2", typeAnalog, 50, "Следом", "r2");
        // A later single change must not be added to the emptied lists, nor replace the error
        // text; opening the window again brings the complete load.
        w.tick();
        QCOMPARE(w->m_lblMessage->text(), QString(" Error Load 1024"));
        QCOMPARE(Window::rows(w->tV_RTU) + Window::rows(w->GetTVSignal()), QStringList());
        QCOMPARE(w.linkProblem(), QString());

        w->hide();
        QVERIFY(w.open());
        QCOMPARE(LocIds.size(), 6);
        // The tag has kept number, caption and key through the failed reload, and the next load
        // finds its signal again.
        QVERIFY(isTagLinked(tag));
        QCOMPARE(w.tagState(tag), QString("11|3|тег|a1"));
    }

    void messagesWaitWhileHiddenOrGuarded()
    {
        Window &w = *m_window;
        cfgObject doomed = w.addTag(m_unit, {11, tagTypeDouble, "тег", "a1"});
        cfgObject kept = w.addTag(m_unit, {12, tagTypeDouble, "тег", "a2"});
        QVERIFY(w.open());
        w.remove("a1");
        w.remove("a2");
        {
            // While the guard lives, a tick must leave the two deletions waiting.
            const NotificationGuard guard;
            w.tick();
        }
        w->hide();
        // The tag goes away in the host while the deletion of its signal is still waiting, so
        // handling that deletion later must not depend on the tag.
        w.host.remove(doomed);
        w.tick();
        // Neither the guarded tick nor the one with the window hidden has changed the lists.
        QCOMPARE(LocIds.size(), 5);

        QVERIFY(w.open());
        w.tick();
        QCOMPARE(LocIds.size(), 3);
        // With the window open again both signals are gone, and the surviving tag has lost its key
        // but not its number.
        QCOMPARE(w.tagState(kept), QString("12|3|тег|"));
    }

    void anOpenMenuKeepsItsRow()
    {
        Window &w = *m_window;
        QVERIFY(w.open());
        w.selectRtus({"r1"});
        w->menuRTU->popup({});
        w.addSignal("b2", typeAnalog, 42, "Н", "r2");
        w.tick();
        // An arriving signal would move the view to r2. With the menu open the row it belongs to
        // must stay, so the change waits until the menu is closed.
        QCOMPARE(place(), QString("Ввод/"));
        w->menuRTU->close();
        w.tick();
        QVERIFY(LocIds.contains(42));
    }

    void manyChangedTablesCostOneReload()
    {
        Window &w = *m_window;
        QVERIFY(w.open());
        w.host.clearLog();
        w.announceReload();
        w.announceReload();
        w.tick();
        // Two notices before the same tick are answered by a single load, counted by its message
        // in the host's log.
        QCOMPARE(w.host.logTexts().count("Информация из БД получена!"), 1);
    }

    void rowsAroundAChangedTableLeaveTheKeys_data()
    {
        QTest::addColumn<QString>("secondTable"); // of a second 608 behind the last row
        QTest::newRow("one changed table") << QString();
        QTest::newRow("two changed tables") << "IdentifiedObject";
    }

    void rowsAroundAChangedTableLeaveTheKeys()
    {
        QFETCH(QString, secondTable);
        Window &w = *m_window;
        cfgObject first = w.addTag(m_unit, {11, tagTypeDouble, "тег", "a1"});
        cfgObject second = w.addTag(m_unit, {12, tagTypeDouble, "тег", "a2"});
        cfgObject waiting = w.addTag(m_unit, {50, tagTypeDouble, "тег"});
        QVERIFY(w.open());
        w.sql("UPDATE IdentifiedObject SET name_ = 'До' WHERE KeyLink = 'a1'");
        // Renumbers without notifications, so the reload meets 111 and 112 where the tags still
        // expect 11 and 12.
        QVERIFY(w.db.bulkFill(
            [&] { return w.db.execute("UPDATE Measurement SET locId = locId + 100"); }));
        // Only a row that is applied ahead of the reload gives the waiting tag the new key.
        w.addSignal("n1", typeAnalog, 50, "Новый", "r1");
        w.announceReload();
        w.sql("UPDATE IdentifiedObject SET name_ = 'После' WHERE KeyLink = 'a2'");
        if (!secondTable.isEmpty())
            w.sql("INSERT INTO ChangeLog(code, tbl) VALUES(608, ?)", {secondTable});
        w.tick();
        // The first two tags keep their keys although their numbers have no signal any more: a
        // reload marks links but doesn't rewrite keys.
        QCOMPARE(w.tagState(first) + ',' + w.tagState(second) + ',' + w.tagState(waiting),
                 QString("11|3|тег|a1,12|3|тег|a2,50|3|тег|n1"));
        // Both names are current, so the row before the reload notice and the row after it have
        // each arrived.
        QCOMPARE(FindLocId(111).value().name + FindLocId(112).value().name, QString("ДоПосле"));
    }

    void changesDuringTheLoadAreSubscribedTo()
    {
        zexcontrol::recordPosts();
        QVERIFY(m_window->open());
        // The subscription is the first thing sent, ahead of the queries that load the data. A
        // change made during the load is then announced instead of lost.
        QCOMPARE(zexcontrol::takePosted().first().name, QByteArray("SUB_EVENT"));
    }

    void aFailedReadStaysDue_data()
    {
        QTest::addColumn<QString>("script");
        // The number of queries that succeed in the first tick before one times out.
        QTest::addColumn<int>("goodQueries");
        QTest::addColumn<int>("locId"); // comes or goes
        const QString set = "UPDATE Measurement SET %1 WHERE KeyLink = 'a1'";
        QTest::newRow("renumbered") << set.arg("locId = 77") << 0 << 77;
        QTest::newRow("deleted") << "DELETE FROM Measurement WHERE KeyLink = 'a1'" << 0 << 11;
        QTest::newRow("RTU cleared") << set.arg("RemoteUnitKey = NULL") << 1 << 11;
        QTest::newRow("signals of a late RTU")
            << "INSERT INTO RemoteUnit VALUES('r3', 1, 1, NULL);"
               "INSERT INTO IdentifiedObject VALUES('r3', 'RemoteUnit', 'Поздний')"
            << 1 << 50;
    }

    void aFailedReadStaysDue()
    {
        QFETCH(QString, script);
        QFETCH(int, goodQueries);
        QFETCH(int, locId);
        Window &w = *m_window;
        w.addSignal("c1", typeAnalog, 50, "Ранний", "r3");
        QVERIFY(w.open());
        const bool wasListed = LocIds.contains(locId);
        QVERIFY(w.db.execute(script));
        // The first tick fails after its good queries, and the next two fail at their first query.
        // Reading therefore has to resume with what is still due, and the lists must not show a
        // half-applied change.
        for (const int failing : {goodQueries + 1, 1, 1}) {
            w.host.clearLog();
            zexcontrol::failCall("ZEXCliWaitResult", zexcontrol::Fault::TimeOut, failing);
            w.tick();
            QCOMPARE(LocIds.contains(locId), wasListed);
            // Each failing tick reports itself once in the log.
            QCOMPARE(w.host.logTexts().filter("Не удалось прочитать").size(), 1);
        }
        w.tick();
        QCOMPARE(LocIds.contains(locId), !wasListed);
        // After the successful tick nothing is left to read.
        QCOMPARE(queriesOfATick(), 0);
    }

    void aSilentServerCostsOneQueryATick()
    {
        Window &w = *m_window;
        QVERIFY(w.open());
        const auto renumberUnanswered = [&] {
            w.sql("UPDATE Measurement SET locId = locId + 100");
            zexcontrol::failCall("ZEXCliWaitResult", zexcontrol::Fault::TimeOut);
            return queriesOfATick();
        };
        // All five signals change each time, but after the first query times out the tick must
        // stop instead of waiting for the other four.
        for (int tick = 0; tick < 3; ++tick)
            QCOMPARE(renumberUnanswered(), 1);
        // The rows from three rounds are due once each, which makes five queries. The numbers have
        // grown by 3 × 100, so 11 became 311 and 41 became 341.
        QCOMPARE(queriesOfATick(), LocIds.size());
        QVERIFY(LocIds.contains(311) && LocIds.contains(341));

        renumberUnanswered();
        // The load reads everything afresh and so settles the rows that were due: 411 is present
        // and the next tick sends no query.
        w.announceReload();
        w.tick();
        QVERIFY(LocIds.contains(411));
        QCOMPARE(queriesOfATick(), 0);
    }

    void aBigRtuCostsNoMoreQueries_data()
    {
        QTest::addColumn<bool>("rtuIsKnown");
        QTest::newRow("with its signals") << false;
        QTest::newRow("a tick before them") << true;
    }

    void aBigRtuCostsNoMoreQueries()
    {
        QFETCH(bool, rtuIsKnown);
        Window &w = *m_window;
        QVERIFY(w.open());
        w.dropModelTesters();
        const auto queriesFor = [&](int size) {
            // The size also serves as the RTU's key and as its first number. The ranges 2000 to
            // 3999 and 100 to 199 neither overlap nor touch the numbers from init.
            const QString rtu = QString::number(size);
            w.addRtu(rtu, rtu);
            // In this variant the RTU is already listed when its signals arrive; otherwise both
            // come in the same tick.
            if (rtuIsKnown)
                w.tick();
            w.db.transaction([&] {
                for (int locId = size; locId < 2 * size; ++locId)
                    w.addSignal('s' + QString::number(locId), typeAnalog, locId, "Ток", rtu);
                return true;
            });
            // Two ticks are added up, so work put off to the second one is counted too.
            return queriesOfATick() + queriesOfATick();
        };
        QCOMPARE(queriesFor(2000), queriesFor(100));
        // Five signals from init and 2000 + 100 new ones, so a low query count can't come from
        // signals left out.
        QCOMPARE(LocIds.size(), 2105);
    }

    void failedReadRemovesNothing()
    {
        Window &w = *m_window;
        QVERIFY(w.open());
        const QStringList tree = Window::rows(w->tV_RTU);
        for (const char *text : {"TBL=Measurement,REC=a1", "TBL=IdentifiedObject,REC=a1",
                                 "TBL=RemoteUnit,REC=r1", "TBL=RemoteUnitFolder,REC=f1"}) {
            zexcontrol::notify(kNotificationKind, EVN_NCI_ROWUPD, text);
            // An error reply is not an empty result. Treating it as one would remove a row that
            // still exists.
            zexcontrol::supplyReply("SQL_REQUEST", -1);
            w.tick();
            QCOMPARE(Window::rows(w->tV_RTU), tree);
            // LocIds and QStrNames run in parallel, so the name is looked up at the index of
            // number 11.
            QCOMPARE(QStrNames.value(LocIds.indexOf(11)), QString("А"));
        }
    }

    void notificationText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("literal"); // ends the query; null when there is none
        // The expected literal is null where no query may be sent. The defaults are the kind and
        // event that the window reacts to, and the last two rows each change one of them.
        const auto row = [](const char *name, const QByteArray &text, const QByteArray &literal,
                            int kind = kNotificationKind, int code = EVN_NCI_ROWUPD) {
            QTest::newRow(name) << kind << code << text << literal;
        };
        const QByteArray longKey(4000, 'k');
        row("key first", "REC=a1,TBL=Analog", "a1");
        row("further part", "TBL=analog,REC=a1,X=1", "a1");
        // Each quote in the key is doubled inside the SQL literal, and "%n" passes through
        // unchanged.
        row("quotes", "TBL=Analog,REC=x' OR '%n'='%n", "x'' OR ''%n''=''%n");
        row("long key", "TBL=Analog,REC=" + longKey, longKey);
        // A key of 4000 characters is used whole, but a table name of that length matches nothing
        // and sends no query.
        row("long table", "REC=a1,TBL=Analog" + longKey, {});
        row("no key", "TBL=Analog", {});
        row("empty key", "TBL=Analog,REC=", {});
        row("no table", "REC=a1", {});
        row("no text", {}, {});
        row("other kind", "TBL=Analog,REC=a1", {}, kNotificationKind - 1);
        row("other event", "TBL=Analog,REC=a1", {}, kNotificationKind, 604);
    }

    void notificationText()
    {
        QFETCH(int, kind);
        QFETCH(int, code);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, literal);
        QVERIFY(m_window->open());
        zexcontrol::recordPosts();
        zexcontrol::notify(kind, code, text);
        m_window->tick();

        const QVector<zexcontrol::Posted> queries = zexcontrol::takePosted();
        // The test is for null, not for empty, since only a null literal stands for "no query".
        QCOMPARE(queries.isEmpty(), literal.isNull());
        for (const zexcontrol::Posted &query : queries)
            QVERIFY2(query.fields.first().endsWith("KeyLink = '" + literal + "';"),
                     query.fields.first());
        // Whatever the text said, the five signals are still listed, because the database itself
        // hasn't changed.
        QCOMPARE(LocIds.size(), 5);
    }
};

QTEST_MAIN(LiveUpdatesTest)
#include "tst_liveupdates.moc"
