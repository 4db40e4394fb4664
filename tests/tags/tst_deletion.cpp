#include "form/FrmInfo.h"
#include "support/Window.h"
#include "tags/UnitIndex.h"

#include <QTest>

using Kind = TCfgObjectType;

// The host aborts on a deleted handle, so whatever keeps one ends the test.
class DeletionTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> m_window;

    /// One letter for each question, y or n.
    void answer(const QString &answers)
    {
        // Any letter other than y counts as a refusal, and an empty string queues nothing.
        for (const QChar answer : answers)
            m_window->user.next(answer == 'y' ? User::agree : User::decline);
    }

private slots:
    void init()
    {
        m_window = std::make_unique<Window>();
        m_window->addRtu("r1", "Ввод");
        for (int locId = 1; locId <= 5; ++locId)
            m_window->addSignal(QString::number(locId), typeDiscrete, locId, "Сигнал", "r1");
    }

    // The link check needs the live window, so its result is taken first. The comparison comes
    // last because a failing QCOMPARE returns at once and would leave the window standing for the
    // next test.
    void cleanup()
    {
        const QString problem = m_window->linkProblem();
        m_window.reset();
        QCOMPARE(problem, QString());
    }

    // The selection lists rows in the order they are passed to the window. The survivors are in
    // QMap key order, capitals before small letters, and "-" as the current object means one that
    // is not in the tree below.
    void deletesTagRows_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("current");
        // R(a F(b c G(d)) E e): capitals are folders.
        QTest::newRow("a tag") << "a"
                               << ""
                               << "EFGRbcde"
                               << "F";
        QTest::newRow("a deep tag alone") << "d"
                                          << ""
                                          << "EFGRabce"
                                          << "-";
        QTest::newRow("an empty folder") << "E"
                                         << ""
                                         << "FGRabcde"
                                         << "F";
        // One question covers the whole folder: b, c, G and d go with F, which leaves E, R, a and
        // e.
        QTest::newRow("a folder") << "F"
                                  << "y"
                                  << "ERae"
                                  << "a";
        QTest::newRow("a spared folder") << "F"
                                         << "n"
                                         << "EFGRabcde"
                                         << "F";
        QTest::newRow("the root is only emptied") << "aR"
                                                  << "y"
                                                  << "R"
                                                  << "R";
        // Declining stops the whole deletion here: a is selected as well, yet it survives together
        // with the root.
        QTest::newRow("a spared root") << "Ra"
                                       << "n"
                                       << "EFGRabcde"
                                       << "a";
        // Row b is inside F and goes with it, so selecting both still brings a single question,
        // while e is deleted as a row of its own.
        QTest::newRow("a folder and its row") << "Fbe"
                                              << "y"
                                              << "ERa"
                                              << "E";
        // Declining F also protects b, although b is selected itself; only a, which lies outside
        // F, is deleted.
        QTest::newRow("a spared folder keeps its row") << "aFb"
                                                       << "n"
                                                       << "EFGRbcde"
                                                       << "b";
        // Alone, d can be deleted, but in a selection with e and b it stays and only those two go.
        QTest::newRow("a deep row of several stays") << "deb"
                                                     << ""
                                                     << "EFGRacd"
                                                     << "c";
        // G takes d with it without a question, unlike F when it is selected.
        QTest::newRow("a sub-folder of several") << "Gab"
                                                 << ""
                                                 << "EFRce"
                                                 << "c";
    }

    void deletesTagRows()
    {
        QFETCH(QString, selection);
        QFETCH(QString, answers);
        Window &w = *m_window;
        QMap<QChar, cfgObject> objects{{'R', w.host.rootFolder(w.host.addUnit("Ввод"))}};
        // Each pair is parent then child, and a parent must come before its children, since the
        // lookup below would otherwise insert a null handle. "FG" therefore precedes "Gd".
        for (const QString entry : {"Ra", "RF", "Fb", "Fc", "FG", "Gd", "RE", "Re"}) {
            cfgObject parent = objects[entry[0]];
            const QChar name = entry[1];
            // Tag ids follow the alphabet, so d gets 'd' - 'a' + 1 = 4, matching the signal with
            // locId 4. Only c has type 0 instead of 1.
            objects[name] =
                name.isUpper()
                    ? w.host.addFolder(parent, name)
                    : w.host.addTag(parent, {name.unicode() - 'a' + 1, name == 'c' ? 0 : 1, name});
        }
        // Has the same id and type as tag a but belongs to another unit, so a deletion that went
        // by key alone would mix the two up.
        w.addTag(w.host.addUnit("Другое"), {1, tagTypeBoolean, "namesake"});
        QVERIFY(w.open());
        QList<cfgObject> selected;
        for (const QChar name : selection)
            selected.append(objects[name]);
        w.selectTags(selected);

        answer(answers);
        w.frame()->actDelCfgOb->trigger();
        QString left;
        for (const QChar name : objects.keys()) {
            // A row must exist exactly when its object is alive: neither a stale row nor a missing
            // one passes.
            QCOMPARE(w.tagRow(objects[name]).isValid(), w.host.isAlive(objects[name]));
            if (w.host.isAlive(objects[name]))
                left += name;
        }
        QTEST(left, "left");
        // As many questions must have been shown as replies were queued, so an extra or a skipped
        // question fails even if the right rows are left.
        QCOMPARE(w.user.takeSeen().size(), answers.size());
        // Reverse lookup from handle to letter, with '-' when the property view shows no object of
        // this tree.
        QTEST(QString(objects.key(w.frame()->m_model_prop->object(), '-')), "current");
        QCOMPARE(w.frame()->actDelCfgOb->isEnabled(), w.frame()->tV_tags->currentIndex().isValid());
        QCOMPARE(QModelIndex(w.frame()->m_model_tags->ActIndex),
                 w.frame()->tV_tags->currentIndex());
    }

    void asksForEachUnit()
    {
        Window &w = *m_window;
        QList<cfgObject> units;
        for (const char *name : {"a", "b", "c", "d"}) {
            // The literal "%1" must come out unchanged in the question, which fails if the text is
            // put through a second round of placeholder substitution.
            units.append(w.host.addUnit(name, "%1"));
            for (const Kind family : kFamilies) {
                cfgObject folder = w.host.addFolder(w.host.rootFolder(units.last(), family), "F");
                w.host.addTag(folder, {1, tagTypeBoolean});
                w.host.addTag(folder, {77, tagTypeBoolean});
            }
        }
        QVERIFY(w.open());
        QTreeView *view = w.frame()->tV_units;
        Window::click(view, w.unitRow(units[0]));
        Window::click(view, w.unitRow(units[2]), Qt::ShiftModifier);

        // The Shift click selects a, b and c. The replies delete a and c and spare b, so b and the
        // unselected d remain.
        answer("yny");
        QVERIFY(Window::choose(view, w.frame()->actDelCfgOb));
        QCOMPARE(w.user.takeSeen(),
                 (QStringList{"Удалить устройство a, %1?", "Удалить устройство b, %1?",
                              "Удалить устройство c, %1?"}));
        QCOMPARE(w.host.units(), (QList{units[1], units[3]}));
        // Two tags in each of four families make 8 per unit, so the two remaining units hold 16.
        QCOMPARE(w.host.tags(w.host.direction()).size(), 16);
        QCOMPARE(UnitsKyxList->count(), 2);
        QCOMPARE(w.frame()->m_model_tags->shownUnit(), units[3]);
        QCOMPARE(w.linkProblem(), QString());

        // A typed letter moves the current row, and that row's unit is the one that goes.
        QTest::keyClick(view, Qt::Key_B);
        w.frame()->actDelCfgOb->trigger();
        // Unit d was on show before the key press, so its 8 tags prove that b was deleted instead.
        QCOMPARE(w.host.tags(units[3]).size(), 8);

        // With the last unit gone, the selected number, its text field and both tag views must be
        // reset.
        w.frame()->actDelCfgOb->trigger();
        QCOMPARE(w.host.units().size() + UnitsKyxList->count(), 0);
        QCOMPARE(w.frame()->SelUnit, -1);
        QCOMPARE(w.frame()->le_SelUnit->text(), QString());
        QCOMPARE(Window::rows(w.frame()->tV_tags) + Window::rows(w.frame()->tV_propTag),
                 QStringList());
    }

    void refusesWhatIsNoUnit()
    {
        Window &w = *m_window;
        w.host.addUnit("grouped", {}, "Directory");
        cfgObject unit = w.host.addUnit("plain");
        QVERIFY(w.open());
        const QByteArray before = w.host.snapshot();
        QTreeView *view = w.frame()->tV_units;
        const QModelIndex directory = view->model()->index(0, 0);

        // Four attempts give three messages. The last two are made with the directory alone and
        // with the directory plus a unit, so the first two, with the focus in the text field and
        // with the unit deselected, share one message.
        Window::click(view, w.unitRow(unit));
        w.frame()->le_SelUnit->setFocus();
        w.frame()->actDelCfgOb->trigger();
        Window::click(view, w.unitRow(unit), Qt::ControlModifier);
        w.frame()->actDelCfgOb->trigger();
        Window::click(view, directory);
        w.frame()->actDelCfgOb->trigger();
        Window::click(view, w.unitRow(unit), Qt::ControlModifier);
        w.frame()->actDelCfgOb->trigger();
        QCOMPARE(
            w.user.takeSeen(),
            (QStringList{"Нет выбранного объекта.", "Папки устройств в данной форме не удаляются",
                         "Группа устройств с папками в данной форме не удаляются"}));
        QCOMPARE(w.host.snapshot(), before);
    }

    void refusesWhatTheHostCannotList()
    {
        Window &w = *m_window;
        cfgObject unit = w.host.addUnit("a");
        cfgObject folder = w.host.addFolder(w.host.rootFolder(unit, Kind::pass), "F");
        w.host.addTag(folder, {1, tagTypeBoolean});
        QVERIFY(w.open());
        const QByteArray before = w.host.snapshot();
        const QString refusal = "Не удалось получить список тегов. Удаления не будет";

        w.selectUnits({unit});
        // Set after the selection, so that the one failure hits the listing made by the deletion
        // and not one made while selecting.
        w.host.refuseOnce(standin::Call::CfgObjList);
        w.frame()->actDelCfgOb->trigger();
        QCOMPARE(w.user.takeSeen().last(), refusal);

        // The listing fails while the tree is built, so the folder looks empty.
        static const auto list = w.host.table()->CfgObjList;
        // Static, because a lambda converts to a plain function pointer only without captures, and
        // it can still use static variables.
        static cfgObject unlistable = folder;
        w.host.table()->CfgObjList = [](cfgObject o, Kind kind, cfgObject *out, int n) {
            return o == unlistable ? 0 : list(o, kind, out, n);
        };
        w.selectTags({folder});
        // Listing works again before the trigger, so the refusal must come although the folder can
        // now be read; otherwise the unseen tag would go without a warning.
        w.host.table()->CfgObjList = list;
        w.frame()->actDelCfgOb->trigger();
        QCOMPARE(w.user.takeSeen(), QStringList{refusal});
        QCOMPARE(w.host.snapshot(), before);
    }

    void nothingKeepsADeletedTag_data()
    {
        QTest::addColumn<bool>("withUnit");
        QTest::newRow("tag") << false;
        QTest::newRow("unit") << true;
    }

    // Gives a tag several holders at once: links in both directions, search results, the list of
    // unlinked tags and an open editor with uncommitted text. Ids 77 to 79 match none of the five
    // signals, so the three tags start out unlinked.
    void nothingKeepsADeletedTag()
    {
        QFETCH(bool, withUnit);
        Window &w = *m_window;
        cfgObject unit = w.host.addUnit("a");
        cfgObject tag = w.addTag(unit, {77, 0, "doomed"});
        w.addTag(unit, {78, 0, "doomed too"});
        cfgObject other = w.addTag(w.host.addUnit("b"), {79, 0, "stays"});
        w.host.addLink(tag, other);
        w.host.addLink(other, tag);
        QVERIFY(w.open());
        w.selectTags({tag});
        w->lE_find->setEditText("doomed");
        w->actFind->trigger();
        QVERIFY(w->actFindNext->isEnabled());
        w->actListNoLink->trigger();
        // Unlike an ordinary one, this editor stays open when the focus moves on.
        QTreeView *properties = w.frame()->tV_propTag;
        properties->openPersistentEditor(Window::propertyCell(properties, "caption"));
        properties->findChild<QLineEdit *>()->setText("typed");
        (withUnit ? w.frame()->tV_units : w.frame()->tV_tags)->setFocus();

        w.frame()->actDelCfgOb->trigger();
        // Lets queued events run, so that a late use of the deleted handle shows up inside this
        // test.
        QApplication::processEvents();
        QVERIFY(!w.host.isAlive(tag));
        // One call for the outgoing link and one for the incoming link.
        QCOMPARE(w.host.callCount(standin::Call::CfgLinkDel), 2);
        QVERIFY(!w->actFindNext->isEnabled());
        QVERIFY(!FInfo->FindItemByUserRole(tag).isValid());
        // Three unlinked tags were listed: deleting the tag leaves 2, and deleting unit a takes
        // "doomed too" as well and leaves 1.
        QCOMPARE(FInfo->lEdit_All->text(), QString(withUnit ? "1" : "2"));
        QVERIFY(w.host.isAlive(w.frame()->m_model_prop->object()));
    }
};

QTEST_MAIN(DeletionTest)
#include "tst_deletion.moc"
