#include "support/Window.h"
#include "telemetry/SignalLists.h"
#include "telemetry/TelemetrCfg.h"
#include "util/DragFormats.h"
#include "util/ImageList.h"

#include <QMimeData>
#include <QTest>

namespace {

bool showsIcon(const QModelIndex &row, const char *key)
{
    const auto icon = row.data(Qt::DecorationRole).value<QIcon>();
    return !icon.isNull() && icon.cacheKey() == imageAt(imageIndex(key)).cacheKey();
}

int draggedCount(const QModelIndexList &rows)
{
    const std::unique_ptr<QMimeData> data(rows.first().model()->mimeData(rows));
    return unpackPointers(data.get(), kSignalNodeFormat).size();
}

ServerRecord recordOf(RecLevel level, const QString &key, const QString &name)
{
    ServerRecord record;
    record.level = level;
    record.key = key;
    record.name = name;
    record.parentKey = "a folder without a row";
    return record;
}

} // namespace

class TreeModelsTest : public QObject
{
    Q_OBJECT

    std::optional<Window> m_window;
    RTUTreeModel *m_rtus = nullptr;

    QModelIndex rtuRow(const QString &key) const
    {
        return (*m_window)->proxyRTUModel->mapToSource((*m_window)->FindNodetV_RTUByKeyLink(key));
    }

    QModelIndex signalRow(const QString &key)
    {
        m_window->selectSignals({key});
        return (*m_window)->GetProxyModelSignal()->mapToSource(m_window->signalRow(key));
    }

    QString rtuTree() const { return Window::rows((*m_window)->tV_RTU).join(','); }

private slots:
    void init()
    {
        Window &w = m_window.emplace();
        w.addFolder("f1", "Z");
        w.addFolder("f2", "Y", "f1");
        w.addRtu("r1", "deep", "f2");
        w.addRtu("r2", "a");
        w.addRtu("r3", "B");
        w.addSignal("a1", typeAnalog, 10, "b1", "r1");
        w.addSignal("a2", typeAnalog, 100, "A2", "r1");
        w.addSignal("a3", typeAnalog, 9, "a3", "r1");
        w.addSignal("d1", typeDiscrete, 21, "d", "r1");
        w.addSignal("s1", typeStringMeasurement, 31, "s", "r1");
        w.addTag(w.host.addUnit("deep"), {10, tagTypeDouble, "b1", "a1"});
        QVERIFY(w.open());
        m_rtus = w->m_model_RTU;
    }

    void cleanup() { m_window.reset(); }

