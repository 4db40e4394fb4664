#include "tags/TagsFrameBase.h"

#include "tags/Boxes.h"
#include "tags/PropDelegate.h"
#include "tags/RowFinders.h"
#include "tags/TagTrees.h"
#include "tags/UnitIndex.h"
#include "tags/UnitTrees.h"
#include "tags/WidgetTools.h"
#include "util/ConvertStr.h"

TagsFrameBase::TagsFrameBase(QWidget *form)
    : frame(new QFrame(form)),
      m_model_prop(new PropTreeModel(this)),
      m_model_tags(new TagsTreeModel(this)),
      m_model_units(new UnitsTreeModel(this)),
      proxyUnitsModel(new ProxyModel4Units(this))
{
    setupUi(frame);
    tV_propTag->setModel(m_model_prop);
    tV_propTag->setItemDelegate(new PropDelegate(tV_propTag));
    tV_tags->setModel(m_model_tags);
    proxyUnitsModel->setSourceModel(m_model_units);
    tV_units->setModel(proxyUnitsModel);
    tV_units->setSortingEnabled(true);
    tV_units->sortByColumn(0, Qt::DescendingOrder);

    SetTagsManipulate();
    SetTagsActions();
    SetUnitsActions();
    CreatetV_tagsContextMenu();

    connect(tV_units->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TagsFrameBase::OnlV_units_Clicked);
    connect(tV_units, &QTreeView::pressed, this, &TagsFrameBase::OnlV_units_Pressed);
    connect(tV_tags->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TagsFrameBase::SigntV_tags_Clicked);
    connect(this, &TagsFrameBase::SigntV_tags_Clicked, this, &TagsFrameBase::OntV_tags_Clicked);
    connect(tV_tags, &QWidget::customContextMenuRequested, this,
            &TagsFrameBase::slotCustomMenuRequested);
    connect(m_model_units, &UnitsTreeModel::duplicateRefused, this,
            [](const QString &message) { showWarning(message); });
    // Whatever changes a row may have changed the properties shown beside it.
    connect(m_model_tags, &QAbstractItemModel::dataChanged, m_model_prop,
            &PropTreeModel::reloadValues);
    connect(m_model_units, &QAbstractItemModel::dataChanged, m_model_prop,
            &PropTreeModel::reloadValues);
}

TagsFrameBase::~TagsFrameBase()
{
    clearUnitsKyx();
    DeletetV_tagsContextMenu();
}

void TagsFrameBase::reloadUnits()
{
    releaseHostObjects();
    LoadUnitsKyx();
    m_model_units->setRootNode(InitTreeUnits());
    tV_units->expandAll();
}

void TagsFrameBase::releaseHostObjects()
{
    SetPropModel(nullptr);
    m_model_tags->setRootNode(nullptr);
    m_model_units->setRootNode(nullptr);
    clearUnitsKyx();
}

cfgObject TagsFrameBase::currentUnit() const
{
    const UserUnit *node = nodeAt<UserUnit>(tV_units->currentIndex());
    return node ? node->Ob : nullptr;
}

std::optional<QString> TagsFrameBase::GetRTUName(cfgObject unit)
{
    if (const std::optional<QString> name = host::textProperty(unit, "name"))
        return cutToBytes(*name);
    if (unit)
        emit TextToStatusBar(tr("Error in pGlobcfgInterface->CfgPropGetByName(unit, \"name\")"));
    return std::nullopt;
}

void TagsFrameBase::Oncb_SelUnitIndexChanged(cfgObject unit)
{
    constexpr char place[] = "Oncb_SelUnitIndexChanged";
    if (unit) {
        SelUnit = host::intProperty(unit, "number").value_or(SelUnit);
        SetTagModeView(m_viewMode);
        return;
    }

    const QModelIndex remembered = FindNodelV_units_byNum(SelUnit, m_model_units);
    if (remembered.isValid()) {
        selectUnitRow(proxyUnitsModel->mapFromSource(remembered));
        return;
    }
    SelUnit = -1;
    selectUnitRow(proxyUnitsModel->index(0, 0));
    if (currentUnit())
        host::log(place, "2. SelUnit=%d", SelUnit);
    else if (tV_units->currentIndex().isValid())
        host::log(place, "2. if (!node->Ob)");
}

