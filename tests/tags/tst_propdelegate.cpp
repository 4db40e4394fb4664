#include "PropFixture.h"
#include "tags/PropDelegate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using standin::Call;

namespace {

struct ViewFixture : PropFixture
{
    ViewFixture()
    {
        // The view does not take ownership of a delegate, so the view is made its parent to have
        // it deleted.
        view.setItemDelegate(new PropDelegate(&view));
        view.setEditTriggers(QAbstractItemView::CurrentChanged);
        view.setSelectionBehavior(QAbstractItemView::SelectItems);
        view.setModel(&model);
        view.resize(500, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowActive(&view));
    }

    // Returns the editor opened by the change of current cell, or null if none opened. Expanding
    // is repeated because a tree view collapses again when its model is reset.
    QWidget *open(const QString &name)
    {
        view.expandAll();
        view.setCurrentIndex(cell(name));
        return view.indexWidget(cell(name));
    }

    // Sends the keys one by one, so a validator can drop some of them and the field may end up
    // with less than was typed. Empty keys leave the field cleared.
    QLineEdit *type(const QString &name, const QString &keys)
    {
        auto *line = qobject_cast<QLineEdit *>(open(name));
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        QTest::keyClicks(line, keys);
        return line;
    }

    // Makes the first group row current, which commits and closes the open editor.
    void leave() { view.setCurrentIndex(model.index(0, 0)); }

    QTreeView view;
};

} // namespace

class PropDelegateTest : public QObject
{
    Q_OBJECT

private slots:
    // Russian uses a decimal comma, so the comma and point rows below show that both are accepted.
    void initTestCase() { QLocale::setDefault(QLocale::Russian); }

    void typedNumbers_data()
    {
        QTest::addColumn<QVariant>("initial");
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QVariant>("stored");
        const auto row = [](const char *title, const QVariant &initial, const QByteArray &range,
                            const QString &keys, const QVariant &stored) {
            QTest::newRow(title) << initial << range << keys << stored;
        };
        row("in range", 5, "1=10", "10", 10);
        row("out of range", 5, "1=10", "11", 5);
        row("incomplete", 5, "", "-", 5);
        // Clearing the field stores 0 even though the range starts at 1.
        row("emptied", 5, "1=10", "", 0);
        // A range without an upper end does not hold the value back: -2147483647 is far below 1
        // and is still stored.
        row("lowest", 5, "1=", "-2147483647", -2147483647);
        // The space and the comma are dropped while typing, which leaves the digits 1000.
        row("no groups", 5, "", "1 0,00", 1000);
        row("comma", 0.5, "0=1.5", "1,25", 1.25);
        row("point", 0.5, "0=1.5", "1.25", 1.25);
        // Digits after the fourth decimal are not accepted, so the value is cut to 0.1234 and not
        // rounded to 0.1235.
        row("four decimals", 0.5, "0=1.5", "0.123456", 0.1234);
        row("above", 0.5, "0=1.5", "1,6", 0.5);
        row("half an exponent", 0.5, "0=1.5", "1e", 0.5);
        row("whole without a range", 2.0, "", "1e9", 2.0);
    }

    void typedNumbers()
    {
        QFETCH(QVariant, initial);
        QFETCH(QByteArray, range);
        QFETCH(QString, keys);
        ViewFixture f;
        f.add({"x", "X", initial, {}, range});
        f.type("x", keys);
        // Taking the focus from the editor is what commits the text here.
        f.view.setFocus();
        QTEST(f.host.value(f.tag, "x"), "stored");
    }

