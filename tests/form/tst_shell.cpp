/*
 * Works the main form through keys, context menus and its settings file, and checks what the
 * selection enables and what survives a restart. init() opens a window over two RTUs, three
 * signals and one unlinked tag. The settings tests write an INI file and then replace the form,
 * because only a newly opened form reads the file. The Window object outlives such a replacement,
 * so a reference to it stays valid while the form behind it changes.
 */
#include "form/LayoutSettings.h"
#include "form/PluginState.h"
#include "support/Window.h"

#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QToolBar>

class ShellTest : public QObject
{
    Q_OBJECT

    std::optional<Window> m_window;
    // Belongs to the host inside m_window and is set anew by each init().
    cfgObject m_tag = nullptr;

    /// A new form, which reads the settings.
    bool reopen()
    {
        // The old form has to go first, or opening would not show what a new one reads from the
        // file.
        releaseForm();
        return m_window->open();
    }

    bool openWith(const QByteArray &settings)
    {
        // The && chain fixes the order: the directory must exist before the file is opened, and
        // the data must be flushed before the new form reads it. Any step that fails makes the
        // result false, as do empty settings, because write() then gives 0.
        QFile file(settingsPath());
        return QDir().mkpath("INI") && file.open(QIODevice::WriteOnly) && file.write(settings) > 0
               && file.flush() && reopen();
    }

private slots:
    void init()
    {
        Window &w = m_window.emplace();
        w.addFolder("f1", "Папка");
        w.addRtu("r1", "Ввод");
        w.addRtu("r2", "Фидер");
        w.addSignal("a1", typeAnalog, 11, "Ток", "r1");
        w.addSignal("d1", typeDiscrete, 21, "Авария", "r2");
        w.addSignal("d2", typeDiscrete, 22, "Выключатель", "r2");
        // Id 0 and no key leave the tag unlinked. Its boolean type suits the discrete signals, so
        // actLink can later join it to "d2".
        m_tag = w.addTag(w.host.addUnit("Фидер"), {0, tagTypeBoolean});
        QVERIFY(w.open());
    }

    void cleanup() { m_window.reset(); }