void TagsFrameBase::selectUnitRow(const QModelIndex &index)
{
    const bool wasCurrent = index == tV_units->currentIndex();
    showRow(tV_units, index);
    if (wasCurrent)
        OnlV_units_Clicked(index);
}

void TagsFrameBase::selectLastUnit()
{
    const QModelIndex last = m_model_units->index(m_model_units->rowCount() - 1, 0);
    selectUnitRow(proxyUnitsModel->mapFromSource(last));
}

void TagsFrameBase::OnlV_units_Clicked(const QModelIndex &index)
{
    const UserUnit *node = nodeAt<UserUnit>(index);
    if (!node || !node->Ob) {
        showNoUnit();
        if (node)
            emit TextToStatusBar(index.data().toString());
        return;
    }
    Oncb_SelUnitIndexChanged(node->Ob);
    actDelCfgOb->setEnabled(true);
    emit UpdateLe_SelUnit(ShowCurrentUnit);
    emit TextToStatusBar("Устройство " + index.data().toString());
    SetPropModel(node->Ob);
}

void TagsFrameBase::OnlV_units_Pressed(const QModelIndex &index)
{
    if (index.isValid())
        OnlV_units_Clicked(tV_units->currentIndex());
}

void TagsFrameBase::showNoUnit()
{
    m_model_tags->setRootNode(nullptr);
    SetPropModel(nullptr);
    emit OnSetTagModeView(m_viewMode);
    emit UpdateLe_SelUnit(ClearUnitField);
}

void TagsFrameBase::SetTagModeView(TypeTagView mode)
{
    if (!tV_units->currentIndex().isValid()) {
        host::log("SetTagModeView", "if (!tV_units->currentIndex().isValid()) return;");
        return;
    }
    Change_m_model_tags(mode);
    tV_tags->expandAll();
    const QModelIndex first = m_model_tags->index(0, 0);
    showRow(tV_tags, first);
    OntV_tags_Clicked(first);
    emit OnSetTagModeView(mode);
}

void TagsFrameBase::Change_m_model_tags(TypeTagView mode)
{
    actDelCfgOb->setEnabled(false);
    // A click on a unit comes here twice: for the new current row and for the press.
    if (m_model_tags->shownUnit() == currentUnit() && m_model_tags->viewMode == mode)
        return;
    m_model_tags->viewMode = mode;
    m_model_tags->setRootNode(InitTreeTags(currentUnit(), familyOf(mode), true));
}

void TagsFrameBase::SetPropModel(cfgObject object)
{
    m_model_prop->setRootNode(object);
    if (!object)
        return;
    tV_propTag->expandAll();
    // The values stretch over the rest. Were the columns wider than the view, opening an editor
    // would scroll the captions away.
    const int valueWidth = tV_propTag->header()->minimumSectionSize();
    tV_propTag->resizeColumnToContents(PropTreeModel::CaptionColumn);
    const int captionWidth = tV_propTag->columnWidth(PropTreeModel::CaptionColumn);
    tV_propTag->setColumnWidth(
        PropTreeModel::CaptionColumn,
        std::max(valueWidth, std::min(captionWidth, tV_propTag->viewport()->width() - valueWidth)));
    tV_propTag->setColumnWidth(PropTreeModel::ValueColumn, valueWidth);
}

QList<myTag *> TagsFrameBase::selectedTagNodes() const
{
    QList<myTag *> nodes;
    for (const QModelIndex &index : tV_tags->selectionModel()->selectedIndexes())
        nodes.append(m_model_tags->nodeFromIndex(index));
    return nodes;
}
