/*
 * Builds the actions for the tag and unit trees, puts the tag actions into a context menu and
 * carries out mode changes and the creation of tags, folders and units. SetTagsManipulate and
 * SetTagsActions have to run before CreatetV_tagsContextMenu, which takes their actions. The
 * position of a mode action in its group is its TypeTagView, so the table, the group and
 * m_viewMode must stay in step.
 */
#include "tags/TagsFrameBase.h"

#include "tags/WidgetTools.h"

#include <QMenu>

namespace {

/// Text and icon, in the order of TypeTagView.
constexpr std::pair<const char *, const char *> kViewModes[] = {
    {"Принимаемые значения", ":/Source.png"},
    {"Передаваемые значения", ":/Pass.png"},
    {"Принимаемое управление", ":/ContrIn.png"},
    {"Передаваемое управление", ":/ContrOut.png"},
};

} // namespace

void TagsFrameBase::SetTagsManipulate()
{
    actGroupMode = new QActionGroup(this);
    for (const auto &[text, icon] : kViewModes)
        makeAction(actGroupMode, text, icon)->setCheckable(true);
    checkMode(ttvSource);
    connect(actGroupMode, &QActionGroup::triggered, this, &TagsFrameBase::ExecModeActGroup);
}

void TagsFrameBase::SetTagsActions()
{
    actGroupTags = new QActionGroup(this);
    actCreateTag = makeAction(actGroupTags, "Создать тег ", ":/createTag");
    actCreateFolder = makeAction(actGroupTags, "Создать папку ", ":/createFolder");
    actDelCfgOb = makeAction(this, "Удалить объект", ":/deleteTag", false);
    connect(actGroupTags, &QActionGroup::triggered, this, &TagsFrameBase::ExecTagsActGroup);
    connect(actDelCfgOb, &QAction::triggered, this, &TagsFrameBase::ExecActDelCfgOb);
}

void TagsFrameBase::SetUnitsActions()
{
    actNewUnit = makeAction(this, "Создать устройство", ":/Device10");
    // It has no image, so its button shows this.
    actNewUnit->setIconText("+ Устройство");
    connect(actNewUnit, &QAction::triggered, this, &TagsFrameBase::ExecActNewUnit);
}

void TagsFrameBase::CreatetV_tagsContextMenu()
{
    menuTags = new QMenu(frame);
    menuTags->addActions(actGroupMode->actions());
    menuTags->addSeparator();
    menuTags->addActions({actCreateTag, actCreateFolder, actDelCfgOb});
}

void TagsFrameBase::DeletetV_tagsContextMenu()
{
    // The pointer is null afterwards, so a second call deletes nothing.
    delete std::exchange(menuTags, nullptr);
}

void TagsFrameBase::slotCustomMenuRequested(const QPoint &pos)
{
    // Goes out before the menu opens; the index is invalid when the click hit no row.
    emit CheckMenuTags(tV_tags->indexAt(pos));
    popupAt(menuTags, tV_tags, pos);
}

void TagsFrameBase::checkMode(TypeTagView mode)
{
    m_viewMode = mode;
    // setChecked does not emit the group's triggered signal, so code can set a mode without
    // running ExecModeActGroup.
    actGroupMode->actions().at(mode)->setChecked(true);
}

/// Menus and tool buttons take no focus, so an open editor would lose its text with its row.
void TagsFrameBase::finishPropertyEdit()
{
    tV_propTag->selectionModel()->clearCurrentIndex();
}

void TagsFrameBase::ExecModeActGroup(QAction *action)
{
    const auto mode = TypeTagView(actGroupMode->actions().indexOf(action));
    // A click on the mode that is already checked still triggers its action.
    if (mode == m_viewMode)
        return;
    // The open edit has to end while the model still holds its row.
    finishPropertyEdit();
    checkMode(mode);
    SetTagModeView(mode);
    emit TextToStatusBar("Фильтр " + action->text());
}

void TagsFrameBase::ExecTagsActGroup(QAction *action)
{
    finishPropertyEdit();
    // Without an active row the new node goes into the root folder of the current mode's family.
    // That is invalid too if the model is empty or shows another family.
    const QModelIndex target = m_model_tags->ActIndex.isValid()
                                   ? QModelIndex(m_model_tags->ActIndex)
                                   : m_model_tags->GetFoldTags(familyOf(m_viewMode));
    if (!target.isValid())
        return;
    m_model_tags->AddNode(target, action == actCreateFolder);
    showRow(tV_tags, m_model_tags->ActIndex);
}

void TagsFrameBase::ExecActNewUnit()
{
    // The row is added at the end, which is why the last unit is the new one.
    if (m_model_units->insertRows(m_model_units->rowCount(), 1))
        selectLastUnit();
}
