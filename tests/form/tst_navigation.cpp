/*
 * Builds a small plant with two RTUs of the same name and checks how the form moves between its
 * parts. Listing actions fill the shared FInfo window, and a click on one of its lines has to
 * bring the tag view to the tag behind it. Signals lead to their tags and tags to their signals by
 * double click or by a chosen action. QTest runs init() before each test and cleanup() after it; a
 * test adds its tags and only then opens the window.
 */
#include "form/FrmInfo.h"
#include "support/Window.h"

#include <QTest>

using Kind = TCfgObjectType;

/// The listings, and going from a line or a signal to a tag and back.
class NavigationTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> m_window;
    cfgObject m_unit = nullptr;
    cfgObject m_farUnit = nullptr;

    // Reads the texts in row order, so a comparison with lines() checks the order of the listing
    // as well as its content.
    static QStringList lines()
    {
        QStringList texts;
        for (int row = 0; row < FInfo->listWidget1->count(); ++row)
            texts.append(FInfo->listWidget1->item(row)->text());
        return texts;
    }

    static void clickLine(int row)
    {
        Window::click(FInfo->listWidget1, FInfo->listWidget1->model()->index(row, 0));
    }

    // The property model, the current row and the checked group action all have to agree on the
    // tag. The action is looked up by the numeric value of the tag's kind, so the actions must
    // stand in the order of the Kind values.
    bool standsOn(cfgObject tag) const
    {
        const TagsFrame *frame = m_window->frame();
        return frame->m_model_prop->object() == tag
               && frame->tV_tags->currentIndex() == m_window->tagRow(tag)
               && frame->actGroupMode->actions().at(int(m_window->host.kind(tag)))->isChecked();
    }

