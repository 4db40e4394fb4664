#include "support/Window.h"
#include "tags/NciCfgTag.h"
#include "tags/UnitIndex.h"

#include <QMenu>
#include <QTest>

using Kind = TCfgObjectType;

class UnitListTest : public QObject
{
    Q_OBJECT

    static QModelIndex topRow(const Window &w, int row)
    {
        return w.frame()->proxyUnitsModel->index(row, 0);
    }

    static void typeName(const Window &w, const QString &name)
    {
        w.frame()->le_SelUnit->setFocus();
        w.frame()->le_SelUnit->selectAll();
        QTest::keyClicks(w.frame()->le_SelUnit, name);
    }

private slots:
    void groupsByPathAndSortsDirectoriesFirst()
    {
        Window w;
        w.host.addUnit("b", "1");
        w.host.addUnit("u1", "2", "B|x");
        w.host.addUnit("u2", "3", " A |");
        w.host.addUnit("Z", "4", "#only a comment");
        w.host.addUnit("u3", "5", "B| y #3|4");
        w.host.addUnit("u0", "6", "B");
        QVERIFY(w.open());
        QTreeView *view = w.frame()->tV_units;
        QCOMPARE(Window::rows(view), (QStringList{" A ", " u2, 3", "B", " x", "  u1, 2", " y",
                                                  "  u3, 5", " u0, 6", "Z, 4", "b, 1"}));

        view->sortByColumn(0, Qt::AscendingOrder);
        QCOMPARE(Window::rows(view).mid(0, 4), (QStringList{"b, 1", "Z, 4", "B", " u0, 6"}));
    }