    void theActionsFollowTheKeyboard()
    {
        Window &w = *m_window;
        w.selectTags({m_tag});
        w.selectSignals({"a1"});
        QCOMPARE(w->tabWidget_sign->tabText(0), "Аналоги (1)");
        // Moving from "r1" to "r2" takes the signal selection away. The count leaves the caption
        // of the page, and linking is disabled although the tag is still selected.
        QTest::keyClick(w->tV_RTU, Qt::Key_Down);
        QCOMPARE(w->m_lblMessage->text(), "Фидер");
        QCOMPARE(w->tabWidget_sign->tabText(0), "Аналоги");
        QVERIFY(!w->actLink->isEnabled());

        // Ctrl+Tab goes to the next page, which holds the discrete signals.
        QTest::keyClick(w->tabWidget_sign, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(w->GetTVSignal(), w->tV_discrete);
        // End comes first so that Home really changes the current row, even if the top row was
        // current already.
        QTest::keyClick(w->tV_discrete, Qt::Key_End);
        QTest::keyClick(w->tV_discrete, Qt::Key_Home);
        QCOMPARE(w->m_lblMessage->text(), "Папка Дискретные сигналы содержит 2 элементов");
        QVERIFY(!w->actLink->isEnabled());
        // Two steps down from the folder pass "d1" and reach "d2". Linking then gives the tag the
        // signal's locId 22, its name and its key.
        QTest::keyClick(w->tV_discrete, Qt::Key_Down);
        QTest::keyClick(w->tV_discrete, Qt::Key_Down);
        w->actLink->trigger();
        QCOMPARE(w.tagState(m_tag), "22|1|Выключатель|d2");
    }

    void contextMenusOfferWhatFitsTheRows()
    {
        Window &w = *m_window;
        // Asks for the menu at the centre of the current row and gives the actions that could be
        // chosen in it. The menu is still open when the signal returns, so its actions can be read
        // then. A menu that did not open gives an empty list, and separators are left out.
        const auto offered = [](QTreeView *view, QMenu *menu) {
            emit view->customContextMenuRequested(view->visualRect(view->currentIndex()).center());
            QList<QAction *> enabled;
            for (QAction *action : menu->actions()) {
                if (menu->isVisible() && action->isEnabled() && !action->isSeparator())
                    enabled.append(action);
            }
            menu->close();
            return enabled;
        };
        w.selectRtus({"f1"});
        QVERIFY(offered(w->tV_RTU, w->menuRTU).isEmpty());
        // With two RTUs selected the same action remains, but its text speaks of a group.
        w.selectRtus({"r1", "r2"});
        QCOMPARE(offered(w->tV_RTU, w->menuRTU), QList{w->actAddUnit});
        QCOMPARE(w->actAddUnit->text(), "Добавить группу устройств");

        w.selectTags({m_tag});
        // Two signals cannot be linked with one tag, so actLink is missing here. It is offered
        // again once "d2" alone is selected.
        w.selectSignals({"d1", "d2"});
        QCOMPARE(offered(w->tV_discrete, w->menuSignal),
                 QList({w->actLinkNewTags, w->actDelLinkLinked}));
        w.selectSignals({"d2"});
        QCOMPARE(offered(w->tV_discrete, w->menuSignal), QList({w->actLink, w->actGoToTag}));
    }

    void collapsingWorksOnTheFocusedTree()
    {
        Window &w = *m_window;
        w.selectSignals({"d1"});
        const QModelIndex folder = w.signalRow("d1").parent();
        w->actCollapseAll->trigger();
        QVERIFY(!w->tV_discrete->isExpanded(folder));
        // The tag tree must stay as it was, since collapsing applies to the tree in focus, here
        // the one with the signals.
        QVERIFY(w.frame()->tV_tags->isExpanded(w.tagRow(m_tag).parent()));
        w->actExpandAll->trigger();
        QVERIFY(w->tV_discrete->isExpanded(folder));
        w->actAbout->trigger();
        QVERIFY(w.user.takeSeen().join("").contains("Номер версии  2.1.0.0"));
    }

    void closingStoresTheLayoutAndEscapeDoesNot()
    {
        Window &w = *m_window;
        // This check comes before the exit below, which does write the settings file.
        QTest::keyClick(w->tV_RTU, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QVERIFY(!QFile::exists("INI/Zex.ini"));

        // Collects the size, page, view mode, a column width and all splitter sizes as one list of
        // numbers. Pending events are handled first, as a resize or a new splitter position may
        // not be laid out yet. The form is looked up on each call, so the same lambda serves the
        // old form and the new one.
        const auto layout = [&] {
            QCoreApplication::processEvents();
            return QList{w->width(), w->height(), w->tabWidget_sign->currentIndex(),
                         int(w.frame()->viewMode()), w->tV_discrete->columnWidth(0)}
                   + w->splitter_frm->sizes() + w->splitter->sizes() + w.frame()->splitter->sizes()
                   + w.frame()->splitter_2->sizes();
        };
        QVERIFY(w.open());
        w->resize(1500, 900);
        w.selectFamily(TCfgObjectType::controlsource);
        w.selectSignals({"d1"});
        w->tV_discrete->setColumnWidth(0, 222);
        w.selectRtus({"r1"});
        // Both numbers exceed the window by far. QSplitter scales them to the space it has, so
        // they act as shares of 55 and 45 percent.
        for (QSplitter *splitter : w->findChildren<QSplitter *>())
            splitter->setSizes({5500, 4500});
        const QList<int> before = layout();
        // Makes sure that the width was really taken. Otherwise the comparison after reopening
        // could pass with two default widths.
        QCOMPARE(w->tV_discrete->columnWidth(0), 222);
        w->actExit->trigger();

        QVERIFY(reopen());
        QCOMPARE(layout(), before);
    }

    void storedValuesAreKeptWithinLimits()
    {
        Window &w = *m_window;
        // Each value is out of range in its own way, save for the column width of 123, which must
        // be kept. Its group name differs in case from the widget's name and is still found.
        QVERIFY(
            openWith("[form]\nWidth=2000000000\nHeight=-5\npos=@Point(-50 10)\nTagModeView=7\n"
                     "tabWidgetPage=9\n[TV_ANALOGColSize]\nCol0=123\n[tV_accumColSize]\nCol0=0\n"
                     "[splitter_confTele]\nsizes\\1\\size=-1\nsizes\\2\\size=300\n"));
        // The stored two thousand million must be cut, but the exact limit is left open.
        QVERIFY(w->width() > 2000 && w->width() < 10000);
        // Only the coordinate that is out of range changes: x goes from -50 to -4, and y stays 10.
        QCOMPARE(w->pos(), QPoint(-4, 10));
        QCOMPARE(w.frame()->viewMode(), ttvSource);
        // Page 9 does not exist, so the form must have settled on a page that agrees with the
        // signal view it reports.
        QCOMPARE(w->GetTVSignal()->parent(), w->tabWidget_sign->currentWidget());
        QCOMPARE(w->tV_analog->columnWidth(0), 123);
        // A width of 0 would hide the column, so 400 takes its place.
        QCOMPARE(w->tV_accum->columnWidth(0), 400);
        QVERIFY(w->splitter->sizes().first() > 0);
    }

    void aSmallScreenHoldsTheWindowAndAllItsTools()
    {
        Window &w = *m_window;
        QVERIFY(w->screen()->availableGeometry().contains(w->frameGeometry()));

        QVERIFY(openWith("[FORM]\nWidth=640\nHeight=480\n"));
        QCoreApplication::processEvents();
        QCOMPARE(w->size(), QSize(640, 480));
        // Tools that do not fit at 640 pixels move into an extension that Qt's tool bar opens with
        // this button. The name is the one Qt gives it.
        w->toolBar->findChild<QToolButton *>("qt_toolbar_ext_button")->click();
        for (QAction *action : w->toolBar->actions()) {
            const QWidget *tool = w->toolBar->widgetForAction(action);
            // The extension may take a moment to unfold, so the check is repeated until it holds
            // or times out. A tool that is hidden or wholly covered has an empty visible region.
            QTRY_VERIFY2(action->isSeparator() || !tool->visibleRegion().isEmpty(),
                         qUtf8Printable(action->text() + tool->objectName()));
        }
    }

    void withoutAFormGroupNothingIsRead()
    {
        Window &w = *m_window;
        const QSize size = w->size();
        // The file has no form group, so its column width is ignored: 400 is expected and not 123.
        // The same width counts in storedValuesAreKeptWithinLimits(), where that group exists.
        QVERIFY(openWith("[tV_analogColSize]\nCol0=123\n"));
        w.selectSignals({"a1"});
        QCOMPARE(w->tV_analog->columnWidth(0), 400);
        QCOMPARE(w->size(), size);
    }

    void aSpoiledFileLeavesAWorkingWindow()
    {
        Window &w = *m_window;
        // Mixes percent signs, an unmatched quote, a broken point, bytes that are not UTF-8, a
        // number of 4000 digits and an unfinished group. The form must still show its contents.
        QVERIFY(openWith("[FORM]\nWidth=%n%1\nHeight=\"'|\npos=@Point(\xff\xfe)\nwindowState=-1x\n"
                         "[splitter_frm]\nsizes\\size=2000000000\nWidth="
                         + QByteArray(4000, '9') + "\n[\xc3\n=\n"));
        QVERIFY(!w->tV_RTU->visibleRegion().isEmpty());
        // Closing over the spoiled file must leave one that can be read again, which the stored
        // page proves.
        w->tabWidget_sign->setCurrentIndex(3);
        w->close();
        QVERIFY(reopen());
        QCOMPARE(w->tabWidget_sign->currentIndex(), 3);
    }

    void aWidgetsGeometryComesBack()
    {
        QSettings settings("other.ini", QSettings::IniFormat);
        QWidget stored;
        QWidget restored;
        stored.setGeometry(10, 20, 300, 400);
        // Writing and reading go through the same QSettings object, so the test does not depend on
        // when the file is written to disk.
        Wdg2Ini(settings, "widget", &stored);
        WdgFromIni(settings, "widget", &restored);
        QCOMPARE(restored.geometry(), stored.geometry());
    }
};

QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
