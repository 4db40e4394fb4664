/*
 * Tests `QtStringList`, sorted and unsorted, with its duplicate policies, lookups, rearranging and
 * growth. `listOf` builds a list from words, and `shown` renders it in stored order while looking
 * up each entry, so most comparisons check order and lookup together. A long random run compares
 * the list with a plain `QStringList` that undergoes the same changes.
 */
#include "util/UQtStringList.h"

#include <QRandomGenerator>
#include <QTest>

#include <memory>

namespace {

// Lists built here ignore case, as the second constructor argument is false.
QtStringList listOf(const QString &texts, bool sorted, DuplicatesQt dup = dupIgnoreQt)
{
    QtStringList list(sorted, false, dup);
    for (const QString &text : texts.split(' '))
        list.AddString(text);
    return list;
}

/// The texts in stored order, with a "?" after each that a lookup misses.
QString shown(const QtStringList &list)
{
    QStringList texts;
    for (const QtStringItem &entry : list) {
        // With duplicates the lookup may return another position, so the texts are compared and
        // not the indexes.
        const int i = list.IndexOf(entry.str);
        const bool found = i >= 0 && list.item(i).str.toLower() == entry.str.toLower();
        texts << entry.str + (found ? "" : "?");
    }
    return texts.join(' ');
}

} // namespace

class StringListTest : public QObject
{
    Q_OBJECT

private slots:
    // "result" is what adding "ТОК" returns: -1 when ignored, -2 when refused, otherwise its
    // position. With case counting it goes to 0, as capitals sort before small letters. An
    // unsorted list disregards the policy and appends at 2.
    void duplicates_data()
    {
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<int>("policy");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("texts");
        QTest::newRow("ignored") << true << false << int(dupIgnoreQt) << -1 << "ток я";
        QTest::newRow("error") << true << false << int(dupErrorQt) << -2 << "ток я";
        QTest::newRow("accepted") << true << false << int(dupAcceptQt) << 1 << "ток ТОК я";
        QTest::newRow("case counts") << true << true << int(dupErrorQt) << 0 << "ТОК ток я";
        QTest::newRow("unsorted") << false << false << int(dupErrorQt) << 2 << "я ток ТОК";
    }

    void duplicates()
    {
        QFETCH(bool, sorted);
        QFETCH(bool, caseSensitive);
        QFETCH(int, policy);
        QtStringList list(sorted, caseSensitive, DuplicatesQt(policy));
        list.AddString("я");
        list.AddString("ток");
        QTEST(list.AddString("ТОК"), "result");
        QTEST(shown(list), "texts");
    }

    void agreesWithAPlainListUnderRandomChanges()
    {
        for (const bool sorted : {false, true}) {
            // The fixed seed repeats the same sequence in each run, so a failure can be
            // reproduced.
            QRandomGenerator random(1);
            QtStringList list(sorted, false, dupAcceptQt);
            QStringList expected;
            for (int step = 0; step < 2000; ++step) {
                // Sixty different texts over 2000 steps make duplicates frequent.
                const QString text = QString::number(random.bounded(60));
                if (random.bounded(5) < 2) {
                    // Ranges from -1 to the size, both inclusive, so `Delete` also gets positions
                    // just outside the list and must ignore them.
                    const int i = random.bounded(-1, expected.size() + 1);
                    list.Delete(i);
                    if (i >= 0 && i < expected.size())
                        expected.removeAt(i);
                } else {
                    expected << text;
                    if (sorted)
                        expected.sort();
                    // False for about one addition in four; the returned position and later
                    // lookups must be right either way.
                    const bool keepIndex = random.bounded(4) > 0;
                    QCOMPARE(list.AddObject(text, nullptr, keepIndex), expected.lastIndexOf(text));
                }
                // Looking up in only some of the steps lets several changes pile up in between.
                if (random.bounded(3) == 0) {
                    // Among equal texts `IndexOf` gives the lowest position and `IndexOfFirst` the
                    // highest.
                    QCOMPARE(list.IndexOf(text), expected.indexOf(text));
                    QCOMPARE(list.IndexOfFirst(text), expected.lastIndexOf(text));
                }
            }
            QCOMPARE(shown(list), expected.join(' '));
        }
    }