    void checkMarksReachTheSubtreeAndTheDirectory()
    {
        Window w;
        cfgObject near = w.host.addUnit("near", {}, "A");
        cfgObject deep = w.host.addUnit("deep", {}, "A|B");
        cfgObject other = w.host.addUnit("other");
        QVERIFY(w.open());
        QTreeView *view = w.frame()->tV_units;
        const QModelIndex directory = topRow(w, 0);

        Window::click(view, directory);
        QTest::keyClick(view, Qt::Key_Space);
        QVERIFY(!w.host.flag(near, "$CHECKED") && !w.host.flag(deep, "$CHECKED"));
        QVERIFY(w.host.flag(other, "$CHECKED"));
        QCOMPARE(directory.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);

        // The mark is a property too, and the directory has to be painted anew for it.
        w.selectUnits({near});
        w.frame()->tV_propTag->setFocus();
        bool directoryAnnounced = false;
        connect(view->model(), &QAbstractItemModel::dataChanged, view,
                [&](const QModelIndex &first) { directoryAnnounced |= first == directory; });
        w.frame()->m_model_prop->setData(Window::propertyCell(w.frame()->tV_propTag, "$CHECKED"),
                                         Qt::Checked, Qt::CheckStateRole);
        QVERIFY(directoryAnnounced);
        QCOMPARE(directory.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    }

    void everythingFollowsTheCurrentRow()
    {
        Window w;
        cfgObject alpha = w.host.addUnit("alpha", "1");
        cfgObject beta = w.host.addUnit("beta", "2");
        w.host.addUnit("grouped", "3", "Directory");
        w.addTag(alpha, {1, 0, "of alpha"});
        cfgObject tag = w.addTag(beta, {2, 0, "of beta"});
        QVERIFY(w.open());
        TagsFrame *frame = w.frame();
        Window::click(frame->tV_units, w.unitRow(alpha));

        QTest::keyClick(frame->tV_units, Qt::Key_B);
        QCOMPARE(Window::rows(frame->tV_tags).mid(1), QStringList{" 2, of beta"});
        QCOMPARE(frame->m_model_prop->object(), beta);
        QCOMPARE(frame->le_SelUnit->text(), QString("beta"));
        QCOMPARE(w->m_lblMessage->text(), QString("Устройство beta, 2"));

        Window::click(frame->tV_tags, frame->m_model_tags->index(0, 0));
        QVERIFY(w->m_lblMessage->text().endsWith(" содержит 1 тегов."));
        QTest::keyClick(frame->tV_tags, Qt::Key_2);
        QCOMPARE(QModelIndex(frame->m_model_tags->ActIndex), w.tagRow(tag));
        QCOMPARE(frame->m_model_prop->object(), tag);
        Window::click(frame->tV_units, w.unitRow(beta));
        QCOMPARE(frame->m_model_prop->object(), beta);

        Window::click(frame->tV_units, topRow(w, 0));
        QCOMPARE(w->m_lblMessage->text(), QString("Directory"));
        QCOMPARE(Window::rows(frame->tV_tags) + Window::rows(frame->tV_propTag), QStringList());
        QCOMPARE(frame->le_SelUnit->text(), QString());
        const QByteArray before = w.host.snapshot();
        w.selectFamily(Kind::pass);
        for (QAction *action : {frame->actCreateTag, frame->actCreateFolder, frame->actEditNciUnit})
            action->trigger();
        typeName(w, "nobody\r");
        QCOMPARE(w.host.snapshot(), before);
    }

    void reopeningReturnsToTheUnitWhileItExists()
    {
        Window w;
        cfgObject first = w.host.addUnit("first");
        cfgObject grouped = w.host.addUnit("grouped", {}, "A|B");
        QVERIFY(w.open());
        w.selectUnits({grouped});
        w->close();
        w.host.set(grouped, "name", "renamed");
        QVERIFY(w.open());
        QCOMPARE(w.frame()->m_model_tags->shownUnit(), grouped);
        QCOMPARE(w.frame()->le_SelUnit->text(), QString("renamed"));

        w->close();
        w.host.remove(grouped);
        QVERIFY(w.open());
        QCOMPARE(w.frame()->m_model_tags->shownUnit(), first);

        w->close();
        w.host.remove(first);
        QVERIFY(w.open());
        QCOMPARE(w.frame()->SelUnit, -1);
        QCOMPARE(w.frame()->le_SelUnit->text(), QString());
        QVERIFY(!w.frame()->m_model_prop->object() && !w.frame()->m_model_tags->shownUnit());
    }

    void anEditUndoneInTheUnitDialogIsReported()
    {
        Window w;
        w.host.addUnit("Unit");
        QVERIFY(w.open());
        w.user.next([](QDialog *dialog) {
            Window::editProperty(pSetNciTag->tV_PropTag, "caption", "x");
            QCoreApplication::sendPostedEvents();
            dialog->reject();
        });
        w.frame()->actNewUnit->trigger();
        QCOMPARE(w.user.takeSeen().last(), QString("Дублирование ключевого поля Наименование"));
    }

    void aNewUnitNeedsAFilledUniqueName()
    {
        Window w;
        w.host.addUnit("Unit", {}, "Directory");
        QVERIFY(w.open());
        const QByteArray before = w.host.snapshot();
        w.user.next(User::decline);
        w.frame()->actNewUnit->trigger();
        QCOMPARE(w.host.snapshot(), before);
        w.user.takeSeen();

        w.user.next(User::agree);
        w.user.next(User::agree);
        w.user.nextAfter([] { Window::editProperty(pSetNciTag->tV_PropTag, "name", ""); });
        w.user.next(User::agree);
        // Ok is clicked with the editor still open.
        w.user.next([](QDialog *) {
            Window::typeProperty(pSetNciTag->tV_PropTag, "name", "new");
            QTest::mouseClick(pSetNciTag->buttonBox->findChildren<QAbstractButton *>().first(),
                              Qt::LeftButton);
        });
        w.frame()->actNewUnit->trigger();
        QCOMPARE(w.user.takeSeen(),
                 (QStringList{"Задание свойств", "Дублирование ключевого поля", "Задание свойств",
                              "Не заполнено ключевое поле", "Задание свойств"}));
        cfgObject unit = w.host.unit("new");
        QVERIFY(unit);
        QCOMPARE(w.host.children(unit).size(), 4);
        QCOMPARE(w.frame()->m_model_tags->shownUnit(), unit);
        QCOMPARE(UnitsKyxList->item(1).str, QString("new, Устройство"));
    }

    void cancelKeepsAndShowsTheEditsOfAUnit()
    {
        Window w;
        w.host.addUnit("old", "1");
        QVERIFY(w.open());
        w.user.next([](QDialog *dialog) {
            Window::editProperty(pSetNciTag->tV_PropTag, "name", "new");
            QCOMPARE(pSetNciTag->FindNodetV_PropTag("ИМЯ").siblingAtColumn(1).data(), "new");
            dialog->reject();
        });
        QVERIFY(Window::choose(w.frame()->tV_units, w.frame()->actEditNciUnit));
        QCOMPARE(Window::rows(w.frame()->tV_units), QStringList{"new, 1"});
        QCOMPARE(w.frame()->le_SelUnit->text(), QString("new"));
        QCOMPARE(Window::propertyCell(w.frame()->tV_propTag, "name").data(), "new");
        QCOMPARE(Window::rows(pSetNciTag->tV_PropTag), QStringList());
    }

    void theUnitFieldRenamesTheUnitItShows()
    {
        Window w;
        cfgObject a = w.host.addUnit("a", "1");
        cfgObject b = w.host.addUnit("b", "2");
        QVERIFY(w.open());
        QTreeView *view = w.frame()->tV_units;
        Window::click(view, w.unitRow(a));

        typeName(w, "b\r");
        QApplication::processEvents();
        QCOMPARE(w.user.takeSeen(), QStringList{"Дублирование ключевого поля b"});
        QCOMPARE(w.frame()->le_SelUnit->text(), QString("a"));

        typeName(w, "c\r");
        QCOMPARE(Window::rows(view), (QStringList{"b, 2", "c, 1"}));
        QCOMPARE(w.frame()->currentUnit(), a);

        // A click elsewhere and closing the window both finish the edit.
        Window::click(view, w.unitRow(a));
        typeName(w, "d");
        Window::click(view, w.unitRow(b));
        typeName(w, "e");
        w->close();
        QCOMPARE(w.host.text(a, "name") + w.host.text(b, "name"), QString("de"));
    }

    void escapeDropsTheTypedName()
    {
        Window w;
        cfgObject unit = w.host.addUnit("a");
        QVERIFY(w.open());
        Window::click(w.frame()->tV_units, w.unitRow(unit));
        typeName(w, "abandoned");
        QTest::keyClick(w.frame()->le_SelUnit, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QCOMPARE(w.host.text(unit, "name"), QString("a"));
    }

    void theClickThatEndsARenamingHitsItsRow()
    {
        for (const bool inField : {true, false}) {
            Window w;
            cfgObject a = w.host.addUnit("a", "1");
            cfgObject b = w.host.addUnit("b", "2");
            w.host.addUnit("c", "3");
            QVERIFY(w.open());
            QTreeView *view = w.frame()->tV_units;
            Window::click(view, w.unitRow(a));
            if (inField)
                typeName(w, "z");
            else
                Window::typeProperty(w.frame()->tV_propTag, "name", "z");
            Window::click(view, w.unitRow(b));
            QApplication::processEvents();
            QCOMPARE(w.frame()->currentUnit(), b);
            QCOMPARE(Window::rows(view), (QStringList{"b, 2", "c, 3", "z, 1"}));
        }
    }

    // A box that opens while a menu takes the focus closes the menu, whose loop then never ends.
    void noBoxOpensFromInsideAChangeOfFocus()
    {
        for (const bool inField : {true, false}) {
            Window w;
            cfgObject a = w.host.addUnit("a");
            w.host.addUnit("b");
            QVERIFY(w.open());
            const auto typeADuplicate = [&] {
                Window::click(w.frame()->tV_units, w.unitRow(a));
                if (inField)
                    typeName(w, "b");
                else
                    Window::typeProperty(w.frame()->tV_propTag, "name", "b");
            };
            typeADuplicate();
            w->menuSynchron->popup({});
            QCOMPARE(w.user.takeSeen(), QStringList());
            w->menuSynchron->close();
            w.frame()->tV_tags->setFocus();
            QApplication::processEvents();
            QCOMPARE(w.user.takeSeen().size(), 1);

            // Nor is the box left for the host's event loop.
            typeADuplicate();
            w->close();
            QCOMPARE(w.user.takeSeen().size(), 1);
            QCOMPARE(w.host.text(a, "name"), QString("a"));
        }
    }
};

QTEST_MAIN(UnitListTest)
#include "tst_unitlist.moc"
