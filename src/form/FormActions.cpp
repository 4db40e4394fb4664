/*
 * Creates the form's actions and carries out those for the trees, the synchronisations and the
 * program information. Most actions belong to a group whose single handler receives the triggered
 * action and tells it by its pointer, so an action added to a group also needs a place in that
 * handler. The constructor runs the Set methods before it builds the menus and the tool bar.
 * Handlers report by putting the action's text in the status bar.
 */
#include "form/FormCfgZex.h"

#include "form/Synchronisation.h"
#include "form/Version.h"
#include "tags/WidgetTools.h"

#include <QMessageBox>

namespace {

constexpr char kAboutTitle[] = "О программе";

// The form is the group's parent and also the receiver, so Qt deletes the group with the form.
// `dispatch` gets each triggered action of the group.
QActionGroup *makeGroup(FormCfgZex *form, void (FormCfgZex::*dispatch)(QAction *))
{
    auto *group = new QActionGroup(form);
    QObject::connect(group, &QActionGroup::triggered, form, dispatch);
    return group;
}

} // namespace

void FormCfgZex::SetShowActions()
{
    actGroupShow = makeGroup(this, &FormCfgZex::ExecShowActGroup);
    actExpandAll =
        makeAction(actGroupShow, "Раскрыть все объекты в дереве", ":/icons8_tree_folders");
    actCollapseAll = makeAction(actGroupShow, "Свернуть все объекты в дереве", ":/icons8_folder");
    // The hint adds that the command works on the tree in focus, which is how ExecShowActGroup
    // picks its tree.
    for (QAction *action : actGroupShow->actions())
        action->setToolTip(action->text() + ", находящемся в фокусе");
}

void FormCfgZex::SetLinkActions()
{
    constexpr char listIcon[] = ":/ico_note_attention";
    QActionGroup *group = actGroupLink = makeGroup(this, &FormCfgZex::ExecLinkActGroup);
    actLink = makeAction(group, "Связать ", ":/Link", false);
    // Has the same text and icon as the next action, so the two can be told apart by their
    // pointers but not by what they show.
    actDelLinkSign = makeAction(group, "Отвязать ", ":/DelLink", false);
    actDelLinkTag = makeAction(group, "Отвязать ", ":/DelLink", false);
    actDelLinkFold = makeAction(group, "Отвязать связанные теги в папке ", ":/DelLink", false);
    actGoToTag = makeAction(group, "Перейти к тегу, связанному с данным сигналом, если такой есть.",
                            ":/GototLink");
    actGoToSign =
        makeAction(group, "Перейти к сигналу, связанному с данным тегом", ":/GototLink", false);
    actCheckLinkRTU = makeAction(
        group, "Проверить соответствие RTU связанных сигналов устройству, в которых находятся теги",
        listIcon);
    actListNoLink = makeAction(
        group, "Вывести список несвязанных тегов, с возможностью перехода к ним", listIcon);
    actListNoLinkType = makeAction(
        group, "Вывести список несвязанных тегов, номера которых есть в БД, но отличаются типы",
        listIcon);
}

void FormCfgZex::SetLinkExtendActions()
{
    actGroupLinkExt = makeGroup(this, &FormCfgZex::ExecLinkExtendActGroup);
    actLinkNewTags =
        makeAction(actGroupLinkExt, "Создать новые теги и связать несвязанные", ":/Link", false);
    actDelLinkLinked = makeAction(actGroupLinkExt, "Отвязать связанные", ":/DelLink", false);
}

void FormCfgZex::SetAddUnitAction()
{
    actAddUnit = makeAction(this, "Добавить устройство ", "://Device10");
    // This action belongs to the form and not to a group, so it needs a connection of its own.
    connect(actAddUnit, &QAction::triggered, this, &FormCfgZex::ExecAddUnitAction);
}

