/*
 * Drives the search of the main form as a user would: text goes into the find field, the find
 * actions are triggered, and the outcome is read from the current row of the searched view, the
 * enabled state of the next and previous actions, and the messages shown. init() builds a fresh
 * window for each test, filled with names that resemble one another. A test first aims at a view,
 * because the search works on the tree or list that last had the focus, and then calls find().
 * Searching by locId is the exception and works without aiming.
 */
#include "form/FrmInfo.h"
#include "support/Window.h"

#include <QTest>

class SearchTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> m_window;

    // Enters the text as typing would and starts a search. Unless the locId option is on, aimAt()
    // has to come first, since it decides which view is searched.
    void find(const QString &text)
    {
        (*m_window)->lE_find->setEditText(text);
        (*m_window)->actFind->trigger();
    }

    /// Gives the focus to the view of this name, as far as a search is concerned.
    QAbstractItemView *aimAt(const QString &name)
    {
        Window &w = *m_window;
        // The rows of this list come from a listing action, so that runs before the list is
        // focused.
        if (name == "listWidget1")
            w->actListNoLink->trigger();
        auto *view = w->findChild<QAbstractItemView *>(name);
        // Focus goes to the find field first so that the view really gains it on the next line.
        // Calling setFocus() on a widget that already has the focus changes nothing, and the form
        // would not notice it.
        w->lE_find->setFocus();
        view->setFocus();
        return view;
    }

