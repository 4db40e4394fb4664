#include "form/Listings.h"
#include "support/Window.h"
#include "tags/HostObjects.h"
#include "tags/RowFinders.h"
#include "tags/TagDeletion.h"
#include "tags/TagTrees.h"
#include "tags/UnitIndex.h"
#include "telemetry/LinkRegistry.h"
#include "telemetry/SignalLinks.h"

#include <QTest>

using Kind = TCfgObjectType;

/// The walks over the host's tags, and finding their rows.
class TagTreesTest : public QObject
{
    Q_OBJECT

    static void addSignals(Window &w)
    {
        w.addRtu("r1", "Ввод");
        w.addSignal("a1", typeAnalog, 11, "Ток", "r1");
        w.addSignal("d1", typeDiscrete, 12, "Выключатель", "r1");
    }

private slots:
    void theRegistryIsRebuiltFromTheHost()
    {
        Window w;
        addSignals(w);
        cfgObject unit = w.host.addUnit("a");
        cfgObject bare = w.host.addUnit("b", {}, "Directory");
        w.host.remove(w.host.rootFolder(bare));
        cfgObject folder = w.host.addFolder(w.host.rootFolder(bare, Kind::controlpass), "F");
        cfgObject deep = w.host.addTag(w.host.addFolder(folder, "G"), {12, tagTypeBoolean});
        cfgObject plain = w.addTag(unit, {12, tagTypeBoolean});
        cfgObject misfit = w.addTag(unit, {11, tagTypeBoolean});
        cfgObject unknown = w.addTag(unit, {99, tagTypeDouble}, Kind::pass);
        w.addTag(unit, {0, tagTypeDouble});
        QVERIFY(w.open());
        QCOMPARE(w.linkProblem(), QString());
        QVERIFY(isTagLinked(deep) && isTagLinked(plain) && !isTagLinked(misfit));

        w->close();
        w.host.remove(folder);
        w.host.set(misfit, "tagtype", tagTypeDouble);
        w.host.set(unknown, "tagid", 0);
        w.host.removeProperty(plain, "tagtype");
        QVERIFY(w.open());
        QCOMPARE(hashLinkKyx.keys(), QList{11});
        QCOMPARE(hashTagIdKyx.size(), 2);
        QCOMPARE(FindlinkNodesForTag(misfit, 11)->QStrName, QString("Ток"));
        SetKeyLinkToMridTags(12, "key");
        QCOMPARE(w.host.text(plain, "mrid"), QString("key"));
    }

    void eachFamilyHasItsWalkers()
    {
        Window w;
        addSignals(w);
        cfgObject unit = w.host.addUnit("a", "A");
        QVERIFY(w.open());
        const auto check = [&](Kind family, auto enter, auto fill, auto list, auto collect,
                               auto empty) {
            cfgObject root = w.host.rootFolder(unit, family);
            cfgObject linked = w.host.addTag(w.host.addFolder(root, "F"), {12, tagTypeBoolean});
            cfgObject loose = w.host.addTag(root, {99, 0, "loose"});

            enter(root);
            QCOMPARE(hashLinkKyx.value(12), linkOfTag(linked));
            myTag top(root);
            fill(root, &top, true);
            QVERIFY(top.child(0)->child(0)->isLinked && !top.child(1)->isLinked);
            Listing listing;
            list(root, unit, listing);
            QCOMPARE(listing.lines.size(), 1);
            QCOMPARE(listing.lines.first().text, QString("99, loose | a, A"));
            QList<cfgObject> tags;
            collect(root, tags);
            FillListLink_tags(root, &tags, folderKindOf(family));
            QCOMPARE(tags, (QList{linked, loose, linked}));

            clearLinkRegistry();
            empty(root);
            QVERIFY(w.host.children(root).isEmpty());
        };
        check(Kind::source, CheckLinksf_source, Fillf_source, FillListf_source,
              CheckToDelLinksf_source, Delf_source);
        check(Kind::pass, CheckLinksf_pass, Fillf_pass, FillListf_pass, CheckToDelLinksf_pass,
              Delf_pass);
        check(Kind::controlsource, CheckLinksf_csource, Fillf_csource, FillListf_csource,
              CheckToDelLinksf_csource, Delf_csource);
        check(Kind::controlpass, CheckLinksf_cpass, Fillf_cpass, FillListf_cpass,
              CheckToDelLinksf_cpass, Delf_cpass);

        QCOMPARE(w.host.integer(CreateTag(w.host.rootFolder(unit, Kind::controlpass)), "tagtype"),
                 0);
        QVERIFY(!CreateTag(unit, false));
    }

    void findsRows()
    {
        Window w;
        addSignals(w);
        cfgObject unit = w.host.addUnit("a", "A");
        cfgObject twin = w.host.addUnit("a", "A");
        cfgObject first = w.addTag(unit, {12, tagTypeBoolean, "Pump"});
        cfgObject last = w.host.addTag(w.host.addFolder(w.host.rootFolder(unit), "F"),
                                       {12, tagTypeBoolean, "Pump"});
        w.addTag(unit, {112, 0, "Valve"});
        QVERIFY(w.open());
        w.selectUnits({unit});
        TagsFrame *frame = w.frame();
        TagsTreeModel *tags = frame->m_model_tags;
        const UnitsTreeModel *units = frame->m_model_units;

        QCOMPARE(FindNodetV_tags("12,", tags, nullptr), w.tagRow(last));
        QCOMPARE(FindNodetV_tags("12,", tags, first), w.tagRow(first));
        QCOMPARE(FindNodetV_tagsByUserRole(tags->nodeOf(last), tags), w.tagRow(last));
        QCOMPARE(FindNodelV_units("a, A", units, nullptr), units->indexOf(units->nodeOf(twin)));
        QVERIFY(!FindNodelV_units("A, a", units, nullptr).isValid());
        QCOMPARE(frame->GetIdLinkKyx(12, typeDiscrete), w.tagRow(last));
        QVERIFY(!frame->GetIdLinkKyx(12, typeAnalog).isValid());
        QVERIFY(!frame->GoToLinkKyx(12, typeAnalog, true, "Pump", first));
        QVERIFY(frame->GoToLinkKyx(12, typeDiscrete, true, "Pump", first));
        QCOMPARE(frame->tV_tags->currentIndex(), w.tagRow(first));

        QCOMPARE(FindStringCaseObj(-1, "A, a", UnitsKyxList->item(1).obj), 1);
        QCOMPARE(FindStringCaseObj(1, "A, a", UnitsKyxList->item(1).obj), -1);
        QVERIFY(SortRowsModelIndexList({w.tagRow(first), w.tagRow(last).parent()}));
        QVERIFY(!SortRowsModelIndexList({w.tagRow(first), w.tagRow(last)}));
        QVERIFY(tags->DelLinked(w.tagRow(first)));
        QVERIFY(!isTagLinked(first) && isTagLinked(last));
    }
};

QTEST_MAIN(TagTreesTest)
#include "tst_tagtrees.moc"
