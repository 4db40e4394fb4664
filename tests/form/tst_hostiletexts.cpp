/*
 * Runs the form's scenarios once for each hostile name, to check what becomes of quotes, format
 * marks, separators, markup, long text and malformed bytes on their way between server, window and
 * host. A global data table supplies the bytes, and init derives the window's and the server's
 * form of them before it builds a fresh window with one folder, one RTU and two analog signals.
 * Each test adds its own units and tags, opens the window, acts on it and compares the result with
 * the matching form. The cleanup step then asks the window whether its links are still consistent.
 */
#include "form/FrmInfo.h"
#include "support/Window.h"
#include "telemetry/TelemetrCfg.h"
#include "util/ConvertStr.h"

#include <QMessageBox>
#include <QTest>

/// Every test runs with each text as the name of everything, and as the end of every key.
class HostileTextsTest : public QObject
{
    Q_OBJECT

    std::optional<Window> m_window;
    /// As the host holds it, as the window shows it, and as it comes back from the server.
    QByteArray m_bytes;
    QString m_text, m_name;

private slots:
    void initTestCase_data()
    {
        // A table filled in initTestCase_data is global: Qt Test repeats every test function for
        // each of its rows, and init fetches the row with QFETCH_GLOBAL.
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("quotes") << QByteArray("x'; DELETE FROM Measurement; --\"\\");
        QTest::newRow("always true") << QByteArray("' OR ''='");
        QTest::newRow("formats") << QByteArray("%n%s%d%%%1%2%L1");
        QTest::newRow("separators") << QByteArray("a | b;c=d*[");
        QTest::newRow("markup") << QByteArray("<b>x</b>&amp;<img src=y>");
        // The letter takes two bytes in UTF-8, so this text has 2000 characters but 4000 bytes. A
        // limit counted in bytes therefore cuts it at another place than one counted in
        // characters.
        QTest::newRow("long") << QByteArray("я").repeated(2000);
        // Three kinds of malformed UTF-8: a byte that never occurs in it, a lead byte followed by
        // "z" instead of a continuation, and a three-byte sequence that ends after two bytes.
        QTest::newRow("broken") << QByteArray("a\xff\xd1z\xe2\x82");
    }

    void init()
    {
        QFETCH_GLOBAL(QByteArray, bytes);
        m_bytes = bytes;
        // Decoding puts replacement characters where the bytes are malformed, so m_text can't be
        // turned back into m_bytes. Tests therefore write m_bytes to the host and expect m_text on
        // screen.
        m_text = QString::fromUtf8(bytes);
        m_name = GetRusQStr(toServerText(m_text));
        Window &w = m_window.emplace();
        w.addFolder('f' + m_name, m_name);
        w.addRtu('r' + m_name, m_name, 'f' + m_name);
        w.addSignal('a' + m_name, typeAnalog, 11, m_name, 'r' + m_name);
        w.addSignal('b' + m_name, typeAnalog, 12, m_name, 'r' + m_name);
    }

    void cleanup()
    {
        // The answer is kept and the window destroyed before the comparison, because a failing
        // QCOMPARE returns at once and would leave the window alive.
        const QString problem = m_window->linkProblem();
        m_window.reset();
        QCOMPARE(problem, QString());
    }

    void comeFromTheServerIntoTagsUnitsAndListings()
    {
        Window &w = *m_window;
        cfgObject unit = w.host.addUnit("Другое");
        cfgObject tag = w.addTag(unit, {0, tagTypeDouble});
        QVERIFY(w.open());
        QCOMPARE(Window::rows(w->tV_RTU), QStringList({m_name, ' ' + m_name}));
        QCOMPARE(w->m_lblMessage->textFormat(), Qt::PlainText);

        w.selectTags({tag});
        w.selectSignals({'a' + m_name});
        // The answer is queued before the trigger, since the question about the differing unit and
        // RTU opens inside it. The box is answered first, so that a failing comparison, which
        // leaves the lambda, can't keep it open.
        w.user.next([](QDialog *box) {
            User::agree(box);
            QCOMPARE(static_cast<QMessageBox *>(box)->textFormat(), Qt::PlainText);
        });
        w->actLink->trigger();
        QVERIFY(w.user.takeSeen().join("").contains(" RTU " + m_name + " связываемого"));
        // A tag state reads number, type, caption, key. Linking fills in number 11 and caption;
        // the caption is cut to the byte limit while the key stays whole.
        QCOMPARE(w.tagState(tag), "11|3|" + cutToBytes(m_name) + "|a" + m_name);

        // The first signal already has its tag, so only the second gets a new one, which is then
        // the last in the unit.
        w.selectSignals({'a' + m_name, 'b' + m_name});
        QVERIFY(Window::choose(w->GetTVSignal(), w->actLinkNewTags));
        QCOMPARE(w.tagState(w.host.tags(unit).last()),
                 "12|3|" + cutToBytes(m_name) + "|b" + m_name);

        w->actCheckLinkRTU->trigger();
        QCOMPARE(FInfo->listWidget1->count(), 2);
        QCOMPARE(FInfo->listWidget1->item(0)->text(),
                 " 11, " + m_name + " | " + m_name + " | Другое");

        QVERIFY(Window::choose(w->tV_RTU, w->actAddUnit));
        QCOMPARE(w.host.text(w.host.units().last(), "name"), cutToBytes(m_name));
    }

