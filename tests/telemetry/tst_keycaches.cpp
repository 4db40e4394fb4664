#include "client/VumZexControl.h"
#include "server/ZEXService.h"
#include "support/Plant.h"
#include "telemetry/KeyCaches.h"
#include "telemetry/LoadZexCfg.h"
#include "telemetry/ServerReads.h"

#include <QTest>

namespace {

QString keyOf(const std::optional<ServerRecord> &record)
{
    return record ? record->key : "none";
}

} // namespace

class KeyCachesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Plant> m_plant;

private slots:
    void init()
    {
        m_plant = std::make_unique<Plant>();
        m_plant->addFolder("f1", "Север");
        m_plant->addRtu("r1", "Ввод", "f1");
        m_plant->addSignal("a1", typeAnalog, 11, "Ток", "r1");
        QVERIFY(m_plant->db.execute(R"(
            INSERT INTO IdentifiedObject VALUES('reg', 'Region', 'Край'), ('ln', 'Line', 'ЛЭП'),
                ('sub', 'Substation', 'ПС'), ('vl', 'VoltageLevel', '110'), ('bay', 'Bay', 'Яч'),
                ('eq', 'Disconnector', 'ЛР'), ('odd', 'SubRegion', 'Район');
            INSERT INTO Region VALUES('reg', 'top');
            INSERT INTO Line VALUES('ln', 'reg');
            INSERT INTO Substation VALUES('sub', 'reg');
            INSERT INTO VoltageLevel VALUES('vl', 'sub');
            INSERT INTO Bay VALUES('bay', 'vl');
            INSERT INTO Equipment VALUES('eq', 'bay');
            UPDATE Measurement SET PSRKey = 'sub';)"));
        QVERIFY(ZEXService_my.Open("127.0.0.1", "admin", "admin", 5000));
        QCOMPARE(CheckTable("Measurement"), ServerTable::Unknown);
        QVERIFY(LoadEquipment(&ZEXService_my));
    }

    void cleanup() { m_plant.reset(); }

    void readsEveryLevelWithItsParent()
    {
        using L = RecLevel;
        const std::tuple<QString, L, QString, QString, L> records[] = {
            {"a1", L::Measurement, "Ток", "sub", L::Substation},
            {"eq", L::Equipment, "ЛР", "bay", L::Bay},
            {"reg", L::Region, "Край", "top", L::Unknown},
            {"sub", L::Substation, "ПС", "reg", L::Region},
            {"ln", L::Line, "ЛЭП", "reg", L::Region},
            {"vl", L::VoltageLevel, "110", "sub", L::Unknown},
            {"bay", L::Bay, "Яч", "vl", L::VoltageLevel},
            {"r1", L::RemoteUnit, "Ввод", "f1", L::Unknown},
        };
        for (const auto &[key, level, name, parentKey, parentLevel] : records) {
            const RowRead read = GetRecKeyLinkPar(&ZEXService_my, key, level);
            QCOMPARE(read.record.name, name);
            QCOMPARE(read.record.parentKey, parentKey);
            QCOMPARE(read.record.parentLevel, parentLevel);
            QCOMPARE(CheckClassName(key).value().level, level);
            QCOMPARE(GetRecKeyLinkPar(&ZEXService_my, "nobody", level).status, RowRead::Gone);
        }
        QCOMPARE(GetRecKeyLinkPar(&ZEXService_my, "f1", L::RemoteUnitFolder).status,
                 RowRead::Failed);
        QVERIFY(!CheckClassName("odd"));
    }

    void readsSingleTables()
    {
        const auto read = [](ServerTable table, const char *key, bool cacheIdent = false) {
            return GetRecKeyLink(&ZEXService_my, table, key, cacheIdent);
        };
        QCOMPARE(read(ServerTable::RemoteUnit, "r1").record.parentKey, QString("f1"));
        QCOMPARE(read(ServerTable::Measurement, "a1").record.locId, 11);
        zexcontrol::supplyReply("SQL_REQUEST", -1);
        QCOMPARE(read(ServerTable::RemoteUnitFolder, "f1").status, RowRead::Failed);

        m_plant->addRtu("r2", "Фидер");
        QCOMPARE(read(ServerTable::IdentifiedObject, "r2").record.name, QString("Фидер"));
        QVERIFY(!CheckClassName("r2"));
        read(ServerTable::IdentifiedObject, "r2", true);
        QVERIFY(CheckClassName("r2"));
    }

    void lookupsKeepToTheirCache()
    {
        QCOMPARE(CheckTable("measurement"), ServerTable::Measurement);
        QCOMPARE(CheckTable("Users"), ServerTable::Unknown);
        QCOMPARE(keyOf(FindKeyLinkOther(ServerTable::IdentifiedObject, "a1", true)), "a1");
        QCOMPARE(keyOf(FindKeyLinkOther(ServerTable::IdentifiedObject, "r1", true)), "r1");
        QCOMPARE(keyOf(FindKeyLinkOther(ServerTable::IdentifiedObject, "eq", true)), "none");
        QCOMPARE(keyOf(FindKeyLinkOther(ServerTable::RemoteUnit, "f1", true)), "none");
        QCOMPARE(FindParentRec("f1", RecLevel::RemoteUnit).value(), "Север");
        QCOMPARE(FindParentRec("a1", RecLevel::Measurement).value(), "Ток");
        QVERIFY(!FindParentRec("r1", RecLevel::RemoteUnit));
        QVERIFY(!FindParentRec("sub", RecLevel::Substation));
    }

    void editedRecordsAreFoundByTheirNewValues()
    {
        ServerRecord rtu = findCached(RecLevel::RemoteUnit, "r1").value();
        rtu.key = "r2";
        rtu.name = "Фидер";
        QVERIFY(AddRecKeyLink(rtu));
        rtu.key = "r1";
        rtu.name = "Ячейка";
        QVERIFY(UpdRecKeyLink(ServerTable::IdentifiedObject, rtu));
        QCOMPARE(FindKeyLinkRTU("Ячейка").value_or(""), "r1");
        QCOMPARE(FindKeyLinkRTU("Фидер").value_or(""), "r2");
        QVERIFY(!FindKeyLinkRTU("Ввод"));

        ServerRecord signal = FindLocId(11).value();
        QCOMPARE(signal.rtuName, "Ячейка");
        signal.locId = 5;
        QVERIFY(UpdRecKeyLink(ServerTable::Measurement, signal));
        QCOMPARE(keyOf(FindLocId(5)), "a1");
        DelRecKeyLink(ServerTable::Analog, "a1", RecLevel::Measurement);
        QCOMPARE(keyOf(FindLocId(5)), "none");
    }
};

QTEST_MAIN(KeyCachesTest)
#include "tst_keycaches.moc"