    // These values cannot survive a round trip through an editor: too many decimals, codes with no
    // caption, outer spaces with a line break, very long strings. Opening an editor and leaving it
    // untouched must therefore not write at all.
    void passingThroughWritesNothing()
    {
        ViewFixture f;
        f.host.set(f.tag, "deadband", 1.23456789);
        f.host.set(f.tag, "tagtype", 9);
        f.host.set(f.tag, "caption", " two\nlines ");
        f.host.set(f.tag, "mrid", QString(40'000, 'k'));
        f.add({"choice", "Выбор", QByteArray(40'000, 'c'), "a=А", {}});
        for (const char *name :
             {"using", "tagid", "tagtype", "mrid", "caption", "deadband", "choice"})
            QVERIFY2(f.open(name), name);
        f.leave();
        QCOMPARE(f.host.callCount(Call::CfgPropSetByName), 0);
    }

    void aChosenCaptionWritesItsCode()
    {
        ViewFixture f;
        auto *combo = qobject_cast<QComboBox *>(f.open("tagtype"));
        QCOMPARE(combo->currentText(), "Double");
        QTest::keyClick(combo, Qt::Key_Down); // the captions are sorted: "Integer" comes next
        f.leave();
        QCOMPARE(f.host.integer(f.tag, "tagtype"), 2);
    }

    void oneClickTogglesWithOrWithoutAnEditor()
    {
        ViewFixture f;
        f.view.expandAll();
        const QRect cell = f.view.visualRect(f.cell("using"));
        // The click goes to the window and not to a chosen widget, so it lands on whatever covers
        // the mark: the painted cell or the check box editor.
        const QPoint mark = f.view.viewport()->mapTo(&f.view, {cell.left() + 8, cell.center().y()});
        QTest::mouseClick(f.view.windowHandle(), Qt::LeftButton, {}, mark);
        QVERIFY(!f.host.flag(f.tag, "using"));

        QVERIFY(qobject_cast<QCheckBox *>(f.open("using")));
        QTest::mouseClick(f.view.windowHandle(), Qt::LeftButton, {}, mark);
        QVERIFY(f.host.flag(f.tag, "using"));
        f.leave();
        // One event per click; opening and leaving the editor must add none.
        QCOMPARE(f.events.size(), 2);
    }

    // Typed text outlives a reload as long as the host value of that same property is unchanged.
    // Once the host's mrid becomes "key", the editor shows it and the typed text is dropped.
    void aReloadKeepsWhatIsBeingTyped()
    {
        ViewFixture f;
        const QLineEdit *line = f.type("mrid", "abc");
        f.host.set(f.tag, "tagid", 8);
        f.host.set(f.tag, "caption", "new");
        f.model.reloadValues();
        QCOMPARE(f.shown("tagid"), "8");
        QCOMPARE(line->text(), "abc");

        f.host.set(f.tag, "mrid", "key");
        f.model.reloadValues();
        QCOMPARE(line->text(), "key");
    }

    void survivesTheErrorBox_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::newRow("focus taken") << false;
        QTest::newRow("model reset") << true;
    }

    void survivesTheErrorBox()
    {
        QFETCH(bool, reset);
        ViewFixture f;
        const QPointer<QLineEdit> line = f.type("tagid", "4");
        bool outlivedTheBox = false;
        // A nested event loop plays the part of a modal message box. While it runs, the focus
        // leaves the editor and the model may be reset, both of which normally close an editor.
        // The second timer ends the loop only after the effects of the first have been queued.
        connect(&f.model, &PropTreeModel::ShowError, [&] {
            QEventLoop box;
            QTimer::singleShot(0, &box, [&] {
                f.view.setFocus();
                if (reset)
                    f.model.setRootNode(f.unit);
                QTimer::singleShot(0, &box, &QEventLoop::quit);
            });
            box.exec();
            outlivedTheBox = line;
        });
        QTest::keyClick(line, Qt::Key_Return);
        // The editor has to live until the box returns, since its own key handling is still on the
        // call stack, and must be deleted afterwards.
        QTRY_VERIFY(!line);
        QVERIFY(outlivedTheBox);
        // A single update and a single error: losing the focus during the box must not commit the
        // rejected 4 again.
        QCOMPARE(f.events, (QStringList{"update tagid", "error 1 Идентификатор"}));
        QCOMPARE(f.host.integer(f.tag, "tagid"), 3);
    }
};

QTEST_MAIN(PropDelegateTest)
#include "tst_propdelegate.moc"
