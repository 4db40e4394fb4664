/*
 * Tests the property tree model without a view: how properties are grouped, how enumeration and
 * range strings are read, and what an edit does to the host, the displayed text and the tag's
 * link. The fixture supplies a tag with id 3 and records the model's signals as strings, so their
 * order is checked along with their content. Host calls can be made to fail, which shows that a
 * refused or undone edit leaves the host as it was.
 */
#include "PropFixture.h"
#include "tags/ObjectLinks.h"

#include <QTest>

using standin::Call;

namespace {

/// "group: name name; group: name"
QString outline(const PropTreeModel &model)
{
    QStringList groups;
    for (const auto &group : model.GetRootNode()->children()) {
        groups << group->caption + ':';
        for (const auto &row : group->children())
            groups.last() += ' ' + row->name;
    }
    return groups.join("; ");
}

} // namespace

class PropModelTest : public QObject
{
    Q_OBJECT

private slots:
    void groupsThePropertiesOfEachKind()
    {
        PropFixture f;
        QCOMPARE(
            outline(f.model),
            "Базовые свойства: number using; Собственные свойства: tagid tagtype mrid caption period deadband");

        // With number and using gone, the first group has no rows and disappears. Of the
        // processing properties only procMul is left, and it is then listed as an ordinary row.
        for (const char *name : {"number", "using", "procType", "procAdd", "procInvert"})
            f.host.removeProperty(f.tag, name);
        f.model.setRootNode(f.tag);
        QCOMPARE(outline(f.model),
                 "Собственные свойства: tagid tagtype mrid caption period deadband procMul");

        f.model.setRootNode(f.unit);
        QCOMPARE(
            outline(f.model),
            "Базовые свойства: number protocol caption $CHECKED template; Собственные свойства: name path");
        QCOMPARE(f.cell("$CHECKED").siblingAtColumn(0).data(), "Использование");
        QCOMPARE(f.cell("$CHECKED").data(Qt::CheckStateRole), int(Qt::Checked));
        QCOMPARE(f.cell("name").siblingAtColumn(0).data(), "Имя");

        f.model.setRootNode(f.host.direction());
        QCOMPARE(outline(f.model), "Базовые свойства: number caption using");
        f.model.setRootNode(f.host.root());
        QCOMPARE(f.model.rowCount(), 0);

        f.model.setRootNode(f.tag);
        // A null object empties the tree, and a reload after that must cope with having no object.
        f.model.setRootNode(nullptr);
        f.model.reloadValues();
        QCOMPARE(f.model.rowCount(), 0);
        QVERIFY(!f.model.object());
    }

    void readsEnumerationsAndRanges()
    {
        EnumMap map;
        // Entries lacking an equals sign, a code or a caption are dropped. A repeated caption
        // keeps the later code, so "Один" gives 4 and not 1, and only the first equals sign
        // splits, which gives "a=b". The last entry is cut to 200 characters: 3 for " 5=" and 197
        // of the 300 x.
        EnumTUV2Map(" 1 = Один ;junk;=Нет;2=;3=a=b;4=Один; 5=" + QString(300, 'x'), map);
        QCOMPARE(map, (EnumMap{{"Один", "4"}, {"a=b", "3"}, {QString(197, 'x'), "5"}}));

        // Starting values that no case would produce, so an untouched output can be told from a
        // written one.
        int min = 7;
        int max = 8;
        QVERIFY(!getIRange("1..10", min, max));
        QCOMPARE(min, 7);
        // A lower bound that is not a number reads as 0, and the range still counts as valid.
        QVERIFY(getIRange("x=10", min, max));
        QCOMPARE(std::pair(min, max), std::pair(0, 10));

        PropFixture f;
        standin::Property huge{"huge", "Huge", 1, "1=Один"};
        // With a count this large the row shows the bare value 1 instead of its caption, while
        // tagtype still shows "Double".
        huge.enumerationCount = 1100;
        f.add(huge);
        QCOMPARE(f.shown("huge"), "1");
        QCOMPARE(f.shown("tagtype"), "Double");
    }