    void rowsTellAboutTheirRecords()
    {
        QCOMPARE(rtuRow("f2").data(kClassCodeRole).toInt(), typeRTUFolder);
        QCOMPARE(rtuRow("r1").data(kKeyLinkRole).toString(), "r1");
        QVERIFY(showsIcon(rtuRow("f2"), "Folder"));
        QVERIFY(showsIcon(rtuRow("r1"), "RTU+"));
        QVERIFY(showsIcon(rtuRow("r2"), "RTU"));

        const QModelIndex linked = signalRow("a1");
        QCOMPARE(linked.data(kKeyLinkRole).toString(), "a1");
        QCOMPARE(linked.siblingAtColumn(1).data(), QVariant(10));
        QVERIFY(showsIcon(linked, "Analog_Link"));
        QVERIFY(showsIcon(signalRow("a2"), "Analog.png"));
        QVERIFY(!linked.siblingAtColumn(1).data(Qt::DecorationRole).isValid());
        QCOMPARE(linked.parent().flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        QCOMPARE(linked.flags(), linked.parent().flags() | Qt::ItemIsDragEnabled
                                     | Qt::ItemIsDropEnabled | Qt::ItemNeverHasChildren);
    }

    void onlyRtusAndLinkableSignalsAreDragged()
    {
        QCOMPARE(draggedCount({rtuRow("r1"), rtuRow("r2")}), 2);
        QCOMPARE(draggedCount({rtuRow("r1"), rtuRow("f1")}), 0);
        QCOMPARE(draggedCount({signalRow("a1"), signalRow("a2")}), 2);
        QCOMPARE(draggedCount({signalRow("a1"), signalRow("a1").parent()}), 0);
        QCOMPARE(draggedCount({signalRow("s1")}), 0);
    }

    void sortsFoldersFirstNamesWithoutCaseAndIdsAsNumbers()
    {
        QCOMPARE(rtuTree(), "Z, Y,  deep,B,a");
        m_window->selectSignals({"a1"});
        QTreeView *view = (*m_window)->tV_analog;
        QCOMPARE(Window::rows(view).join(','), "Аналоговые измерения, A2, a3, b1");
        view->sortByColumn(1, Qt::DescendingOrder);
        QCOMPARE(Window::rows(view, 1).join(','), ", 9, 10, 100");
    }

    void aMoveTakesTheRecordAlongOrDoesNothing()
    {
        m_rtus->Move(rtuRow("f1"), rtuRow("f2"));
        m_rtus->Move(rtuRow("f1"), rtuRow("f1"));
        m_rtus->Move(rtuRow("f2"), rtuRow("f1"));
        m_rtus->Move(rtuRow("r2"), rtuRow("r3"));
        QCOMPARE(rtuTree(), "Z, Y,  deep,B,a");

        m_rtus->Move(rtuRow("f2"), {});
        m_rtus->Move(rtuRow("r2"), rtuRow("f1"));
        QCOMPARE(rtuTree(), "Y, deep,Z, a,B");
        QCOMPARE(pCfgTele->ListsRTU.keys(), QList<QString>({"f1", "f2", "r3"}));
        QCOMPARE(pCfgTele->findFolder("f1")->ListsRTU.keys(), QList<QString>{"r2"});
    }

    void theParentRowDecidesWhereANewRecordGoes()
    {
        QVERIFY(m_rtus->AddNode({}, recordOf(RecLevel::RemoteUnit, "r4", "C")));
        QVERIFY(m_rtus->AddNode(rtuRow("f1"), recordOf(RecLevel::RemoteUnitFolder, "f3", "X")));
        QCOMPARE(QModelIndex(m_rtus->ActIndex), rtuRow("f3"));
        QVERIFY(!m_rtus->AddNode({}, recordOf(RecLevel::RemoteUnit, "r1", "again")));
        QCOMPARE(rtuTree(), "Z, X, Y,  deep,B,C,a");
        QVERIFY(pCfgTele->ListsRTU.contains("r4"));
    }

    void recordsLeaveEveryTabBeforeTheyAreFreed_data()
    {
        QTest::addColumn<QString>("how");
        for (const char *how : {"r1", "f2", "f1", "reload", "failed reload"})
            QTest::newRow(how) << how;
    }

    void recordsLeaveEveryTabBeforeTheyAreFreed()
    {
        QFETCH(QString, how);
        Window &w = *m_window;
        for (const char *key : {"a1", "d1", "s1"})
            w.selectSignals({key});
        QCOMPARE(w->m_model_analog->rowCount(), 1);

        if (rtuRow(how).isValid()) {
            m_rtus->DelNode(rtuRow(how));
            QVERIFY(!rtuRow(how).isValid());
        } else {
            w.sql(how == "reload" ? "DELETE FROM RemoteUnit" : "DROP TABLE RemoteUnit");
            w.sql("DELETE FROM ChangeLog");
            w.announceReload();
            w.tick();
        }
        QVERIFY(!pCfgTele->findRtu("r1"));
        QVERIFY(LocIds.isEmpty());
        for (int tab = 0; tab < kSignalClassCount; ++tab) {
            QCOMPARE(Window::rows(w->signalTab(tab).view), QStringList());
            QVERIFY(!w->signalTab(tab).model->ActIndex.isValid());
        }
    }

    void aRemovalWaitsForTheLastOnesConfirmation()
    {
        Window &w = *m_window;
        w.announceReload();
        w.tick();
        m_rtus->DelNode(rtuRow("r2"));
        QObject::disconnect(m_rtus, &TreeZexModel::giveConfirmation, nullptr, nullptr);
        m_rtus->DelNode(rtuRow("r3"));
        m_rtus->DelNode(rtuRow("f1"));
        QCOMPARE(rtuTree(), "Z, Y,  deep");

        w->m_model_discrete->DelNode(signalRow("d1"));
        QCOMPARE(w->m_model_discrete->rowCount(), 0);
        QObject::disconnect(w->m_model_analog, &TreeZexModel::giveConfirmation, nullptr, nullptr);
        w->m_model_analog->DelNode(signalRow("a2"));
        w->m_model_analog->DelNode(signalRow("a3"));
        QCOMPARE(Window::rows(w->tV_analog).mid(1), QStringList({" a3", " b1"}));
        QCOMPARE(w.host.logTexts("DelNode"),
                 QStringList({"fl_Confirm_RTU = true for RTU at tV_telemetriya",
                              "fl_Confirm_sign = true for node a3 at tV_sign"}));
    }

    void aNewSignalGetsARowOnlyUnderItsRtu()
    {
        Window &w = *m_window;
        w.selectRtus({"r2"});
        SignalsTreeModel *model = w->GetModelSignal();
        const auto add = [&](const char *rtu, const char *name, int locId) {
            ServerRecord row = recordOf(RecLevel::Measurement, name, name);
            row.className =
                GetClassByType(signalClassByTab(w->tabWidget_sign->currentIndex())->code);
            row.locId = locId;
            return model->AddNode(pCfgTele->findRtu(rtu), row, true);
        };
        tMeas *elsewhere = add("r3", "elsewhere", 51);
        QVERIFY(add("r2", "here", 52));
        QCOMPARE(Window::rows(w->GetTVSignal()).mid(1), QStringList{" here"});
        QCOMPARE(model->ActIndex.data().toString(), "here");

        QVERIFY(model->setData(QModelIndex(model->ActIndex).siblingAtColumn(1), 53, Qt::EditRole));
        QVERIFY(model->DeleteObWihtoutNode(51, "elsewhere", elsewhere->code, elsewhere->rtu));
        QVERIFY(LocIds.contains(53) && !LocIds.contains(52) && !LocIds.contains(51));
    }

    void theSmallAccessors()
    {
        Window &w = *m_window;
        const QModelIndex string = signalRow("s1");
        const myQNode *node = nodeAt<myQNode>(string);
        QCOMPARE(GetLocId(node->Value), 0);
        QCOMPARE(GetLocIdClandRTU(node)->locId, 31);
        QCOMPARE(w->m_model_string->GetNameLocId(string)->second, 31);
        QVERIFY(!w->m_model_string->isMeas(string));
        QCOMPARE(GetNameKeyRTU(nodeAt<myQNode>(rtuRow("r1"))->Value)->first, "deep");
        QVERIFY(!GetNameKeyRTU(nodeAt<myQNode>(rtuRow("f1"))->Value));
        QCOMPARE(GetModelByClass("Accumulator")->view, w->tV_accum);
        QVERIFY(!GetModelByType(typeRTU));
        QVERIFY(!m_rtus->removeRows(5, 1));
        QVERIFY(!m_rtus->removeRows(-1, 1));

        char buffer[] = "123456789";
        clearStr(nullptr, buffer, nullptr, nullptr, nullptr);
        QCOMPARE(QByteArray(buffer, 9), QByteArray(8, '\0') + '9');
    }
};

QTEST_MAIN(TreeModelsTest)
#include "tst_treemodels.moc"
