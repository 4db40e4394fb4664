/*
 * Exercises linking of host tags to telemetry signals through the window's actions, context menus
 * and drags. Every test starts from a window with two RTUs, seven signals and one empty unit; it
 * adds tags, opens the window, selects rows and acts, then reads the tags back from the host
 * together with the messages the user saw. Refused operations are checked by comparing host
 * snapshots or tag states from before and after. The registry's global hashes show which links
 * exist, and cleanup checks their consistency after each test.
 */
#include "support/Window.h"
#include "telemetry/LinkRegistry.h"
#include "util/DragFormats.h"

#include <QMimeData>
#include <QTest>

using Kind = TCfgObjectType;
using standin::Call;

class LinkingTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> m_window;
    cfgObject m_unit = nullptr;

    // Selects exactly this pair and triggers the link action. Any question box opens inside the
    // trigger, so its answer has to be queued beforehand.
    void link(cfgObject tag, const QString &signalKey)
    {
        m_window->selectTags({tag});
        m_window->selectSignals({signalKey});
        (*m_window)->actLink->trigger();
    }

private slots:
    void init()
    {
        m_window = std::make_unique<Window>();
        Window &w = *m_window;
        w.addRtu("r1", "Ввод");
        w.addSignal("a1", typeAnalog, 11, "Ток", "r1");
        w.addSignal("a2", typeAnalog, 12, "Напряжение", "r1");
        w.addSignal("a0", typeAnalog, 0, "Без номера", "r1");
        w.addSignal("d1", typeDiscrete, 21, "Выключатель", "r1");
        w.addSignal("s1", typeStringMeasurement, 31, "Версия", "r1");
        w.addRtu("r2", "Фидер");
        w.addSignal("b1", typeAnalog, 41, "Мощность", "r2");
        // The unit shares its name with r1 but not with r2. Linking signals of r1 therefore raises
        // no question, while b1 of r2 makes the window ask about the difference.
        m_unit = w.host.addUnit("Ввод");
    }

    void cleanup()
    {
        // Read while the window still exists, and compared only after it is gone, because a
        // failing comparison returns immediately.
        const QString problem = m_window->linkProblem();
        m_window.reset();
        QCOMPARE(problem, QString());
    }

    void linksAndUnlinksFromEitherSide()
    {
        Window &w = *m_window;
        cfgObject tag = w.addTag(m_unit, {7, tagTypeDouble, "старое"});
        QVERIFY(w.open());
        w.selectTags({tag});
        QVERIFY(!w->actLink->isEnabled());

        link(tag, "a1");
        // The old number 7 and the old caption are replaced by those of the signal, and the key is
        // added.
        QCOMPARE(w.tagState(tag), QString("11|3|Ток|a1"));
        QCOMPARE(w.linkProblem(), QString());
        // The selected pair is linked now, so the action is off until one side is unlinked.
        QVERIFY(!w->actLink->isEnabled());
        QVERIFY(Window::choose(w->GetTVSignal(), w->actDelLinkSign));
        // Unlinking sets the number to 0 and empties the key, but keeps type and caption.
        QCOMPARE(w.tagState(tag), QString("0|3|Ток|"));

        link(tag, "a2");
        QVERIFY(Window::choose(w.frame()->tV_tags, w->actDelLinkTag));
        QCOMPARE(w.tagState(tag), QString("0|3|Напряжение|"));
        QVERIFY(w->actLink->isEnabled());
        QCOMPARE(w.user.takeSeen(), QStringList());
    }

    void refusalChangesNothing_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("tagType");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QStringList>("seen");
        // The message names the number of the signal, not that of the tag, which is 7 in this
        // test.
        const auto mismatch = [](int locId) {
            return QStringList{
                QString("Типы тега и сигнала %1 не совпадают. Связывания не будет").arg(locId)};
        };
        QTest::newRow("type") << 0 << 1 << "a1" << mismatch(11);
        // Type 3 suits an analog signal in an ordinary tag, yet the same type and signal are
        // refused when the tag is of kind 2.
        QTest::newRow("a command is Boolean") << 2 << 3 << "a1" << mismatch(11);
        // A refusal without a message: the tag has the type that string signals get, but the drop
        // still must change nothing.
        QTest::newRow("string") << 0 << 4 << "s1" << QStringList();
        QTest::newRow("no locId") << 0 << 3 << "a0"
                                  << QStringList{"У сигнала нет locId. Связывания не будет"};
        // Both a2 and the twin have number 12, and a2 is the one that holds it.
        QTest::newRow("another signal holds the locId")
            << 0 << 3 << "twin"
            << QStringList{"Номер 12 занят другим сигналом. Связывания не будет"};
        // Kind 1 is that of the tag already linked to a2, so a second tag of this kind finds the
        // place taken.
        QTest::newRow("kind taken")
            << 1 << 3 << "a2"
            << QStringList{"Тег с таким же типом 1 с сигналом 12 уже связан. Связывания не будет"};
        // Number 11 is free among the links but used by an Integer tag of the same unit, so the
        // refusal comes from the duplicate key. The target must still have its own number, caption
        // and key afterwards.
        QTest::newRow("duplicate key")
            << 0 << 3 << "a1" << QStringList{"Дублирование ключевого поля при связывании "};
    }

    void refusalChangesNothing()
    {
        QFETCH(int, family);
        QFETCH(int, tagType);
        QFETCH(QString, signal);
        Window &w = *m_window;
        w.addSignal("twin", typeAnalog, 12, "Двойник", "r2");
        w.addTag(m_unit, {12, tagTypeDouble, "связан", "a2"}, Kind::pass);
        w.addTag(m_unit, {11, tagTypeInteger, "занимает номер"});
        cfgObject tag = w.addTag(m_unit, {7, tagType, "свой", "ключ"}, Kind(family));
        QVERIFY(w.open());
        // Taken after opening, so that only effects of the drop count.
        const QByteArray before = w.host.snapshot();

        w.selectSignals({signal});
        w.selectTags({tag});
        // The drop counts as accepted even when the link is refused; the refusal shows in the
        // messages and in the unchanged host.
        QVERIFY(Window::drag(w.frame()->tV_tags, w->GetTVSignal(), w.signalRow(signal)));
        QTEST(w.user.takeSeen(), "seen");
        QCOMPARE(w.host.snapshot(), before);
    }

    void aSignalTakesOneTagOfEachKind()
    {
        Window &w = *m_window;
        QList<cfgObject> tags;
        // Command tags start with type 0 because linking gives them their type. The other kinds
        // must already have type 1, which is the one that suits a discrete signal.
        for (const Kind family : kFamilies)
            tags.append(w.addTag(m_unit, {0, isCommandKind(family) ? 0 : 1}, family));
        tags.append(w.addTag(m_unit, {0, tagTypeBoolean}));
        QVERIFY(w.open());
        for (cfgObject tag : qAsConst(tags))
            link(tag, "d1");
        // Four tags of different kinds hold number 21. The fifth repeats a kind that is taken, so
        // it keeps number 0 and gets no key, and no message appears.
        QCOMPARE(hashLinkKyx.count(21), 4);
        QCOMPARE(w.tagState(tags.last()), QString("0|1||"));
        QCOMPARE(w.user.takeSeen(), QStringList());

        // One unlink from the signal's side has to release all four tags.
        w->actDelLinkSign->trigger();
        QVERIFY(hashTagIdKyx.isEmpty());
    }

    void aRefusedWriteLeavesNoHalfLink()
    {
        Window &w = *m_window;
        cfgObject tag = w.addTag(m_unit, {7, tagTypeDouble, "свой", "ключ"});
        // Only a command gets another type by being linked.
        cfgObject command = w.addTag(m_unit, {8, tagTypeDefault}, Kind::controlpass);
        QVERIFY(w.open());
        // Each property is refused in turn, so the failure strikes at different points of the
        // link. Whatever was already written has to be put back: the command returns to type 0 and
        // the tag to number 7 with its own caption and key.
        for (const char *property : {"tagid", "tagtype", "mrid", "caption"}) {
            w.host.refuseOnce(Call::CfgPropSetByName, property);
            link(command, "d1");
            QCOMPARE(w.tagState(command), QString("8|0||"));
            // The first refusal was spent on the command, so it is armed again for the ordinary
            // tag.
            w.host.refuseOnce(Call::CfgPropSetByName, property);
            link(tag, "a1");
            QCOMPARE(w.tagState(tag), QString("7|3|свой|ключ"));
        }
    }

    void changesWaitWhileTheQuestionIsOpen()
    {
        Window &w = *m_window;
        cfgObject tag = w.addTag(m_unit, {0, tagTypeDouble});
        QVERIFY(w.open());
        w.user.next(User::decline);
        link(tag, "b1");
        QCOMPARE(
            w.user.takeSeen(),
            QStringList{
                "Устройство вв-выв Ввод создаваемого тега и RTU Фидер связываемого сигнала отличаются. Продолжать?"});
        QVERIFY(!isTagLinked(tag));

        // The signal is deleted and a tick arrives while the box is open. That tick must hold the
        // deletion back, since the link in progress still uses the signal; the next tick clears
        // the key and keeps number 41.
        w.user.nextAfter([&] {
            w.remove("b1");
            w.tick();
        });
        link(tag, "b1");
        QCOMPARE(w.tagState(tag), QString("41|3|Мощность|b1"));
        w.tick();
        QCOMPARE(w.tagState(tag), QString("41|3|Мощность|"));
    }

    void aDropLinksTheRowsThatWereDraggedAndHit()
    {
        Window &w = *m_window;
        cfgObject first = w.addTag(m_unit, {0, tagTypeDouble});
        cfgObject second = w.addTag(m_unit, {0, tagTypeDouble});
        QVERIFY(w.open());
        w.selectSignals({"a1"});
        w.selectTags({first, second});
        // Signal a1 is selected but the drop hits the row of a2, and the row that was hit decides.
        QVERIFY(Window::drag(w.frame()->tV_tags, w->GetTVSignal(), w.signalRow("a2")));
        QCOMPARE(w.tagState(second), QString("12|3|Напряжение|a2"));

        w.selectSignals({"a1"});
        // The other direction follows the same rule: the selected tag is the second, but the row
        // that was hit is the first.
        QVERIFY(Window::drag(w->GetTVSignal(), w.frame()->tV_tags, w.tagRow(first)));
        QCOMPARE(w.tagState(first), QString("11|3|Ток|a1"));
    }

    void aSignalDroppedOnAFolderGetsANewTagOrNone()
    {
        Window &w = *m_window;
        QVERIFY(w.open());
        // Earlier messages are dropped first, so a later check sees those of the last drop only.
        // The empty index means a drop beside the rows, which goes to the current folder.
        const auto drop = [&](const QString &key) {
            w.user.takeSeen();
            w.selectSignals({key});
            return Window::drag(w->GetTVSignal(), w.frame()->tV_tags, {});
        };
        QVERIFY(drop("a1"));
        QCOMPARE(w.user.takeSeen(),
                 QStringList{"Создать новый тег в Принимаемые значения и связать с Ток ?"});

        // Nothing may come of the following drops: a1 already has its tag and a0 has no number.
        QVERIFY(drop("a1"));
        QVERIFY(drop("a0"));
        // Two questions come for b1, the first about creating the tag and the second about the
        // differing RTU. Declining the second must not leave an unlinked tag behind.
        w.user.next(User::agree);
        w.user.next(User::decline);
        QVERIFY(drop("b1"));
        // Here the tag's key can't be written, so the new tag has to vanish again.
        w.host.refuseOnce(Call::CfgPropSetByName, "mrid");
        QVERIFY(drop("a2"));
        w.selectFamily(Kind::controlpass);
        QVERIFY(drop("a2"));
        QCOMPARE(w.user.takeSeen(),
                 QStringList{"Нельзя создавать в папке команд теги не дискретного типа"});
        QCOMPARE(m_window->tagStates(m_unit), QStringList{"11|3|Ток|a1"});
    }

    void foreignDropsAreRefused()
    {
        Window &w = *m_window;
        cfgObject tag = w.addTag(m_unit, {0, tagTypeDouble});
        cfgObject dead = w.addTag(m_unit, {});
        // Removed before the window opens, so the pointer used below refers to an object that the
        // host no longer has.
        w.host.remove(dead);
        QVERIFY(w.open());
        w.selectSignals({"a1"});
        const QByteArray before = w.host.snapshot();

        const std::pair<QTreeView *, QModelIndex> targets[] = {
            {w.frame()->tV_tags, w.tagRow(tag)},
            {w.frame()->tV_units, w.unitRow(m_unit)},
            {w->tV_RTU, w->tV_RTU->currentIndex()},
            {w->GetTVSignal(), w.signalRow("a1")}};
        for (const auto &[view, row] : targets) {
            for (const char *format : {kHostObjectFormat, kSignalNodeFormat}) {
                // Every target gets both formats with an empty list, a null pointer and the
                // removed tag, which makes 4 × 2 × 3 = 24 drops. All must be refused without
                // touching the host.
                for (const QList<void *> &payload : QList<QList<void *>>{{}, {nullptr}, {dead}}) {
                    // The caller keeps ownership of the packed data, as dropMimeData doesn't take
                    // it over.
                    const std::unique_ptr<QMimeData> data(packPointers(format, payload));
                    QVERIFY(!view->model()->dropMimeData(data.get(), Qt::LinkAction, -1, -1, row));
                }
            }
        }
        QVERIFY(!Window::drag(w->tV_RTU, w.frame()->tV_tags, w.tagRow(tag)));
        QVERIFY(!Window::drag(w->GetTVSignal(), w.frame()->tV_units, {}));
        QCOMPARE(w.host.snapshot(), before);
    }

    void createsTagsForAFolderOrASelection()
    {
        Window &w = *m_window;
        QVERIFY(w.open());
        w.selectSignals({"s1"});
        // Selects a second cell of the same row. The signal must be counted once, or it would get
        // two tags.
        w->GetTVSignal()->selectionModel()->select(w.signalRow("s1").siblingAtColumn(1),
                                                   QItemSelectionModel::Select);
        QVERIFY(Window::choose(w->GetTVSignal(), w->actLinkNewTags));
        w.selectSignals({"a1"});
        // Making the parent row current means the whole folder. Its signals a1 and a2 get tags,
        // and a0 is left out because it has no number.
        w->GetTVSignal()->setCurrentIndex(w.signalRow("a1").parent());
        QVERIFY(Window::choose(w->GetTVSignal(), w->actLinkNewTags));
        QCOMPARE(m_window->tagStates(m_unit),
                 QStringList({"31|4|Версия|s1", "11|3|Ток|a1", "12|3|Напряжение|a2"}));
        QCOMPARE(w.linkProblem(), QString());

        QVERIFY(Window::choose(w->GetTVSignal(), w->actLinkNewTags));
        QCOMPARE(
            w.user.takeSeen(),
            QStringList{"Нет несвязанных измерений или измерений допустимого типа для добавления"});
        QVERIFY(Window::choose(w->GetTVSignal(), w->actDelLinkLinked));
        // Unlinking for the folder releases 11 and 12, and the string signal's link remains.
        QCOMPARE(hashLinkKyx.keys(), QList{31});
    }

    void packetsHaveLimits()
    {
        Window &w = *m_window;
        QStringList rtus;
        // One signal more than the 400 that a single call links, with numbers 1000 to 1400.
        for (int i = 0; i < 401; ++i)
            w.addSignal(QString("c%1").arg(i), typeAccumulator, 1000 + i, "Счетчик", "r1");
        // One RTU more than the limit of 20. The first twenty are u0 to u19, and u1 bears the name
        // of the existing unit.
        for (int i = 0; i < 21; ++i) {
            rtus.append(QString("u%1").arg(i));
            w.addRtu(rtus.last(), i == 1 ? "Ввод" : rtus.last());
        }
        QVERIFY(w.open());
        w.selectSignals({"c0"});
        w->GetTVSignal()->setCurrentIndex(w.signalRow("c0").parent());
        QVERIFY(Window::choose(w->GetTVSignal(), w->actLinkNewTags));
        QCOMPARE(hashLinkKyx.size(), 400);
        QVERIFY(w.user.takeSeen().join("").contains("(400)"));

        w.selectRtus(rtus);
        QVERIFY(Window::choose(w->tV_RTU, w->actAddUnit));
        const QStringList seen = w.user.takeSeen();
        QVERIFY(seen.first().contains("(20)"));
        QCOMPARE(seen.mid(1), QStringList{"Устройство Ввод уже есть"});
        // Nineteen new units and the existing one make 20: u1 is turned down as a duplicate and
        // u20 lies beyond the limit.
        QCOMPARE(w.host.units().size(), 20);
        QCOMPARE(w.frame()->le_SelUnit->text(), QString("u19"));
    }

    void aDroppedRtuBecomesAUnit()
    {
        Window &w = *m_window;
        QVERIFY(w.open());
        w.selectRtus({"r2"});
        QVERIFY(Window::drag(w->tV_RTU, w.frame()->tV_units, {}));
        QCOMPARE(w.frame()->currentUnit(), w.host.unit("Фидер"));
        // The new unit comes with its four folders.
        QCOMPARE(w.host.children(w.host.unit("Фидер")).size(), 4);

        QVERIFY(!Window::drag(w->tV_RTU, w.frame()->tV_units, {}));
        QCOMPARE(w.user.takeSeen(), QStringList{"Дублирование ключевого поля"});
        QCOMPARE(w.host.units().size(), 2);
    }

    void aSignalWhoseNumberAnotherHoldsHasNoTags()
    {
        Window &w = *m_window;
        // The twin shares number 11 with a1 but has another type. The number belongs to a1, so the
        // twin must not be taken for the owner of that tag.
        w.addSignal("twin", typeDiscrete, 11, "Двойник", "r2");
        w.addSignal("d2", typeDiscrete, 42, "Свой", "r2");
        cfgObject analog = w.addTag(m_unit, {11, tagTypeDouble, "Ток", "a1"});
        cfgObject own = w.addTag(m_unit, {42, tagTypeBoolean, "Свой", "d2"});
        QVERIFY(w.open());
        w.selectSignals({"twin"});
        QVERIFY(!w->actDelLinkSign->isEnabled());
        w->actGoToTag->trigger();
        QCOMPARE(w.user.takeSeen(), QStringList{"Нет тега, связанного с данным сигналом"});

        w.selectSignals({"twin", "d2"});
        // Unlinking the selection releases only the tag of d2; the tag with number 11 belongs to
        // a1 and stays.
        QVERIFY(Window::choose(w->GetTVSignal(), w->actDelLinkLinked));
        QCOMPARE(w.tagState(analog), QString("11|3|Ток|a1"));
        QCOMPARE(w.tagState(own), QString("0|1|Свой|"));
    }

    void unlinkingSparesTheNamesakeInAnotherUnit()
    {
        Window &w = *m_window;
        cfgObject own = w.addTag(m_unit, {11, tagTypeDouble, "свой", "a1"});
        // A tag that has a number but no signal loses its number too when its folder is unlinked.
        cfgObject idle = w.addTag(m_unit, {99, tagTypeDouble, "без сигнала"});
        // Same number and key as the first tag, but in another unit, so unlinking the first unit's
        // folder must not reach it.
        cfgObject other = w.addTag(w.host.addUnit("Другое"), {11, tagTypeDouble, "чужой", "a1"});
        QVERIFY(w.open());
        w.selectTags({w.host.rootFolder(m_unit)});
        QVERIFY(Window::choose(w.frame()->tV_tags, w->actDelLinkFold));
        QCOMPARE(w.tagState(own), QString("0|3|свой|"));
        QCOMPARE(w.tagState(idle), QString("0|3|без сигнала|"));
        QVERIFY(isTagLinked(other));
    }
};

QTEST_MAIN(LinkingTest)
#include "tst_linking.moc"
