/*
 * Tests two check-list dialogs, one for linked and one for unlinked tags, on records that the
 * tests make themselves. The fixture finds the dialog's view and count field by their object names
 * and presses Space to tick a row, as a user would. A tick is written into the record itself, so
 * each test declares its records before the fixture, and they outlive the dialog.
 */
#include "form/ListDifferentTags.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QTest>

namespace {

int tagObject; // the lists never look into a tag

linkNodes link(const QString &rtu, int locId, const QString &name)
{
    linkNodes record(&tagObject, locId, TCfgObjectType::source);
    record.QStrNameRTU = rtu;
    record.QStrName = name;
    record.QStrTagText = "тег";
    record.changed = true;
    return record;
}

template <class Dialog>
struct Fixture
{
    QStringList rows() const
    {
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, 0).data().toString();
        return texts;
    }

    // Goes through the view and not through setData, so a row that may not be ticked stays as it
    // is.
    void toggle(int row) const
    {
        view->setCurrentIndex(model->index(row, 0));
        QTest::keyClick(view, Qt::Key_Space);
    }

    Dialog dialog;
    // The members are initialized in this order: the model comes from the view, and the tester
    // needs the model.
    QListView *view = dialog.template findChild<QListView *>("lV_dif");
    QLineEdit *count = dialog.template findChild<QLineEdit *>("lE_All");
    QAbstractItemModel *model = view->model();
    QAbstractItemModelTester tester{model};
};

} // namespace

class CheckListsTest : public QObject
{
    Q_OBJECT

private slots:
    void listsLinksInTheOrderOfTheirTexts()
    {
        linkNodes links[] = {link("а", 1, "Ток"), link("Б", 9, "%4"), link("Б", 10, "Ток")};
        const QList<linkNodes *> list{&links[0], &links[1], &links[2]};
        Fixture<ListDifferentTags> f;
        f.dialog.SetModel(list, true, {"c", "a", "b"});
        QCOMPARE(f.rows(), (QStringList{"a", "b", "c"}));

        // Two texts do not fit three links, so the rows are built from the records, and the
        // attempt to edit one has no effect.
        f.dialog.SetModel(list, true, {"too", "few"});
        f.model->setData(f.model->index(0, 0), "edited");
        // Texts are compared by character code: "10" comes before "9", and the capital "Б" before
        // the small "а". The name "%4" must come through unfilled.
        QCOMPARE(f.rows(),
                 (QStringList{"Б | 10 | Ток | тег", "Б | 9 | %4 | тег", "а | 1 | Ток | тег"}));
    }

    void aTickChangesItsRecordAndTheCount()
    {
        linkNodes links[] = {link("B", 1, "x"), link("A", 2, "y"), link("C", 3, "z")};
        links[2].changed = false;
        bool sortedAgain = false;
        Fixture<ListDifferentTags> f;
        // Sorted by RTU, row 0 is links[1], row 1 is links[0] and row 2 is links[2].
        f.dialog.SetModel({&links[0], &links[1], &links[2]}, true);
        QCOMPARE(f.count->text(), "2");

        connect(f.model, &QAbstractItemModel::layoutChanged, [&] { sortedAgain = true; });
        f.toggle(0);
        // The row is unticked already, so the count must stay at 1 and not fall a second time.
        f.model->setData(f.model->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
        QVERIFY(links[0].changed && !links[1].changed);
        QCOMPARE(f.count->text(), "1");
        f.toggle(2);
        QVERIFY(links[2].changed);
        QCOMPARE(f.count->text(), "2");
        QVERIFY(!sortedAgain);

        // With false as the second argument the rows cannot be ticked, and the record keeps its
        // mark.
        f.dialog.SetModel({&links[0]}, false);
        f.toggle(0);
        QVERIFY(links[0].changed);
    }

    void listsUnlinkedTagsAndForgetsThem()
    {
        NolinkNodes match{&tagObject, 7, "Double", "mrid", 12, "Analog", "RTU", "key"};
        Fixture<ListDifferentNoLinkTags> f;
        f.dialog.SetModel({&match}, false, true);
        QCOMPARE(f.rows(), QStringList{"7 | Double | mrid | 12 | Analog | key"});
        f.dialog.ClearModel();
        QCOMPARE(f.rows(), QStringList());

        // With true as the second argument the "mrid" part is left out of the row.
        f.dialog.SetModel({&match}, true, true);
        QCOMPARE(f.rows(), QStringList{"7 | Double | 12 | Analog | key "});
        f.toggle(0);
        QVERIFY(!match.isChecked);
        QCOMPARE(f.count->text(), "0");
    }

    void scrollsToTheEndOfALongName()
    {
        linkNodes links[] = {link("A", 1, "x"), link("B", 2, QString(250, 'W'))};
        Fixture<ListDifferentTags> f;
        f.dialog.SetModel({&links[0], &links[1]}, true);
        f.dialog.show();
        // The range of the scroll bar is settled when the view is laid out, so the window has to
        // be shown first.
        QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
        // The greatest scroll position plus the visible width is the width of the contents. It
        // must exceed the bare text, since the check box takes room as well.
        QVERIFY(f.view->horizontalScrollBar()->maximum() + f.view->viewport()->width()
                > f.view->fontMetrics().horizontalAdvance(f.rows().last()));
    }
};

QTEST_MAIN(CheckListsTest)
#include "tst_checklists.moc"
