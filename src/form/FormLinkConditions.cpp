/*
 * Keeps the ConditionsLink bits that tell whether the active tag and signal can be linked or
 * unlinked, and enables the actions from them. Each side's check rewrites its own two bits and
 * leaves the other side's alone, so UpdateActLink must run after the checks. Announced link
 * changes end in the same refresh, and the small slots at the end pass single changes on to the
 * link registry.
 */
#include "form/FormCfgZex.h"

#include "tags/Boxes.h"
#include "tags/WidgetTools.h"
#include "telemetry/LinkRegistry.h"
#include "telemetry/SignalLinks.h"

namespace {

// An invalid row, such as one that the proxy filters out, leaves the view where it is.
void showUnlessCurrent(QAbstractItemView *view, const QModelIndex &row)
{
    if (row.isValid() && row != view->currentIndex())
        showRow(view, row);
}

} // namespace

bool FormCfgZex::CheckCondLink(LinkSide side, cfgObject vpTagOb)
{
    if (side == LinkSide::Tag)
        return checkTagSide();
    if (!checkSignalSide())
        return false;
    if (!vpTagOb)
        return true;

    // Relies on checkSignalSide having just accepted the active row, so the node is there and
    // holds a signal.
    const tMeas &signal = *nodeAt<myQNode>(GetModelSignal()->ActIndex)->Value.signal();
    const LinkRefusal refusal = refusalForTag(vpTagOb, signal);
    const QString text = reportRefusal(refusal, host::kind(vpTagOb), signal.locId);
    // A refusal may come without a text; the link is then turned down with no message box.
    if (!text.isEmpty())
        showWarning(text);
    return refusal == LinkRefusal::None;
}

bool FormCfgZex::checkTagSide()
{
    const TagsTreeModel *model = m_tagsFrame->m_model_tags;
    // The tag bits exclude each other: a linked tag gets condTagLinked alone, so the check returns
    // false and actLink stays disabled until the tag is unlinked.
    ConditionsLink &= ~(condTagReady | condTagLinked);
    if (model->isLinked(model->ActIndex))
        ConditionsLink |= condTagLinked;
    else if (model->isTag(model->ActIndex))
        ConditionsLink |= condTagReady;
    return ConditionsLink & condTagReady;
}

bool FormCfgZex::checkSignalSide()
{
    const SignalsTreeModel *model = GetModelSignal();
    // Cleared before the early return, so a folder row leaves neither bit set. Unlike a tag, a
    // signal may have both: one that already has tags still counts as ready for another.
    ConditionsLink &= ~(condSignalReady | condSignalLinked);
    if (!model->isMeas(model->ActIndex))
        return false;
    ConditionsLink |= condSignalReady;
    const myQNodeValue &value = model->GetNode(model->ActIndex)->Value;
    if (hasLinkedTags(GetLocId(value), value.signal()->KeyLink))
        ConditionsLink |= condSignalLinked;
    return true;
}

bool FormCfgZex::UpdateActLink()
{
    actLink->setEnabled((ConditionsLink & condTagReady) && (ConditionsLink & condSignalReady));
    // Unlinking from the signal side needs no active tag, so the tag bits are not asked.
    actDelLinkSign->setEnabled(ConditionsLink & condSignalLinked);
    return actLink->isEnabled();
}

void FormCfgZex::ResetActLink()
{
    // The signal bits stay, but actLink cannot come back until checkTagSide sets this bit again.
    ConditionsLink &= ~condTagReady;
    actLink->setEnabled(false);
}

void FormCfgZex::refreshLinkActions()
{
    // Both calls are made for the bits they set, so their results are dropped. No tag is passed,
    // so no warning can pop up.
    CheckCondLink(LinkSide::Tag);
    CheckCondLink(LinkSide::Signal);
    UpdateActLink();
}

void FormCfgZex::SetActiveIndexes()
{
    // The tags view is given its model's index as it is; the other two need theirs mapped through
    // a proxy.
    showUnlessCurrent(m_tagsFrame->tV_tags, m_tagsFrame->m_model_tags->ActIndex);
    showUnlessCurrent(tV_RTU, proxyRTUModel->mapFromSource(m_model_RTU->ActIndex));
    showUnlessCurrent(GetTVSignal(),
                      GetProxyModelSignal()->mapFromSource(GetModelSignal()->ActIndex));
}

void FormCfgZex::slotCheckConditionLinks()
{
    refreshLinkActions();
}

void FormCfgZex::slotOnChangedTagsActGroup()
{
    refreshLinkActions();
}

void FormCfgZex::onLinksChanged(const QVector<LinkChange> &changes)
{
    for (const LinkChange &change : changes) {
        // Only a change whose link is found in the registry is signalled as a new link; the
        // actions are refreshed once, after the whole list.
        if (FindlinkNodesForTag(change.tag, change.locId))
            PushSignLinkTag(change.tag);
    }
    refreshLinkActions();
}

void FormCfgZex::PushSignLinkTag(cfgObject tag)
{
    emit signLinkTag(tag);
}

void FormCfgZex::slotUpdateZexLink(int locId)
{
    // Through the registry's announcements, so that a whole folder costs the view one refresh.
    announceLinkChange({nullptr, locId});
}

void FormCfgZex::slotDelLinkZex(cfgObject tag)
{
    DelGeneralStructLinks(tag);
}

void FormCfgZex::slotDelGeneralStruct(int locId, cfgObject tag)
{
    DeleteValueFromHashLinkKyx(locId, tag);
}

void FormCfgZex::slotDelFromHashTags(int tagid, cfgObject tag)
{
    const int removed = DeleteValueFromHashTagIdKyx(tagid, tag);
    // Logs only when the last record of the key has gone: removing two of three stays silent,
    // removing the third is logged.
    if (removed > 0 && !hashTagIdKyx.contains(tagid)) {
        host::log("slotDelFromHashTags",
                  "Из кэша hashTagIdKyx удалено %d записей, связанных с ключом %d", removed, tagid);
    }
}

void FormCfgZex::slotCheckLinkedKyx(int locId)
{
    CheckLinkedKyx(locId);
}
