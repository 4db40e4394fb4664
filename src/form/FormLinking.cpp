/*
 * Links one tag to one signal, whether by action or by drag. A drag first settles which rows are
 * active, since the linking itself reads only the ActIndex of the two models. CommitLinkAction
 * then checks the conditions, has LinkTags confirm the unit and write the key, and records the
 * link last. The overrides let the tags side use the same steps through TagLinker.
 */
#include "form/FormCfgZex.h"

#include "form/SignalUnlinking.h"
#include "tags/Boxes.h"
#include "tags/ErrorCodes.h"
#include "tags/TagWrites.h"
#include "telemetry/LinkRegistry.h"
#include "telemetry/NotificationGuard.h"
#include "util/ConvertStr.h"

namespace {
constexpr char kLinkQuestionTitle[] = "Подтвердите связь";
}

void FormCfgZex::ExecLinkActGroup(QAction *action)
{
    if (action == actLink) {
        CommitLinkAction();
    } else if (action == actDelLinkTag) {
        m_tagsFrame->DelLinkKyxAction();
    } else if (action == actDelLinkFold) {
        m_tagsFrame->DelLinkFoldAction(m_tagsFrame->m_model_tags->ActIndex);
    } else if (action == actDelLinkSign) {
        // Leaves before the status text and the refresh below, as nothing was done.
        if (!GetModelSignal()->ActIndex.isValid())
            return;
        DelLinkZexAction(nodeAt<myQNode>(GetModelSignal()->ActIndex));
    } else if (action == actGoToSign) {
        // The empty braces pass an invalid index: no particular row was clicked.
        GoToLinkZex({});
    } else if (action == actGoToTag) {
        ShowUnitKyx({});
    } else if (action == actCheckLinkRTU) {
        CheckLinkRTU();
    } else if (action == actListNoLink) {
        ShowListNoLinkTags();
    } else if (action == actListNoLinkType) {
        ShowExtendedNoLintTags();
    }
    m_lblMessage->setText(action->text());
    // Any branch may have changed links or active rows, so the bits are worked out anew.
    refreshLinkActions();
}

void FormCfgZex::linkDroppedTag(const QList<cfgObject> &dragged)
{
    TagsTreeModel *model = m_tagsFrame->m_model_tags;
    const myTag *current = nodeAt<myTag>(model->ActIndex);
    // The dragged host object is looked up in the model again; if no node is found for it, the
    // drop has no effect.
    const myTag *tag = model->nodeOf(leadingPointer(dragged, current ? current->Ob : nullptr));
    if (!tag)
        return;
    model->ActIndex = model->indexOf(tag);
    CommitLinkAction();
}

myQNode *FormCfgZex::adoptDraggedSignal(const QList<myQNode *> &dragged)
{
    SignalsTreeModel *model = GetModelSignal();
    myQNode *current = nodeAt<myQNode>(model->ActIndex);
    // The current signal wins if it is among the dragged ones: from A, B, C with B current, B is
    // taken; with D current, A is. An empty list gives null and is refused below.
    myQNode *node = dragged.contains(current) ? current : dragged.value(0);
    // A drag begins on a chosen row. Without one, that signal has left since the button went down.
    if (!current || !node || !node->Value.signal() || model->nodeOf(node->Value.Ob) != node)
        return nullptr;
    if (node != current)
        model->ActIndex = model->indexOf(node);
    SetActiveIndexes();
    return node;
}

void FormCfgZex::CommitLinkAction()
{
    const NotificationGuard guard;
    SetActiveIndexes();
    myTag *tag = nullptr;
    myQNode *node = nullptr;
    // The order matters: askOnLink fills both pointers that LinkTags then uses, and a refusal by
    // either leaves the link unrecorded.
    if (!askOnLink(tag, node) || !LinkTags(tag, node))
        return;
    // LinkTags has succeeded, so the node holds a signal with a non-zero locId.
    const SignalOfNode signal = *GetClassLocId(node->Value);
    AddGeneralStructLinks(tag->Ob, signal.className, {}, signal.locId);
}

bool FormCfgZex::askOnLink(myTag *&tag, myQNode *&node)
{
    constexpr char place[] = "askOnLink";
    // Both outputs are set even when the answer is no, so the caller must look at the result
    // first.
    tag = nodeAt<myTag>(m_tagsFrame->m_model_tags->ActIndex);
    node = nodeAt<myQNode>(GetModelSignal()->ActIndex);
    if (!tag)
        host::log(place, "if (vpTagOb) false");
    if (!node)
        host::log(place, "!indexZex.isValid()");
    // A missing tag stops the chain before tag->Ob is read. A missing node needs no test of its
    // own, because checkSignalSide refuses a row that is not a signal.
    const bool allowed =
        tag && CheckCondLink(LinkSide::Tag) && CheckCondLink(LinkSide::Signal, tag->Ob);
    // Runs after a refusal too, since the checks above have already changed the bits.
    UpdateActLink();
    return allowed;
}

bool FormCfgZex::askOnLinkDifUnit(const QString &unitName, const QString &rtuName)
{
    // Asks only if both comparisons fail: the unit name against the RTU name shortened by
    // cutToBytes, and its asServerName form against the full RTU name.
    return unitName == cutToBytes(rtuName) || asServerName(unitName) == rtuName
           || askYesNo(kLinkQuestionTitle,
                       "Устройство вв-выв " + unitName + " создаваемого тега и RTU " + rtuName
                           + " связываемого сигнала отличаются. Продолжать?",
                       this);
}

bool FormCfgZex::askOnReLink(const QString &folderText, const QString &signalText, myQNode *node)
{
    constexpr char place[] = "askOnReLink";
    // The tag does not exist yet, so the rules are applied to the family that the view mode stands
    // for. The user is asked only once they allow the link.
    const TCfgObjectType family = familyOf(m_tagsFrame->viewMode());
    const tMeas &signal = *node->Value.signal();
    if (const LinkRefusal refusal = refusalForNewTag(family, signal);
        refusal != LinkRefusal::None) {
        if (const QString text = reportRefusal(refusal, family, signal.locId); !text.isEmpty())
            showWarning(text);
        return false;
    }
    const QString question =
        "Создать новый тег в " + folderText + " и связать с " + signalText + " ?";
    host::log(place, question);
    return askYesNo(kLinkQuestionTitle, question, this);
}

bool FormCfgZex::LinkTags(myTag *tag, myQNode *node)
{
    const tMeas *signal = tag && node ? node->Value.signal() : nullptr;
    // A missing node or a zero locId is turned down before the user is asked anything.
    if (!signal || signal->locId == 0
        || !askOnLinkDifUnit(m_tagsFrame->currentUnitName(), signal->nameRTU))
        return false;

    const KeyWrite result = writeLink(tag->Ob, *signal, node->Value.name);
    if (result == KeyWrite::Duplicate)
        error(errDuplicateKeyOnLink, {});
    // Other failures end here without a message from this method.
    if (result != KeyWrite::Done)
        return false;
    // The tag id cache and the isLinked flag follow the key write, so a failed write leaves both
    // as they were.
    UpdateTagidKyx(tag->Ob, signal->locId, indexedTagId(tag->Ob));
    tag->isLinked = true;
    return true;
}
