/*
 * Checks creating, editing, numbering and unlinking tags through the whole window, with the link
 * data compared along the way. A tag is linked when its id and type match a signal of the RTU
 * named like its unit: the set-up provides analog 1010 and discrete 21 and 22. Results are mostly
 * read as "id/type" pairs taken from the host, where type 1 is Boolean, 3 is Double and 4 is Blob.
 * Dialog replies are queued first, because the dialogs run inside the triggered action.
 */
#include "support/Window.h"
#include "tags/NciCfgTag.h"
#include "telemetry/LinkRegistry.h"

#include <QScrollBar>
#include <QTest>

using Kind = TCfgObjectType;
using standin::Call;

class TagEditingTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> m_window;
    cfgObject m_unit = nullptr;

    /// "tagid/tagtype" of every tag of the unit.
    QString numbers() const
    {
        QStringList all;
        for (cfgObject tag : m_window->host.tags(m_unit))
            all.append(m_window->tagState(tag).section('|', 0, 1).replace('|', '/'));
        return all.join(' ');
    }

    // Queues a reply that fills in the numbering dialog once it is shown. The arguments are
    // captured by copy because the lambda runs after this method has returned. A disabled type box
    // is left alone, so the type given here then has no effect.
    void answerNumbering(const QString &begin, int delta, const QString &type = "Double")
    {
        m_window->user.nextAfter([=] {
            pSetNciTag->lE_begin->setText(begin);
            pSetNciTag->spinB_delta->setValue(delta);
            if (pSetNciTag->cB_type->isEnabled())
                pSetNciTag->cB_type->setCurrentText(type);
        });
    }