    void goFromTheHostIntoTheDatabase()
    {
        Window &w = *m_window;
        cfgObject unit = w.host.addUnit("");
        cfgObject tag = w.addTag(unit, {31, tagTypeBoolean});
        // The extra "u" tells the unit's name from the tag's caption, so swapping the two would
        // show in the comparisons below.
        w.host.set(unit, "name", "u" + m_bytes);
        w.host.set(tag, "caption", m_bytes);
        QVERIFY(w.open());
        w->actListNoLink->trigger();
        QCOMPARE(FInfo->listWidget1->item(0)->text(), "31, " + m_text + " | u" + m_text);

        w.selectTags({w.host.rootFolder(unit)});
        w.frame()->actAddToZex->trigger();
        w.tick();
        QCOMPARE(w.user.takeSeen().last(), "Сигналы в БД добавлены");
        const tMeas *signal = pCfgTele->findSignal(w.host.text(tag, "mrid"));
        QVERIFY(signal);
        // Text from the host is cut first and converted for the server afterwards, so the expected
        // value repeats the steps in that order.
        QCOMPARE(signal->name, GetRusQStr(toServerText(cutToBytes(m_text))));
        QCOMPARE(signal->nameRTU, GetRusQStr(toServerText(cutToBytes('u' + m_text))));
        QCOMPARE(w.count("Measurement"), 3);
    }

    void aUnitMadeFromAnRtuStillBelongsToIt()
    {
        Window &w = *m_window;
        // The unit carries the cut name, as one made from the RTU would. It must still match the
        // RTU's full name: no mismatch is listed, and adding tag 31 gives a third measurement but
        // no second RTU.
        cfgObject unit = w.host.addUnit(cutToBytes(m_name));
        w.addTag(unit, {11, tagTypeDouble});
        cfgObject tag = w.addTag(unit, {31, tagTypeBoolean});
        QVERIFY(w.open());
        w->actCheckLinkRTU->trigger();
        QCOMPARE(FInfo->listWidget1->count(), 0);
        w.selectTags({tag});
        w.frame()->actAddToZex->trigger();
        QCOMPARE(w.count("Measurement"), 3);
        QCOMPARE(w.count("RemoteUnit"), 1);
    }

    void arriveInNotifications()
    {
        Window &w = *m_window;
        cfgObject tag = w.addTag(w.host.addUnit("Ввод"), {13, tagTypeDouble, "свой"});
        QVERIFY(w.open());
        w.addRtu('s' + m_name, m_name + '2', 'f' + m_name);
        w.addSignal('c' + m_name, typeAnalog, 13, m_name + '3', 'r' + m_name);
        w.sql("UPDATE IdentifiedObject SET name_ = name_ || '1' WHERE KeyLink = ?", {'a' + m_name});
        w.remove('b' + m_name);
        w.tick();
        QCOMPARE(Window::rows(w->tV_RTU), QStringList({m_name, ' ' + m_name, ' ' + m_name + '2'}));
        w.selectSignals({'a' + m_name});
        QCOMPARE(Window::rows(w->tV_analog).mid(1),
                 QStringList({' ' + m_name + '1', ' ' + m_name + '3'}));
        // The tag waited with number 13 and its own caption. The arriving signal supplies the key
        // and leaves the caption alone.
        QCOMPARE(w.tagState(tag), "13|3|свой|c" + m_name);
        QCOMPARE(w.count("Measurement"), 2);
    }

    void areShownInTitlesAndEnumerations()
    {
        Window &w = *m_window;
        cfgObject tag = w.addTag(w.host.addUnit("Ввод"), {11, tagTypeDouble});
        w.host.set(tag, "caption", m_bytes);
        // The title's "%s" gives way to the caption and "%n" stays as typed, so the row has to
        // start with the caption followed by "%n".
        w.host.setTitle(tag, "caption," + m_bytes, "%s%n" + m_bytes);
        standin::Property type = w.host.description(tag, "tagtype");
        type.caption = m_bytes;
        type.enumeration = m_bytes + ";3=" + m_bytes;
        type.range = m_bytes;
        w.host.describe(tag, type);
        QVERIFY(w.open());
        // Taken after opening, so that the comparison at the end covers only showing, editing and
        // painting, none of which may write to the host.
        const QByteArray before = w.host.snapshot();

        w.selectTags({tag});
        QVERIFY(w.tagRow(tag).data().toString().startsWith(m_text + "%n"));
        QTreeView *view = w.frame()->tV_propTag;
        const QModelIndex row = view->model()
                                    ->match(view->model()->index(0, 0), Qt::DisplayRole, m_text, 1,
                                            Qt::MatchExactly | Qt::MatchRecursive)
                                    .value(0);
        QVERIFY(row.isValid());
        view->edit(row.siblingAtColumn(1));
        QVERIFY(view->findChild<QComboBox *>());
        w->grab();
        w.selectUnits(w.host.units());
        QCOMPARE(w.host.snapshot(), before);
    }
};

QTEST_MAIN(HostileTextsTest)
#include "tst_hostiletexts.moc"
