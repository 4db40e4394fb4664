#include "form/FormCfgZex.h"

#include "form/FrmInfo.h"
#include "tags/Boxes.h"
#include "tags/RowFinders.h"
#include "tags/WidgetTools.h"
#include "telemetry/LinkRegistry.h"
#include "telemetry/TelemetrCfg.h"

void FormCfgZex::ShowListTags(const QList<linkNodes *> &records)
{
    if (const Listing listing = listLinkedTags(records); !listing.lines.isEmpty())
        fillListing(listing);
}

void FormCfgZex::CheckLinkRTU()
{
    fillListing(listRtuMismatches());
}

void FormCfgZex::ShowListNoLinkTags()
{
    if (m_tagsFrame->m_model_units->rowCount() > 0)
        fillListing(listUnlinkedTags());
}

void FormCfgZex::ShowExtendedNoLintTags()
{
    fillListing(listTypeMismatches());
}

void FormCfgZex::fillListing(const Listing &listing)
{
    if (!FInfo) {
        FInfo = new FrmInfo(this);
        for (const auto click : {&QListWidget::itemClicked, &QListWidget::itemDoubleClicked})
            connect(FInfo->listWidget1, click, this, &FormCfgZex::OnlW1_itemDoubleClicked);
        connect(this, &FormCfgZex::signLinkTag, FInfo, &FrmInfo::OnSignLinkTag);
        connect(m_tagsFrame, &TagsFrame::tagsAboutToBeDeleted, FInfo, &FrmInfo::removeLines);
    }
    FInfo->setListing(listing);
    FInfo->show();
    FInfo->raise();
}

void FormCfgZex::OnlW1_itemDoubleClicked(QListWidgetItem *item)
{
    const ListingLine line = FrmInfo::lineOf(item);
    if (line.tag)
        m_tagsFrame->PrepAndGotoLinkKyx(line.tag, host::kind(line.tag), line.number, line.caption);
    else
        showWarning(
            QString("Данная строка %1 не связана с объектом в дереве тегов").arg(line.text));
}

void FormCfgZex::OntV_telemetriya_doubleClicked(const QModelIndex &index)
{
    ShowUnitKyx(index);
}

void FormCfgZex::OntV_Tag_doubleClicked(const QModelIndex &index)
{
    GoToLinkZex(index);
}

void FormCfgZex::ShowUnitKyx(const QModelIndex &index)
{
    constexpr char place[] = "ShowUnitKyx";
    const std::optional<SignalOfNode> signal =
        GetLocIdClandRTU(nodeAt<myQNode>(index.isValid() ? index : GetTVSignal()->currentIndex()));
    if (!signal)
        return;

    const QList<linkNodes *> records = hashLinkKyx.values(signal->locId);
    if (!hasLinkedTags(signal->locId, signal->key)) {
        host::log(place, "Нет тега, связанного с данным сигналом. !hashLinkKyx.contains(%d)",
                  signal->locId);
        showWarning("Нет тега, связанного с данным сигналом");
    } else if (records.size() > 1) {
        ShowListTags(records);
    } else if (FindValueFromHashTagIdKyx(signal->locId, records.first()->pObj)) {
        const linkNodes &link = *records.first();
        m_tagsFrame->PrepAndGotoLinkKyx(link.pObj, link.typeObjKyx, link.locId, {});
    } else {
        host::log(place, "!hashTagIdKyx.contains(locId = %d))", signal->locId);
    }
}

void FormCfgZex::GoToLinkZex(const QModelIndex &index)
{
    const myTag *node =
        nodeAt<myTag>(index.isValid() ? index : QModelIndex(m_tagsFrame->m_model_tags->ActIndex));
    if (!node)
        host::log("GoToLinkZex", "if (!indexKyx.isValid()) return;");
    else if (const linkNodes *link = linkOfTag(node->Ob))
        SearchSignAtRTU(link->QStrNameRTU, link->KeyLink, link->className, link->locId);
}

QModelIndex FormCfgZex::SearchSignAtRTU(const QString &rtuName, const QString &rtuKeyLink,
                                        const QString &className, int locId)
{
    constexpr char place[] = "SearchSignAtRTU";
    const QModelIndex rtu = FindNodetV_RTU(rtuName, rtuKeyLink);
    if (!rtu.isValid()) {
        host::log(place, "FindNodetV_RTU(RTUName=%s, id, KeyLinkRTU=%s) не найден", rtuName,
                  rtuKeyLink);
        return {};
    }
    showRow(tV_RTU, rtu);

    const int tab = GetIndtabWidgetForCl(className);
    if (tab < 0) {
        host::log(place, "Неизвестный ClassName = %s. return", className);
        return {};
    }
    tabWidget_sign->setCurrentIndex(tab);

    const QModelIndex row = FindNodetV_Signals_proxy(locId).siblingAtColumn(0);
    if (!row.isValid()) {
        host::log(place, "FindNodetV_Signals(locId=%d, idsign)) не найден", locId);
        return {};
    }
    showRow(GetTVSignal(), row);
    onSignalRow(tab, row);
    return GetProxyModelSignal()->mapToSource(row);
}

QModelIndex FormCfgZex::FindNodetV_RTU(const QString &name, const QString &keyLink) const
{
    if (!keyLink.isEmpty())
        return FindNodetV_RTUByKeyLink(keyLink);
    if (name.isEmpty())
        return {};
    return matchRows(proxyRTUModel, name, Qt::MatchFixedString | Qt::MatchCaseSensitive).value(0);
}

QModelIndex FormCfgZex::FindNodetV_RTUByKeyLink(const QString &keyLink) const
{
    if (!pCfgTele)
        return {};
    const tRTU *rtu = pCfgTele->findRtu(keyLink);
    const myQNode *node = m_model_RTU->nodeOf(rtu ? rtu : pCfgTele->findFolder(keyLink));
    return proxyRTUModel->mapFromSource(m_model_RTU->indexOf(node));
}

QModelIndex FormCfgZex::FindNodetV_Signals(int locId) const
{
    const SignalsTreeModel *model = GetModelSignal();
    return model->indexOf(model->nodeWithLocId(locId), SignalsTreeModel::LocIdColumn);
}

QModelIndex FormCfgZex::FindNodetV_Signals_proxy(int locId) const
{
    return GetProxyModelSignal()->mapFromSource(FindNodetV_Signals(locId));
}