    void capacityGoesInStepsOfFifty()
    {
        QtStringList list(false, false, dupIgnoreQt);
        for (int i = 0; i < 51; ++i) {
            // Checked before each addition: fifty entries still fit, and the 51st raises the
            // capacity to 100.
            QCOMPARE(list.capacity(), 50);
            list.AddString("a");
        }
        QCOMPARE(list.capacity(), 100);
        list.Clear();
        QCOMPARE(list.capacity(), 50);
        int index = 0;
        QVERIFY(!list.Find("a", index));
        QCOMPARE(index, -1);
        // After this call `Clear` keeps a capacity of 100 instead of returning to 50.
        list.resize();
        list.Clear();
        QCOMPARE(list.capacity(), 100);
    }

    void rearrangedEntriesAreStillFound()
    {
        QtStringList list = listOf("c a d", false);
        // The new entry lands at index 1, yet the call returns 2.
        QCOMPARE(list.Insert(1, "e"), 2);
        QCOMPARE(list.Insert(-1, "x"), -1);
        QCOMPARE(shown(list), "c e a d");
        // A target past the end means the last place, giving "e a d c". The first exchange makes
        // it "a e d c", and the one with position 4 is ignored.
        list.Move(0, 99);
        list.Exchange(0, 1);
        list.Exchange(0, 4);
        QCOMPARE(shown(list), "a e d c");
        const QtStringList other = listOf("z b y", false);
        // The refused call must change nothing. The next one replaces positions 1 and 2 with "z"
        // and "b", and "c" at position 3 stays.
        QCOMPARE(list.ChStrings(1, 4, &other), -1);
        QCOMPARE(list.ChStrings(1, 3, &other), 0);
        // Appending a list to itself must stop at the entries it had at the start.
        list.AddStrings(&list);
        QCOMPARE(shown(list), "a z b c a z b c");

        // Sorting keeps the duplicates already present, although the policy is `dupIgnoreQt`.
        list.Sorted(true);
        QCOMPARE(shown(list), "a a b b c c z z");
        // Takes over the other list's order unsorted, and `ChString` replaces "b" in place;
        // lookups must still work in "z x y".
        list.Assign(&other);
        QCOMPARE(list.ChString(1, "x"), 1);
        QCOMPARE(shown(list), "z x y");
        // The list is still in sorted mode, so position 2 is disregarded: the entries are put in
        // order and "a" lands at 0. Once sorting is off, "b" is appended at the end.
        QCOMPARE(list.Insert(2, "a"), 0);
        list.Sorted(false);
        list.AddString("b");
        QCOMPARE(shown(list), "a x y z b");
    }

    void findsByPartsOfTheText()
    {
        const QtStringList list = listOf("a a.b cab", true, dupAcceptQt);
        // The whole text is not in the list, so the part behind the last "." is dropped and "A.B"
        // matches "a.b" at 1.
        QCOMPARE(list.IndexOfPart("A.B.c", "."), 1);
        QCOMPARE(list.IndexOfPart("cab", "."), 2);
        int index = 0;
        // After a shortened match the dropped part must equal the last argument, here ".c". "cab"
        // matches whole, so ".c" does not matter there.
        QVERIFY(list.FindPart("a.b.c", ".", index, ".c") && index == 1);
        QVERIFY(list.FindPart("cab", ".", index, ".c") && index == 2);
        QVERIFY(!list.FindPart("a.b.c", ".", index, ".d") && index == -1);
        QCOMPARE(list.IndexOfAfterPos(1, "a"), -1);
        // The search includes the start position itself: "cab" at 2 contains "b". A start past the
        // end finds nothing.
        QCOMPARE(list.IndexOfAfterPosPartialKey(2, "B"), 2);
        QCOMPARE(list.IndexOfAfterPosPartialKey(4, "B"), -1);
    }

    void createsAMissingList()
    {
        QtStringList *list = nullptr;
        Add2StringList(list, "b", nullptr);
        // Takes ownership only now, because the pointer is null until the first call has created
        // the list.
        const std::unique_ptr<QtStringList> owner(list);
        // Position 1 shows that the created list appends; a sorted one would put "a" before "b".
        QCOMPARE(Add2StringList(list, "a", this), 1);
        QCOMPARE(owner->item(owner->IndexOf("A")).obj, this);
    }
};

QTEST_GUILESS_MAIN(StringListTest)
#include "tst_stringlist.moc"
