#include "client/VumZexControl.h"
#include "server/ZEXService.h"
#include "support/Window.h"
#include "telemetry/LoadZexCfg.h"
#include "telemetry/SignalLists.h"
#include "telemetry/TelemetrCfg.h"

#include <QTest>

namespace {

/// "folder{rtu(signal signal)}", by keys.
QString outline(const QMap<QString, tRTU *> &records)
{
    QStringList parts;
    for (const tRTU *record : records) {
        QStringList keys;
        for (const tMeas *signal : record->allSignals())
            keys.append(signal->KeyLink);
        parts.append(record->KeyLink
                     + (record->isFolder() ? '{' + outline(record->ListsRTU) + '}'
                                           : '(' + keys.join(' ') + ')'));
    }
    return parts.join(' ');
}

QStringList listedSignals()
{
    QStringList entries;
    for (int i = 0; i < LocIds.size(); ++i) {
        entries.append(formatText("%d %d %s %s %s %s", LocIds.at(i), TypeClasses.at(i),
                                  QStrNames.at(i), RTUNames.at(i), QKeyLinksRTU.at(i),
                                  QKeyLinksMeas.at(i)));
    }
    entries.sort();
    return entries;
}

} // namespace

class LoadingTest : public QObject
{
    Q_OBJECT

private slots:
    void nullAndEmptyParentsAreTheTopLevel()
    {
        Window w;
        w.addRtu("r1", "null");
        w.addRtu("r2", "empty");
        w.addRtu("r3", "deep", "f3");
        w.sql("UPDATE RemoteUnit SET SrvGroup = 4");
        w.sql("UPDATE RemoteUnit SET RemoteUnitFolderKey = '' WHERE KeyLink = 'r2'");
        QVERIFY(w.open());
        QCOMPARE(outline(pCfgTele->ListsRTU), "r1() r2() r3()");

        w.addFolder("f1", "null");
        w.addFolder("f2", "empty");
        w.addFolder("f3", "inner", "f2");
        w.addFolder("loop", "its own parent", "loop");
        w.addFolder("", "no key");
        w.sql("UPDATE RemoteUnitFolder SET ParentKey = '' WHERE KeyLink = 'f2'");
        QVERIFY(LoadEquipment(&ZEXService_my));
        QCOMPARE(outline(pCfgTele->ListsRTU), "f1{} f2{f3{r3()}} r1() r2()");
        QCOMPARE(pCfgTele->findRtu("r3")->KeyLinkPar, "f3");
        QCOMPARE(SrvGroupDefault, 4);
    }

    void theFirstSignalLoadedHoldsItsLocId()
    {
        Window w;
        w.addFolder("z", "Папка");
        w.addRtu("r1", "Ввод");
        w.addRtu("r2", "Фидер", "z");
        w.addSignal("later", typeAnalog, 5, "Ток", "r1");
        w.addSignal("sooner", typeDiscrete, 5, "Ключ", "r2");
        w.addSignal("twin1", typeAccumulator, 6, "Энергия", "r1");
        w.addSignal("twin2", typeAccumulator, 6, "ЭНЕРГИЯ", "r1");
        w.addSignal("zero", typeStringMeasurement, 0, "Версия", "r1");
        w.addSignal("category", typeAnalog, 7, "Расчет", "r1");
        w.addSignal("class", typeAnalog, 8, "Чужой", "r1");
        w.sql("UPDATE Measurement SET MeasurementCategoryKey = 'x' WHERE KeyLink = 'category'");
        w.sql("UPDATE IdentifiedObject SET ClassName = 'analog' WHERE KeyLink = 'class'");
        QVERIFY(w.open());
        QCOMPARE(outline(pCfgTele->ListsRTU), "r1(later twin1 zero) z{r2(sooner)}");
        QCOMPARE(listedSignals(),
                 QStringList({"5 19 Ключ Фидер r2 sooner", "6 18 Энергия Ввод r1 twin1"}));
    }

    void eachFailedQuerySetsItsBit()
    {
        Window w;
        w.addRtu("r1", "Ввод");
        w.addSignal("a1", typeAnalog, 11, "Ток", "r1");
        QVERIFY(w.open());
        int query = 0;
        for (const int bit : {0x400, 0x8000, 0x10000, 0x4000, 0x20000, 0x40000, 0x80000, 0x100000,
                              0x100000, 0x100000, 0x100000, 0}) {
            zexcontrol::failCall("ZEXCliPost", zexcontrol::Fault::Refuse, ++query);
            const bool isTemplate = query > 4;
            QCOMPARE(LoadEquipment(&ZEXService_my), isTemplate);
            QCOMPARE(pCfgTele->ErrLoad, bit);
            QCOMPARE(outline(pCfgTele->ListsRTU), isTemplate ? "r1(a1)" : "");
            QCOMPARE(LocIds.size(), int(isTemplate));
        }
    }
};

QTEST_MAIN(LoadingTest)
#include "tst_loading.moc"