private slots:
    void init()
    {
        m_window = std::make_unique<Window>();
        Window &w = *m_window;
        // The names are chosen to catch loose matching. "(1." holds characters that are special in
        // patterns, and "(10" would be a hit if the dot stood for any character. The names that
        // should match come in both upper and lower case.
        w.addRtu("r1", "Ввод (1.");
        w.addFolder("f", "Папка");
        w.addRtu("r2", "ввод (1. резерв", "f");
        w.addSignal("a1", typeAnalog, 11, "Ток (1.", "r1");
        w.addSignal("a2", typeAnalog, 12, "ток (1. фазы", "r1");
        w.addSignal("a3", typeAnalog, 13, "Ток (10", "r1");
        w.addSignal("d1", typeDiscrete, 21, "Выключатель", "r2");
        cfgObject unit = w.host.addUnit("A", "Щит (1.");
        w.host.addUnit("B", "Щит (10");
        w.host.addUnit("C", "щит (1.");
        w.addTag(unit, {1, 0, "Насос (1."});
        w.addTag(unit, {2, 0, "Насос (10"});
        // This tag lies one folder deeper than the other two, so finding it shows that the search
        // descends into subfolders.
        w.host.addTag(w.host.addFolder(w.host.rootFolder(unit), "F"), {3, 0, "насос (1."});
        QVERIFY(w.open());
        // Wide enough for the find field to stand on the tool bar rather than in its overflow.
        w->resize(1500, 900);
        // Lets the resize take effect before a test moves the focus to the find field.
        QCoreApplication::processEvents();
        w.selectRtus({"r1"});
        w->tabWidget_sign->setCurrentIndex(signalClassByCode(typeAnalog)->tab);
    }

    void cleanup() { m_window.reset(); }

    void stepsThroughTheHits_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // The search texts are in capitals while the names are not, so each row also needs
        // matching that ignores the case of Cyrillic letters.
        QTest::newRow("tags") << "tV_tags"
                              << "НАСОС (1."
                              << "1, Насос (1."
                              << "3, насос (1.";
        QTest::newRow("units") << "tV_units"
                               << "ЩИТ (1."
                               << "A, Щит (1."
                               << "C, щит (1.";
        // Hits follow the order of the tree and not the order of creation: "r2" inside the folder
        // comes before "r1", which was added earlier at the top level.
        QTest::newRow("RTUs") << "tV_RTU"
                              << "ВВОД (1."
                              << "ввод (1. резерв"
                              << "Ввод (1.";
        QTest::newRow("signals") << "tV_analog"
                                 << "ТОК (1."
                                 << "Ток (1."
                                 << "ток (1. фазы";
        QTest::newRow("listing") << "listWidget1"
                                 << "НАСОС (1."
                                 << "1, Насос (1. | A"
                                 << "3, насос (1. | A";
    }

    void stepsThroughTheHits()
    {
        QFETCH(QString, view);
        QFETCH(QString, text);
        Window &w = *m_window;
        const QAbstractItemView *searched = aimAt(view);
        find(text);
        QTEST(searched->currentIndex().data().toString(), "first");
        // No previous hit at the first one, and no next hit at the second, together prove that
        // there are exactly two. A third hit such as "Ток (10" would keep the next action enabled.
        QVERIFY(!w->actFindPrev->isEnabled());
        w->actFindNext->trigger();
        QTEST(searched->currentIndex().data().toString(), "second");
        QVERIFY(!w->actFindNext->isEnabled());
        w->actFindPrev->trigger();
        QTEST(searched->currentIndex().data().toString(), "first");

        // A search that fails must also drop the hits of the search before it, or the next action
        // would still step through them.
        find("нет");
        QCOMPARE(w.user.takeSeen(), QStringList{"нет не найдено"});
        QVERIFY(!w->actFindNext->isEnabled());
        find(text);
        // Three searches leave two entries. The new text "нет" went in at the top, and repeating
        // the first text neither added it again nor moved it up.
        QCOMPARE(w->lE_find->count(), 2);
        QCOMPARE(w->lE_find->itemText(0), QString("нет"));
    }

    void findsASignalByLocIdWhateverHasTheFocus()
    {
        Window &w = *m_window;
        // No view is aimed at here. Signal 21 is discrete and belongs to "r2", while init() left
        // "r1" and the analog page current, so the search has to change both.
        w->rBut_findLocId->click();
        find("21");
        QCOMPARE(w->GetTVSignal()->currentIndex().data(), "Выключатель");
        // 22 is a number that no signal has, and "Ток" is no number at all. Both end in the same
        // kind of message.
        find("22");
        find("Ток");
        QCOMPARE(w.user.takeSeen(), (QStringList{"22 не найден", "Ток не найден"}));
    }

    void needsATreeInFocus()
    {
        // This view can take the focus but does not count as a tree to search.
        aimAt("tV_string");
        find("Ток");
        QCOMPARE(m_window->user.takeSeen(),
                 QStringList{"Нет дерева в фокусе. Выберите дерево для поиска."});
    }

    void hitsGoWithTheirRows()
    {
        Window &w = *m_window;
        // Each pair names the view to search and a change that must make its hits void. The cases
        // share one window and run in order. Removing "a2", for instance, still leaves "Ток (1."
        // and "Ток (10" as two hits for the case after it.
        const std::pair<const char *, std::function<void()>> cases[] = {
            {"listWidget1", [&] { w->actListNoLinkType->trigger(); }},
            {"tV_tags", [&] { w.selectFamily(TCfgObjectType::pass); }},
            {"tV_units", [&] { aimAt("tV_RTU"), w->actFindNext->trigger(); }},
            {"tV_units", [&] { w->close(), w.open(); }},
            {"tV_analog", [&] { w.remove("a2"), w.tick(); }},
            {"tV_analog", [&] { w->tabWidget_sign->setCurrentIndex(1); }},
            {"tV_RTU", [&] { w.announceReload(), w.tick(); }}};
        for (const auto &[view, change] : cases) {
            aimAt(view);
            find("(1");
            // Without this check a search that found fewer than two rows would pass the test below
            // for the wrong reason.
            QVERIFY2(w->actFindNext->isEnabled(), view);
            change();
            QVERIFY2(!w->actFindNext->isEnabled() && !w->actFindPrev->isEnabled(), view);
        }
    }
};

QTEST_MAIN(SearchTest)
#include "tst_search.moc"