void FormCfgZex::SetSynchronAction()
{
    actGroupSynchron = makeGroup(this, &FormCfgZex::ExecSynchronAction);
    // Puts each action in the one group, which is what brings it to ExecSynchronAction.
    const auto add = [this](const char *text) {
        return makeAction(actGroupSynchron, text, ":/Synchronize");
    };
    actSynchronNames = add("Синхронизировать наименования связанных тегов и сигналов БД");
    actSynchronIds = add("Синхронизировать идентификаторы связанных тегов и сигналов БД");
    actSynchronTagId = add(
        "Синхронизировать tagId несвязанных тегов с locId сигналов БД по равенству идентификаторов");
    actSynchronMrid = add(
        "Заполнить идентификаторы несвязанных тегов при совпадении tagId тега и LocId сигнала БД");
}

void FormCfgZex::SetActSettings()
{
    actSettings = makeAction(this, "Настройки", "://Settings");
    connect(actSettings, &QAction::triggered, this, &FormCfgZex::ExecActSettings);
}

void FormCfgZex::SetFindActions()
{
    actGroupFind = makeGroup(this, &FormCfgZex::ExecFindActGroup);
    actFind = makeAction(actGroupFind, "Найти  элемент", ":/Find");
    actFindPrev = makeAction(actGroupFind, "Найти предыдущее", ":/findPrev", false);
    actFindNext = makeAction(actGroupFind, "Найти следующее", ":/findNext", false);
    // Searching by name is the choice at the start; it is set before the combo box below is
    // connected.
    rBut_findName->setChecked(true);
    // Where QComboBox has several signals of this name, the one with the index must be picked by
    // its argument type.
    connect(lE_find, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &FormCfgZex::slotCurrentIndexChanged);
}

// Focus decides which tree is meant. If none of the six has it, no tree changes, yet the message
// is still shown and linking is still switched off.
void FormCfgZex::ExecShowActGroup(QAction *action)
{
    for (QTreeView *tree : {m_tagsFrame->tV_tags, m_tagsFrame->tV_units, tV_analog, tV_discrete,
                            tV_accum, tV_string}) {
        // Any action of the group other than actExpandAll collapses the tree.
        if (holdsFocus(tree) && action == actExpandAll)
            tree->expandAll();
        else if (holdsFocus(tree))
            tree->collapseAll();
    }
    m_lblMessage->setText(action->text());
    // Clears just this bit and keeps the other conditions. actLink is disabled along with it, so
    // that the button does not offer a link for which the signal is no longer ready.
    ConditionsLink &= ~condSignalReady;
    actLink->setEnabled(false);
}

void FormCfgZex::ExecSynchronAction(QAction *action)
{
    const SynchronWindow window{this, tV_RTU, m_tagsFrame};
    // The first two actions deal with linked tags and differ in the property compared. Everything
    // else falls to SynchronTagIdByMrid, where the flag is true for filling in identifiers by
    // equal ids and false for filling in ids by equal identifiers. A new action in this group
    // therefore needs a branch before the last one.
    if (action == actSynchronNames)
        SynchronizeTagsWithSign(window, LinkField::Caption);
    else if (action == actSynchronIds)
        SynchronizeTagsWithSign(window, LinkField::Mrid);
    else
        SynchronTagIdByMrid(window, action == actSynchronMrid);
    // Shown whatever the synchronisation came to, as no result is looked at here.
    m_lblMessage->setText(action->text());
}

// Unlike about(), this also gives the version; the four %d take the parts of kVersion in order.
void FormCfgZex::ExecShowAboutProg()
{
    QMessageBox::about(
        this, kAboutTitle,
        formatText(
            "Модуль конфигуратора сервера ввода-вывода\r\n"
            "Конфигуратор Zex.  Предназначен для связывания тегов сервера ввода-вывода с сигналами SCADA \r\n"
            "Номер версии  %d.%d.%d.%d\r\n",
            kVersion[0], kVersion[1], kVersion[2], kVersion[3]));
}

void FormCfgZex::about()
{
    QMessageBox::about(
        this, kAboutTitle,
        "Конфигуратор Zex. Предназначен для связывания тегов сервера ввода-вывода с элементами SCADA");
}