private slots:
    void init()
    {
        m_window = std::make_unique<Window>();
        m_window->addRtu("r1", "Ввод");
        m_window->addSignal("a1", typeAnalog, 1010, "Ток", "r1");
        m_window->addSignal("d1", typeDiscrete, 21, "Выключатель", "r1");
        m_window->addSignal("d2", typeDiscrete, 22, "Разъединитель", "r1");
        m_unit = m_window->host.addUnit("Ввод");
    }

    // The link check needs the window, and the comparison may return early, so it comes after the
    // window is destroyed.
    void cleanup()
    {
        const QString problem = m_window->linkProblem();
        m_window.reset();
        QCOMPARE(problem, QString());
    }

    void newRowsGoIntoTheFolderOrBesideTheTag()
    {
        Window &w = *m_window;
        QVERIFY(w.open());
        TagsFrame *frame = w.frame();
        w.selectFamily(Kind::controlpass);
        QCOMPARE(w->m_lblMessage->text(), QString("Фильтр Передаваемое управление"));
        // The first folder becomes current, so the first tag goes into it; the second tag and the
        // second folder then go beside that tag. Leading spaces in the expected rows show the
        // depth.
        for (QAction *action : {frame->actCreateFolder, frame->actCreateTag, frame->actCreateTag,
                                frame->actCreateFolder})
            QVERIFY(Window::choose(frame->tV_tags, action));
        QCOMPARE(Window::rows(frame->tV_tags).mid(1),
                 (QStringList{" Новая папка", "  0,", "  0,", "  Новая папка"}));
        QCOMPARE(numbers(), QString("0/1 0/1"));
        QCOMPARE(w.host.kind(w.host.tags(m_unit).first()), Kind::controlpass);
        QCOMPARE(w.tagRow(frame->m_model_prop->object()), frame->tV_tags->currentIndex());

        const QByteArray before = w.host.snapshot();
        // If the type of a new tag cannot be written, the tag must be removed again: the host
        // stays the same and the view keeps its root and four rows.
        w.host.refuse(Call::CfgPropSetByName, "tagtype");
        frame->actCreateTag->trigger();
        QCOMPARE(w.host.snapshot(), before);
        QCOMPARE(Window::rows(frame->tV_tags).size(), 5);
    }

    void editingTheKeyMovesTheLink_data()
    {
        QTest::addColumn<int>("family");
        for (const Kind family : kFamilies)
            QTest::addRow("kind %d", int(family)) << int(family);
    }

    void editingTheKeyMovesTheLink()
    {
        QFETCH(int, family);
        Window &w = *m_window;
        cfgObject tag = w.addTag(m_unit, {21, tagTypeBoolean, "tag"}, Kind(family));
        w.addTag(m_unit, {5, tagTypeBoolean, "neighbour"}, Kind(family));
        w.addTag(w.host.addUnit("Другое"), {21, tagTypeBoolean, "namesake"}, Kind(family));
        QVERIFY(w.open());
        w.selectTags({tag});

        // The steps build on one another, and the last number is the expected signal, 0 for no
        // link. Double drops the link because 22 is a discrete signal, and Boolean restores it. Id
        // 5 belongs to the neighbour, so it is refused and the link stays on 22. The namesake with
        // id 21 in another unit must not get in the way of the later 21.
        const std::tuple<const char *, const char *, int> edits[] = {
            {"tagid", "22", 22}, {"tagtype", "Double", 0}, {"tagtype", "Boolean", 22},
            {"tagid", "5", 22},  {"caption", "new", 22},   {"tagid", "99", 0},
            {"tagid", "21", 21}, {"tagid", "", 0}};
        for (const auto &[name, text, locId] : edits) {
            Window::editProperty(w.frame()->tV_propTag, name, text);
            QCOMPARE(isTagLinked(tag) ? linkOfTag(tag)->locId : 0, locId);
            QCOMPARE(w.linkProblem(), QString());
        }
        QCOMPARE(w.tagRow(tag).data(), "0, new");
        QCOMPARE(w.user.takeSeen(), QStringList{"Дублирование ключевого поля Идентификатор"});
    }

    // Triggering the action leaves the focus in the editor, so the typed 21 has to be committed to
    // the old tag before the new one becomes current. Switching the family must likewise save the
    // 7.
    void typingSurvivesAnActionThatTakesNoFocus()
    {
        Window &w = *m_window;
        cfgObject tag = w.addTag(m_unit, {1, tagTypeBoolean});
        QVERIFY(w.open());
        w.selectTags({tag});
        Window::typeProperty(w.frame()->tV_propTag, "tagid", "21");
        w.frame()->actCreateTag->trigger();
        Window::typeProperty(w.frame()->tV_propTag, "tagid", "7");
        w.selectFamily(Kind::pass);
        QCOMPARE(numbers(), QString("21/1 7/0"));
    }

    void aLongValueDoesNotScrollTheCaptionsAway()
    {
        Window &w = *m_window;
        cfgObject tag = w.addTag(m_unit, {21, tagTypeBoolean, "tag", QString(64, 'a')});
        QVERIFY(w.open());
        w.selectTags({tag});
        Window::typeProperty(w.frame()->tV_propTag, "caption", "x");
        QCOMPARE(w.frame()->tV_propTag->horizontalScrollBar()->value(), 0);
    }

    void numbersAFolderAndLinksWhatFits()
    {
        Window &w = *m_window;
        cfgObject root = w.host.rootFolder(m_unit);
        // The angle brackets must appear literally in the message further down and not be read as
        // markup.
        cfgObject folder = w.host.addFolder(root, "<A>");
        w.host.addTag(folder);
        cfgObject nested = w.host.addTag(w.host.addFolder(folder, "B"));
        w.host.addTag(folder, {7, tagTypeBlob});
        w.host.addTag(folder);
        w.host.addTag(root);
        QVERIFY(w.open());
        w.selectTags({folder});

        answerNumbering("1 000", 10);
        QVERIFY(Window::choose(w.frame()->tV_tags, w.frame()->actGroupEditTags));
        // Numbers go down the folder tree in order, the nested tag included. The tag with id 7 is
        // skipped without using up a number, so the next one gets 1020, and the tag outside the
        // folder stays at 0. The space in "1 000" is accepted as a digit group separator.
        QCOMPARE(numbers(), QString("1000/3 1010/3 7/4 1020/3 0/0"));
        // The nested tag got 1010 as Double, which is the analog signal of the set-up.
        QVERIFY(isTagLinked(nested));
        QCOMPARE(pSetNciTag->lE_count->text(), QString("3"));

        w.user.takeSeen();
        w.frame()->actGroupEditTags->trigger();
        QCOMPARE(w.user.takeSeen(),
                 QStringList{"У устройства Ввод в папке <A> нет тегов с tagid=0"});
    }

    void numbersASelectionOfCommandsAsBoolean()
    {
        Window &w = *m_window;
        QList<cfgObject> tags;
        for (int i = 0; i < 3; ++i)
            tags.append(w.addTag(m_unit, {}, Kind::controlsource));
        QVERIFY(w.open());
        w.selectFamily(Kind::controlsource);
        Window::click(w.frame()->tV_tags, w.tagRow(tags[2]));
        // One selected tag is not enough for group numbering.
        QVERIFY(!w.frame()->actGroupEditTags->isEnabled());
        Window::click(w.frame()->tV_tags, w.tagRow(tags[0]), Qt::ControlModifier);

        answerNumbering("21", 1);
        w.frame()->actGroupEditTags->trigger();
        // Tags are numbered in the order they were clicked: the third gets 21 and the first 22.
        // Their type is Boolean even though the reply asked for Double.
        QCOMPARE(numbers(), QString("22/1 0/0 21/1"));
    }

    void numberingRefuses_data()
    {
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        // The last start fails by overflow: three tags with step 2 need 2147483644, 2147483646 and
        // 2147483648, and the last exceeds the int maximum of 2147483647. In all four cases no tag
        // is changed.
        for (const char *begin : {"0", "word", "-4", "2147483644"}) {
            QTest::newRow(begin)
                << begin
                << QString("Ошибка конвертирования %1 в число. Введите правильное значение")
                       .arg(begin)
                << "14/4 0/0 0/0 0/0";
        }
        // 12 is given to the first tag, then 14 meets the existing id. Numbering stops there, and
        // the tag already numbered keeps its 12/3.
        QTest::newRow("duplicate")
            << "12"
            << "Дублирование ключевого поля tagid=14. Задайте другое начальное значение и повторите попытку"
            << "14/4 12/3 0/0 0/0";
    }

    void numberingRefuses()
    {
        QFETCH(QString, begin);
        Window &w = *m_window;
        w.addTag(m_unit, {14, tagTypeBlob});
        for (int i = 0; i < 3; ++i)
            w.addTag(m_unit, {});
        QVERIFY(w.open());

        // Three replies are queued: the first fills in the dialog, the second agrees to the error
        // message, the third declines what follows. The message is thus the second entry seen, and
        // value(1) yields an empty string if it never came.
        answerNumbering(begin, 2);
        w.user.next(User::agree);
        w.user.next(User::decline);
        w.frame()->actGroupEditTags->trigger();
        QTEST(w.user.takeSeen().value(1), "message");
        QTEST(numbers(), "expected");
    }

    // Both the linked tag in the nested folder and the tag with id 7, which matches no signal,
    // lose their ids but keep their types. The linked tag outside the folder is untouched.
    void unlinkingAFolderZeroesEveryIdBelowIt()
    {
        Window &w = *m_window;
        cfgObject folder = w.host.addFolder(w.host.rootFolder(m_unit), "A");
        w.host.addTag(w.host.addFolder(folder, "B"), {21, tagTypeBoolean, "linked", "d1"});
        w.host.addTag(folder, {7, tagTypeDouble});
        w.addTag(m_unit, {22, tagTypeBoolean, "outside", "d2"});
        QVERIFY(w.open());
        w.selectTags({folder});
        QVERIFY(Window::choose(w.frame()->tV_tags, w->actDelLinkFold));
        QCOMPARE(numbers(), QString("0/1 0/3 22/1"));
    }
};

QTEST_MAIN(TagEditingTest)
#include "tst_tagediting.moc"
