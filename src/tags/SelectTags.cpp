#include "tags/SelectTags.h"

#include "tags/DialogFlags.h"
#include "tags/TagTrees.h"
#include "tags/UnitTrees.h"
#include "tags/WidgetTools.h"

std::unique_ptr<SelectTags> pSelectTags;

SelectTags::SelectTags(QWidget *parent)
    : QDialog(parent, kDialogFlags),
      m_units(new UnitsTreeModel(this)),
      m_tags(new TagsTreeModel(this))
{
    setupUi(this);
    lV_units->setModel(m_units);
    tV_tags->setModel(m_tags);
    TagsFrame_splitter->setSizes({height() / 4, height() * 3 / 4});
    connect(lV_units->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &SelectTags::OnlV_units_Clicked);
    connect(tV_tags->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &SelectTags::OntV_tags_Clicked);
}

void SelectTags::SetModel(const QModelIndexList &rows)
{
    Clear();
    m_units->setRootNode(InitTreeIndexes(rows));
    showRow(lV_units, m_units->lastIndex);
}

myTag *SelectTags::SelUnitChanged(cfgObject unit)
{
    m_tags->setRootNode(InitFullTreeTags(unit));
    tV_tags->expandAll();
    return m_tags->GetRootNode();
}

void SelectTags::Clear()
{
    m_tags->setRootNode(nullptr);
    m_units->setRootNode(nullptr);
}

void SelectTags::OnlV_units_Clicked(const QModelIndex &index)
{
    const UserUnit *node = m_units->GetNodeAtIndex(index);
    SelUnitChanged(node ? node->Ob : nullptr);
}

void SelectTags::OntV_tags_Clicked(const QModelIndex &index)
{
    m_tags->ActIndex = index;
}
