#include "tags/TagsFrame.h"

#include "tags/WidgetTools.h"

#include <QMenu>

TagsFrame::TagsFrame(QWidget *form, AddToDbBatch &batch) : TagsFrameBase(form), m_batch(batch)
{
    label->setText("RTU");
    SetZexActions();
    SetEditNciUnitAction();
    CreateUnitContextMenu();
    CreateLeUnitContextMenu();
    AddtV_tagsContextMenu();

    connect(tV_units, &QWidget::customContextMenuRequested, this,
            &TagsFrame::slotUnitContextMenuRequested);
    connect(le_SelUnit, &QWidget::customContextMenuRequested, this,
            &TagsFrame::slotLeUnitContextMenuRequested);
    connect(le_SelUnit, &QLineEdit::editingFinished, this, &TagsFrame::Onle_SelUnitEditingFinished);
    connect(m_model_prop, &PropTreeModel::UpdPropData, this, &TagsFrame::OntV_propTag_Update);
    // Queued, so that the box opens only after the view has finished with its editor.
    connect(m_model_prop, &PropTreeModel::ShowError, this, &TagsFrame::ShowError,
            Qt::QueuedConnection);
    connect(m_model_prop, &PropTreeModel::DelLinkKyxFromZex, this,
            &TagsFrame::OntV_Tag_DelLinkKyxFromZex);
    connect(tV_tags, &QTreeView::pressed, this, &TagsFrame::OntV_tags_Pressed);
    connect(tV_tags->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TagsFrame::enableGroupEdit);
    connect(m_model_tags, &QAbstractItemModel::modelReset, this, &TagsFrame::enableGroupEdit);
}

TagsFrame::~TagsFrame()
{
    DeleteUnitContextMenu();
}

void TagsFrame::SetZexActions()
{
    actAddToZex = makeAction(this, "Добавить элемент в ORVEL", ":/CreatePlus");
    connect(actAddToZex, &QAction::triggered, this, &TagsFrame::ExecZexActions);
}

void TagsFrame::SetEditNciUnitAction()
{
    actEditNciUnit = makeAction(this, "Изменить имя и наименование устройства", ":/Edit");
    actGroupEditTags =
        makeAction(this, "Установить NCI тегам с tagid=0 в выбранной папке", ":/Edit_tags", false);
    connect(actEditNciUnit, &QAction::triggered, this, &TagsFrame::ExecEditNciUnitAction);
    connect(actGroupEditTags, &QAction::triggered, this, &TagsFrame::ExecActGroupEditTags);
}

void TagsFrame::CreateUnitContextMenu()
{
    m_menuUnits = new QMenu(frame);
    m_menuUnits->addActions({actEditNciUnit, actNewUnit, actDelCfgOb, actAddToZex});
}

void TagsFrame::CreateLeUnitContextMenu()
{
    m_menuUnitField = new QMenu(frame);
    m_menuUnitField->addAction(actEditNciUnit);
}

void TagsFrame::AddtV_tagsContextMenu()
{
    menuTags->insertAction(actDelCfgOb, actGroupEditTags);
    menuTags->addSeparator();
    menuTags->addAction(actAddToZex);
}

void TagsFrame::DeleteUnitContextMenu()
{
    delete std::exchange(m_menuUnits, nullptr);
}

void TagsFrame::slotUnitContextMenuRequested(const QPoint &pos)
{
    // The menu works on the current row. A right click has already made the row under it current.
    OnlV_units_Clicked(tV_units->currentIndex());
    popupAt(m_menuUnits, tV_units, pos);
}

void TagsFrame::slotLeUnitContextMenuRequested(const QPoint &pos)
{
    m_menuUnitField->popup(le_SelUnit->mapToGlobal(pos));
}

void TagsFrame::OntV_tags_Clicked(const QModelIndex &index)
{
    m_model_tags->ActIndex = index;
    actDelCfgOb->setEnabled(index.isValid());
    enableGroupEdit();

    const myTag *node = nodeAt<myTag>(index);
    if (node) {
        QString status = index.data().toString();
        if (node->hasChildren())
            status += formatText(" содержит %d тегов.", node->childCount());
        emit TextToStatusBar(status);
    }
    SetPropModel(node ? node->Ob : nullptr);
    emit CheckConditionLinks(index);
}

void TagsFrame::OntV_tags_Pressed(const QModelIndex &index)
{
    if (index.isValid())
        OntV_tags_Clicked(index);
}

void TagsFrame::enableGroupEdit()
{
    const QModelIndex active = m_model_tags->ActIndex;
    actGroupEditTags->setEnabled(m_model_tags->isFolder(active)
                                 || (m_model_tags->isTag(active) && IsGroup(tV_tags)));
}
