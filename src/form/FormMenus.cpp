/*
 * Arranges the window's actions into the menu bar, the tool bar and the context menus, and sets
 * what is enabled when a context menu opens. Nearly all the actions are made elsewhere, so the
 * action groups and the tags frame must exist before the building methods run. One action object
 * serves several menus, so enabling or renaming it shows in all of them.
 */
#include "form/FormCfgZex.h"

#include "tags/WidgetTools.h"

#include <QMenuBar>
#include <QToolBar>

namespace {

// A null entry means a separator. An action that has not been created yet would therefore turn
// into a separator without any error.
constexpr QAction *kSeparator = nullptr;

// Serves both QMenu and QToolBar, which share these two calls. It appends to what the bar already
// holds and returns it, so that a menu can be made and filled in one expression. The bar does not
// take ownership of the actions.
template <class Bar>
Bar *filled(Bar *bar, const QList<QAction *> &actions)
{
    for (QAction *action : actions) {
        if (action == kSeparator)
            bar->addSeparator();
        else
            bar->addAction(action);
    }
    return bar;
}

// Used by the edit menu and the tool bar, which keeps their order the same.
QList<QAction *> editActions(const TagsFrame *frame)
{
    return {frame->actNewUnit, frame->actCreateTag, frame->actCreateFolder, frame->actGroupEditTags,
            frame->actDelCfgOb};
}

void attachMenu(QToolButton *button, const char *icon, QMenu *menu)
{
    button->setIcon(QIcon(icon));
    // The button does not own the menu; the form does, as its parent.
    button->setMenu(menu);
    button->setAutoRaise(true);
    // A click then leaves the keyboard focus in the view or field where the user was working.
    button->setFocusPolicy(Qt::NoFocus);
    // The button has no action of its own, so its face opens the menu as well as its arrow does.
    QObject::connect(button, &QToolButton::clicked, button, &QToolButton::showMenu);
}

} // namespace

void FormCfgZex::CreateMenu()
{
    actExit = new QAction("Выход", this);
    actExit->setShortcut(QKeySequence("Ctrl+Q"));
    connect(actExit, &QAction::triggered, this, &FormCfgZex::close);
    actAbout = new QAction("О программе", this);
    actAbout->setShortcut(QKeySequence("Ctrl+A"));
    connect(actAbout, &QAction::triggered, this, &FormCfgZex::ExecShowAboutProg);

    menuFile = filled(menubar->addMenu("Файл"), {kSeparator, actExit});
    menuMode = filled(menubar->addMenu("Режим отображения"), m_tagsFrame->actGroupMode->actions());
    menuView = filled(menubar->addMenu("Вид"), actGroupShow->actions());
    menuEdit = filled(menubar->addMenu("Редактирование"), editActions(m_tagsFrame));
    menuActions = filled(menubar->addMenu("Действия"),
                         {actLink, kSeparator, actCheckLinkRTU, actListNoLink, kSeparator,
                          m_tagsFrame->actAddToZex, actSynchronNames});
    menuHelp = filled(menubar->addMenu("Справка"), {actAbout});

    // These menus hang on buttons rather than on the menu bar, so they are given the form as
    // parent.
    menuInfo = filled(new QMenu(this), {actCheckLinkRTU, actListNoLink, actListNoLinkType});
    menuSynchron = filled(new QMenu(this), actGroupSynchron->actions());
    attachMenu(TBut_Info, ":/ico_note_attention", menuInfo);
    attachMenu(TBut_Synchron, ":/Synchronize", menuSynchron);
}

