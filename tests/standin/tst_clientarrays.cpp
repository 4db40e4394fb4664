/*
 * Checks the record array that CZEArray wraps: the order of its keys, null values, a late post and
 * damaged bytes. The tests start from makeArray, an empty array with a text and a number field and
 * a key on both. The order test changes the array at random and keeps the same rows in a plain
 * vector, against which a sorted copy tells what the keys must give.
 */
#include "host/VumZexExtra.h"
#include "server/CZEArray.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// The values are the positions of the fields in the setKeys call of makeArray and are passed as
// key numbers, so both orders must change together.
enum Key { kByName, kByNumber };

CZEArray makeArray()
{
    constexpr ZEAFieldDef kFields[] = {{"name", ZERTypeCode::String},
                                       {"number", ZERTypeCode::Int32}};
    CZEArray array;
    ZEACreate(&array.m_arr, 0);
    ZEAFldAdd(array.m_arr, 2, kFields);
    array.setKeys({"name", "number"});
    return array;
}

} // namespace

class ClientArraysTest : public QObject
{
    Q_OBJECT

private slots:
    // Enough records to split and empty the blocks of a key, with long runs of equal values and
    // names that differ only late. The second key is first used half way through.
    void keysStayOrderedUnderChanges()
    {
        struct Row
        {
            ZERData *record;
            QString name;
            int number;
        };
        std::vector<Row> rows;
        CZEArray array = makeArray();
        QRandomGenerator random(1);

        // Fills the draft with random values, posts it and gives a row with the record that
        // RecPost returned, which need not be the draft. The numbers run from -2 to 2, as the
        // upper bound is excluded, and there are at most 600 names, so 4000 records give long runs
        // of equal values.
        const auto store = [&](ZERData *draft) {
            const QString prefix = random.bounded(2) ? "common start " : "";
            Row row{nullptr, prefix + QString::number(random.bounded(300)), random.bounded(-2, 3)};
            const QByteArray name = row.name.toLatin1();
            array.SetVal(draft, "name", {ZERTypeCode::String, 0, name.size(), name.constData()});
            array.SetVal(draft, "NUMBER", {ZERTypeCode::Int32, 0, row.number, nullptr});
            row.record = array.RecPost(draft);
            return row;
        };
        const auto check = [&](Key key, auto member) {
            std::vector<Row> sorted = rows;
            // A stable sort leaves equal values in the order of the rows, so the key must list
            // them in order of insertion too, even after an edit.
            std::stable_sort(sorted.begin(), sorted.end(),
                             [&](const Row &a, const Row &b) { return a.*member < b.*member; });
            QCOMPARE(array.RecCount(), int(sorted.size()));
            for (size_t i = 0; i < sorted.size(); ++i) {
                QCOMPARE(array.record(int(i), key), sorted[i].record);
                // At the start of a run of equal values, find must give the first record of that
                // run. For -2, -2, -1 it is asked at positions 0 and 2.
                if (i == 0 || sorted[i - 1].*member != sorted[i].*member)
                    QCOMPARE(array.find(sorted[i].*member, key), sorted[i].record);
            }
        };

        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < 2000; ++i) {
                rows.push_back(store(ZEARecNew(array.m_arr)));
                Row &row = rows[random.bounded(int(rows.size()))];
                // Odd steps post a copy from ZEARecEdit, even steps change the record in place
                // while the keys already hold it.
                row = store(i % 2 ? ZEARecEdit(row.record) : row.record);
            }
            check(kByName, &Row::name);
            check(kByNumber, &Row::number);
            QCOMPARE(ZEARecSort(array.m_arr, kByName), zexOk);
        }
        // The first text is only the beginning of stored names, and 3 is one above the largest
        // number, so neither may be found.
        QVERIFY(!array.find("common start", kByName) && !array.find(3, kByNumber));

        while (!rows.empty()) {
            const auto row = rows.begin() + random.bounded(int(rows.size()));
            QVERIFY(array.remove(row->record));
            rows.erase(row);
            // Checks at a few sizes such as 502, 501, 500 and at last 2, 1, 0, as a check after
            // each removal would be slow.
            if (rows.size() % 500 < 3) {
                check(kByName, &Row::name);
                check(kByNumber, &Row::number);
            }
        }
    }

    void nullIsAKeyValueOfItsOwn()
    {
        CZEArray array = makeArray();
        // The second record has no values, yet it comes out at position 0: null sorts before the
        // empty text, and neither an empty text nor 0 finds it.
        QVERIFY(array.add({{"name", QString()}, {"number", 0}}) && array.add({}));
        const ZERVar null{ZERTypeCode::Binary, 1, 0, nullptr};
        int position = -1;
        QCOMPARE(ZEARecSeekV(array.m_arr, kByName, &null, &position), array.record(0));
        QVERIFY(array.GetVal(array.record(0), "name").isNull);
        QCOMPARE(array.find(QString()), array.record(1));
        QCOMPARE(array.find(0, kByNumber), array.record(1));
    }

    void copyOfADeletedRecordIsRefused()
    {
        CZEArray array = makeArray();
        QVERIFY(array.add({{"number", 1}}));
        ZERData *copy = ZEARecEdit(array.record(0));
        // The copy must be taken before the removal. Posting it then gives null and does not bring
        // the record back.
        QVERIFY(array.remove(array.record(0)));
        QVERIFY(!array.RecPost(copy));
        QCOMPARE(array.RecCount(), 0);
    }

    void damagedPackIsRefusedWhole()
    {
        CZEArray array = makeArray();
        QVERIFY(array.add({{"name", QString("last")}}));
        char *bytes = nullptr;
        const int length = ZEAPack(array.m_arr, &bytes);
        QByteArray packed(bytes, length);
        ZEMemFree(bytes);

        // The byte before a text is its length.
        packed[packed.indexOf("last") - 1] = 100;
        // The array still holds its own record here, so the count of 0 below shows that the
        // refusal leaves neither old nor half-read records.
        QCOMPARE(ZEXArrayUnPack(array.m_arr, packed.constData(), 1), zexBadData);
        QCOMPARE(ZEARecCount(array.m_arr), 0);
    }
};

QTEST_GUILESS_MAIN(ClientArraysTest)
#include "tst_clientarrays.moc"