    void edits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("events");
        const auto row = [](const char *title, const QString &name, const QString &text,
                            const QVariant &stored, const QString &shown,
                            const QStringList &events) {
            QTest::newRow(title) << name << text << stored << shown << events;
        };
        row("text", "caption", " Ёж %1 ", "Ёж %1", "Ёж %1", {"update caption"});
        row("all digits", "deadband", "12,34567", 12.34567, "12.34567", {"update deadband"});
        // The link of the old id is dropped before the update is reported, so the unlink signal
        // carries 3 and not 7.
        row("new id", "tagid", "7", 7, "7", {"unlink 3", "update tagid"});
        row("emptied id", "tagid", "", 0, "0", {"unlink 3", "update tagid"});
        // "03" parses to the stored 3: the edit is reported, but the link is kept.
        row("same id", "tagid", "03", 3, "3", {"update tagid"});
        // Id 4 is already taken, so the value returns to 3. The update is reported before the
        // error, and the link is not touched.
        row("duplicate id", "tagid", "4", 3, "3", {"update tagid", "error 1 Идентификатор"});
        row("caption", "tagtype", "Blob", 4, "Blob", {"unlink 3", "update tagtype"});
        row("bare code", "tagtype", "9", 9, "9", {"unlink 3", "update tagtype"});
        // Neither a known caption nor a number, so nothing is written or reported.
        row("no number", "tagtype", "Dbl", 3, "Double", {});
        row("read-only for the host", "number", "9", 1, "1", {});
    }

    void edits()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        PropFixture f;
        f.host.set(f.tag, "number", 1);
        f.model.reloadValues();
        f.model.setData(f.cell(name), text);
        QTEST(f.host.value(f.tag, qPrintable(name)), "stored");
        QTEST(f.shown(name), "shown");
        QTEST(f.events, "events");
    }

    void aTagWithoutIdHasNoLinkAndNoKey()
    {
        PropFixture f;
        f.host.set(f.tag, "tagid", 0);
        // Without an id there is no key to compare, so this failure must stay unused. It is
        // cancelled before the next edit, which does set an id and would run into it.
        f.host.refuseOnce(Call::CfgKeyDup);
        f.model.setData(f.cell("tagtype"), "Blob");
        f.host.stopRefusing();
        f.model.setData(f.cell("tagid"), "7");
        QCOMPARE(f.events, (QStringList{"update tagtype", "update tagid"}));
    }

    // The unlink must wait until the host accepts the write; no unlink event may appear here.
    void aRefusedWriteKeepsValueAndLink()
    {
        PropFixture f;
        f.host.refuse(Call::CfgPropSetByName);
        f.model.setData(f.cell("tagid"), "7");
        QCOMPARE(f.shown("tagid"), "3");
        QCOMPARE(f.events, (QStringList{"update tagid",
                                        "error 0 Не удалось изменить свойство \"Идентификатор\""}));
    }

    // The row shows 1.2346 for 1.23456789 and nothing for code 9. An undo that wrote the displayed
    // text back would lose the real value, so the whole host snapshot is compared.
    void anUndoRestoresWhatTheRowCannotShow()
    {
        PropFixture f;
        f.host.set(f.tag, "deadband", 1.23456789);
        f.host.set(f.tag, "tagtype", 9);
        f.model.reloadValues();
        const QByteArray before = f.host.snapshot();
        f.host.refuse(Call::CfgKeyDup);
        f.model.setData(f.cell("deadband"), "2");
        f.model.setData(f.cell("tagtype"), "Blob");
        QCOMPARE(f.host.snapshot(), before);
        QCOMPARE(f.shown("deadband"), "1.2346");
        QCOMPARE(f.shown("tagtype"), "");
    }

    void anUnreadableValueIsEmpty()
    {
        PropFixture f;
        f.host.refuse(Call::CfgPropGetByName, "caption");
        f.model.reloadValues();
        // A failed read leaves the row in place with empty text.
        QVERIFY(f.cell("caption").isValid());
        QCOMPARE(f.shown("caption"), "");
    }

    void dependentRowsFollowTheProcessingType()
    {
        PropFixture f;
        CpropNode *node = f.model.nodeFromIndex(f.cell("period"));
        QCOMPARE(f.model.CreateDependFields4setData(node), 0);
        node->hasDepend = true; // no listed row has dependents of its own
        node->value = "Аналоговая";
        QCOMPARE(f.model.CreateDependFields4setData(node), 2);
        node->value = "Дискретная";
        // The new set of rows replaces the old one: after two rows for the analog type, the first
        // child is now the single row of the discrete type.
        QCOMPARE(f.model.CreateDependFields4setData(node), 1);
        QCOMPARE(node->child(0)->caption, "Инверсия");
    }

    void listsOutgoingLinks()
    {
        PropFixture f;
        f.host.addLink(f.tag, f.unit);
        f.host.addLink(f.host.line(), f.tag);
        // Starts with an unrelated entry to show that the list is replaced and not appended to.
        // The link from the line to the tag is incoming and must not be counted.
        QList<cfgObject> links{f.tag};
        QCOMPARE(GetLinks(nullptr, &links), -1);
        QCOMPARE(GetLinks(f.tag, &links), 1);
        QCOMPARE(links, QList<cfgObject>{f.unit});
    }
};

QTEST_MAIN(PropModelTest)
#include "tst_propmodel.moc"