void FormCfgZex::FillToolBar()
{
    toolBar->setMovable(false);
    toolBar->setIconSize({16, 16});
    // The buttons get the bar's size explicitly, so that their icons match those of the actions at
    // 16 by 16.
    for (QToolButton *button : {TBut_Info, TBut_Synchron})
        button->setIconSize(toolBar->iconSize());

    filled(toolBar, m_tagsFrame->actGroupMode->actions());
    filled(toolBar, {kSeparator, actExpandAll, actCollapseAll, kSeparator});
    filled(toolBar, editActions(m_tagsFrame));
    filled(toolBar, {kSeparator, actLink});
    // Entries stand in the order of the calls, so widgets and actions must be added in turn. The
    // bar also becomes the owner of each widget moved into it.
    toolBar->addWidget(TBut_Info);
    filled(toolBar, {kSeparator, m_tagsFrame->actAddToZex});
    toolBar->addWidget(TBut_Synchron);
    toolBar->addSeparator();
    toolBar->addWidget(lFind);
    toolBar->addWidget(lE_find);
    filled(toolBar, actGroupFind->actions());
    toolBar->addWidget(rBut_findName);
    toolBar->addWidget(rBut_findLocId);
}

void FormCfgZex::CreateLinkContextMenu()
{
    menuRTU = filled(new QMenu(this), {actAddUnit});
    menuSignal = filled(new QMenu(this), {actLink, actDelLinkSign, actGoToTag, kSeparator,
                                          actLinkNewTags, actDelLinkLinked});
}

void FormCfgZex::AddtV_tagsContextMenu()
{
    // The menu belongs to the tags frame; the link entries are appended after those it already
    // has.
    filled(m_tagsFrame->menuTags,
           {kSeparator, actLink, actDelLinkTag, actDelLinkFold, actGoToSign});
}

void FormCfgZex::slottvRTU_confCustomMenuRequested(const QPoint &pos)
{
    host::log("slottvRTU_confCustomMenuRequested::isRTU", QString());
    // The row under the pointer decides, not the current one.
    const bool isRtu = m_model_RTU->isRTU(proxyRTUModel->mapToSource(tV_RTU->indexAt(pos)));
    actAddUnit->setEnabled(isRtu);
    // The text is left alone when the action is disabled, so it keeps the wording of its last use.
    if (isRtu)
        actAddUnit->setText(IsGroup(tV_RTU) ? "Добавить группу устройств" : "Добавить устройство");
    popupAt(menuRTU, tV_RTU, pos);
}

void FormCfgZex::slottabWidget_confCustomMenuRequested(const QPoint &pos)
{
    const QModelIndex row = GetProxyModelSignal()->mapToSource(GetTVSignal()->indexAt(pos));
    // A folder under the pointer counts as many signals even when it is the only row selected.
    const bool isMany = IsGroup(GetTVSignal()) || GetModelSignal()->isFoldMeas(row);
    // Must come before the block for many rows below: it sets actLink and actDelLinkSign from the
    // bits and would otherwise enable them again.
    refreshLinkActions();
    actGoToTag->setEnabled(!isMany && GetModelSignal()->rowCount() > 0);
    actLinkNewTags->setEnabled(isMany);
    actDelLinkLinked->setEnabled(isMany);
    if (isMany) {
        // The tool bar and the action menu share actLink, so it stays disabled there too until the
        // next UpdateActLink.
        actDelLinkSign->setEnabled(false);
        actLink->setEnabled(false);
    }
    popupAt(menuSignal, GetTVSignal(), pos);
}

void FormCfgZex::slotCheckMenuTags(const QModelIndex &index)
{
    // Brings condTagLinked up to date before it is read below.
    refreshLinkActions();
    const bool isGroup = IsGroup(m_tagsFrame->tV_tags);
    const bool isTag = m_tagsFrame->m_model_tags->isTag(index);
    // For a single tag without a link this is false, isGroup is false and isTag is true, so all
    // three link entries below end up disabled.
    const bool isLinkedTag = !isGroup && isTag && (ConditionsLink & condTagLinked);
    actDelLinkTag->setText(isGroup ? "Отвязать связанные теги в группе" : "Отвязать");
    // A group is not searched for linked tags here; the entry is enabled for any group.
    actDelLinkTag->setEnabled(isGroup || isLinkedTag);
    actGoToSign->setEnabled(isLinkedTag);
    actDelLinkFold->setEnabled(!isGroup && !isTag);
    // Only switches the group on, for a single row that is not a tag; in other cases its state is
    // left as it was.
    if (!isGroup && !isTag)
        m_tagsFrame->actGroupEditTags->setEnabled(true);
}