private slots:
    void init()
    {
        m_window = std::make_unique<Window>();
        Window &w = *m_window;
        w.addRtu("r1", "Ввод");
        w.addSignal("a1", typeAnalog, 11, "Ток", "r1");
        w.addSignal("d1", typeDiscrete, 21, "Выключатель", "r1");
        w.addFolder("f", "Папка");
        w.addRtu("r2", "Ввод", "f");
        w.addSignal("s1", typeStringMeasurement, 31, "Версия", "r2");
        // The unit names differ from the RTU name "Ввод" only by outer spaces and by case. The
        // listings below show them unchanged, which is why some expected texts have two spaces
        // after the separator.
        m_unit = w.host.addUnit(" Ввод ");
        m_farUnit = w.host.addUnit("ввод", {}, "A|B");
    }

    void cleanup() { m_window.reset(); }

    void listsAndLeadsToTheTags()
    {
        Window &w = *m_window;
        w.addTag(m_unit, {11, tagTypeDouble, "связан"});
        cfgObject foreign = w.addTag(m_farUnit, {21, tagTypeBoolean}, Kind::controlpass);
        cfgObject misfit = w.addTag(m_farUnit, {11, tagTypeBoolean, "a | b, %2"}, Kind::pass);
        cfgObject untyped = w.addTag(m_unit, {21, 0, "без типа"});
        w.addTag(m_unit, {100, tagTypeDouble, "нет в БД"});
        w.addTag(m_unit, {0, tagTypeDouble, "без номера"});
        QVERIFY(w.open());

        // The tag with number 11 in " Ввод " is linked too but not listed, so outer spaces do not
        // count as another name, while the lower-case "ввод" does.
        w->actCheckLinkRTU->trigger();
        QCOMPARE(lines(), QStringList{" 21, Выключатель | Ввод | ввод"});
        clickLine(0);
        QVERIFY(standsOn(foreign));
        QCOMPARE(FInfo->lEdit_All->text(), QString("1"));

        w->actListNoLink->trigger();
        // The tag with number 0 is left out. The order follows the text, "100" before "11" before
        // "21". The name with "|" and "%2" has to come through unchanged, and its line still has
        // to lead to the tag.
        QCOMPARE(lines(), (QStringList{"100, нет в БД |  Ввод ", "11, a | b, %2 | ввод",
                                       "21, без типа |  Ввод "}));
        QCOMPARE(FInfo->lEdit_All->text(), QString("3"));
        clickLine(1);
        QVERIFY(standsOn(misfit));

        w->actListNoLinkType->trigger();
        // Only tags whose number exists in the database under another type appear here, so 100 is
        // absent.
        QCOMPARE(lines(),
                 (QStringList{"11 | Boolen | 11 | Analog ", "21 | Не определен | 21 | Discrete "}));
        clickLine(1);
        QVERIFY(standsOn(untyped));

        // This line is added without a tag, so the click has to end in a message.
        FInfo->AddItemToFInfo({"0"});
        clickLine(0);
        QCOMPARE(w.user.takeSeen(),
                 QStringList{"Данная строка 0 не связана с объектом в дереве тегов"});
    }

    void aLineGoesWhenItsTagIsLinkedOrTheWindowCloses()
    {
        Window &w = *m_window;
        cfgObject tag = w.addTag(m_unit, {1, tagTypeDouble});
        w.addTag(m_unit, {2, tagTypeDouble});
        w.addTag(m_unit, {3, tagTypeDouble});
        QVERIFY(w.open());
        w->actListNoLink->trigger();

        // The tag has number 1 and the signal 11; linking them by hand is enough to take the tag's
        // line away.
        w.selectTags({tag});
        w.selectSignals({"a1"});
        w->actLink->trigger();
        // The new signal has the number and type of the second tag. Its line goes only once tick()
        // has brought the change in, which leaves tag 3.
        w.addSignal("a2", typeAnalog, 2, "Новый", "r1");
        w.tick();
        QCOMPARE(lines(), QStringList{"3,  |  Ввод "});
        QCOMPARE(FInfo->lEdit_All->text(), QString("1"));

        w->close();
        // The units go while the window is closed. After reopening, no line of theirs may be left,
        // and an empty listing must not bring up FInfo.
        w.host.remove(m_unit);
        w.host.remove(m_farUnit);
        QVERIFY(w.open());
        w->actListNoLink->trigger();
        QVERIFY(!FInfo->isVisible() && lines().isEmpty());
    }

    void aSignalLeadsToItsTags()
    {
        Window &w = *m_window;
        cfgObject only = w.addTag(m_farUnit, {31, tagTypeBlob}, Kind::pass);
        // Same number but another type, so it does not count as a tag of s1. With a single tag
        // left, the double click goes straight to it.
        w.addTag(m_unit, {31, tagTypeDouble, "тот же номер"});
        w.addTag(m_unit, {21, tagTypeBoolean});
        cfgObject command = w.addTag(m_unit, {21, tagTypeBoolean}, Kind::controlpass);
        QVERIFY(w.open());

        w.selectSignals({"s1"});
        Window::doubleClick(w->GetTVSignal(), w.signalRow("s1").siblingAtColumn(1));
        QVERIFY(standsOn(only));

        w.selectSignals({"a1"});
        QVERIFY(Window::choose(w->GetTVSignal(), w->actGoToTag));
        QCOMPARE(w.user.takeSeen(), QStringList{"Нет тега, связанного с данным сигналом"});

        // Two tags share number 21, so a list is offered instead of a jump. The command was added
        // last but is expected on the first line.
        w.selectSignals({"d1"});
        Window::doubleClick(w->GetTVSignal(), w.signalRow("d1"));
        QCOMPARE(lines(),
                 (QStringList{"21, | Передаваемые команды | ", "21, | Принимаемые значения | "}));
        clickLine(0);
        QVERIFY(standsOn(command));
    }

    void aLinkedTagLeadsToItsSignal()
    {
        Window &w = *m_window;
        cfgObject text = w.addTag(m_unit, {31, tagTypeBlob});
        cfgObject analog = w.addTag(m_unit, {11, tagTypeDouble});
        cfgObject misfit = w.addTag(m_unit, {21, tagTypeDouble});
        QVERIFY(w.open());
        QTreeView *tags = w.frame()->tV_tags;
        w.selectTags({text});

        // Both RTUs have the same name.
        Window::doubleClick(tags, w.tagRow(text));
        QCOMPARE(w->tV_RTU->currentIndex(), w->FindNodetV_RTUByKeyLink("r2"));
        QCOMPARE(w->tV_string->currentIndex().data(), "Версия");
        // A tag without a link leaves the signal view where it was, and the action cannot be
        // chosen for it.
        Window::doubleClick(tags, w.tagRow(misfit));
        QCOMPARE(w->GetTVSignal(), w->tV_string);
        QVERIFY(!Window::choose(tags, w->actGoToSign));

        // The string tab is still current here, so reaching "Ток" also proves that the tab follows
        // the signal's class.
        w.selectTags({analog});
        QVERIFY(Window::choose(tags, w->actGoToSign));
        QCOMPARE(w->GetTVSignal()->currentIndex().data(), "Ток");
        QVERIFY(w->actDelLinkSign->isEnabled());
        QCOMPARE(w->FindNodetV_RTU("Папка", {}), w->FindNodetV_RTUByKeyLink("r2").parent());
    }
};

QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
