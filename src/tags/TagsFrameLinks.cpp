/*
 * Removes links from single tags, folders or selections, and finds and shows the tag that has a
 * given id. Every way of unlinking here ends in DeLinkKyx, which lets the model do the change and
 * then reports the old id. To jump to a tag, PrepAndGotoLinkKyx sets the mode and the unit before
 * it calls GoToLinkKyx, because the search covers m_model_tags alone, and that holds the tags of
 * one unit.
 */
#include "tags/TagsFrame.h"

#include "tags/RowFinders.h"
#include "tags/TagTrees.h"
#include "tags/WidgetTools.h"
#include "telemetry/LinkRegistry.h"

bool TagsFrame::DeLinkKyx(myTag *node)
{
    // Saved first, as DelLinked zeroes the tag's id. The 0 for a null node is never sent, because
    // DelLinked returns false for it.
    const int oldId = node ? indexedTagId(node->Ob) : 0;
    if (!m_model_tags->DelLinked(node))
        return false;
    emit UpdateZexLink(oldId);
    return true;
}

void TagsFrame::DelLinkFold(myTag *folder)
{
    DelLinkKyxGroup({folder});
}

void TagsFrame::DelLinkFoldAction(const QModelIndex &folder)
{
    if (m_model_tags->isFolder(folder))
        DelLinkFold(m_model_tags->nodeFromIndex(folder));
}

void TagsFrame::DelLinkKyxGroup(const QList<myTag *> &selection)
{
    const LinkBatch batch;
    // Folders in the selection stand for the tags below them. The result is ignored, so one
    // refused tag does not stop the others.
    for (myTag *tag : tagsBelow(selection))
        DeLinkKyx(tag);
}

void TagsFrame::DelLinkKyxAction()
{
    if (IsGroup(tV_tags))
        DelLinkKyxGroup(selectedTagNodes());
    else if (!m_model_tags->ActIndex.isValid())
        host::log("DelLinkKyxAction", "!(indexKyx = m_model_tags->ActIndex).isValid(); return;");
    else if (m_model_tags->isTag(m_model_tags->ActIndex))
        DeLinkKyx(m_model_tags->nodeFromIndex(m_model_tags->ActIndex));
}

void TagsFrame::PrepAndGotoLinkKyx(cfgObject tag, TCfgObjectType kind, int locId,
                                   const QString &caption)
{
    constexpr char place[] = "PrepAndGotoLinkKyx";
    if (!tag || !isTagKind(kind)) {
        host::log(place, "if (!pCfgTag) locId=%d, typeOb=%d TagCapt=%s", locId, kind, caption);
        return;
    }
    cfgObject unit = host::unitOf(tag);
    if (!unit) {
        host::log(place, "if (!pUnit) locId=%d, typeOb=%d TagCapt=%s", locId, kind, caption);
        return;
    }
    const QString title = GetTitle(unit).trimmed();
    const QModelIndex unitRow = FindNodelV_units(title, m_model_units, unit);
    if (!unitRow.isValid()) {
        host::log(place, "if (!FindNodelV_units(UnitTitle = %s)) locId=%d, typeOb=%d TagCapt=%s",
                  title, locId, kind, caption);
        return;
    }
    // The kind serves as the mode number, and checkMode uses it as a position in the action group.
    // The isTagKind test above therefore has to come first.
    checkMode(TypeTagView(kind));
    selectUnitRow(proxyUnitsModel->mapFromSource(unitRow));
    // The type check is off, so the class code passed here is not compared.
    GoToLinkKyx(locId, typeClassFolder, false, caption, tag);
}

bool TagsFrame::GoToLinkKyx(int tagid, int classCode, bool checkType, const QString &caption,
                            cfgObject tag)
{
    constexpr char place[] = "GoToLinkKyx";
    // Id 42 with the caption "Pump" gives "42, Pump", and without a caption "42,". The comma ends
    // the number, so that 42 does not match 421.
    const QString key = QString::number(tagid) + (caption.isEmpty() ? "," : ", " + caption);
    const QModelIndex row = FindNodetV_tags(key, m_model_tags, tag);
    if (!row.isValid()) {
        host::log(place, "FindNodetV_tags(%s, id, m_model_tags) не найден", key);
        return false;
    }
    cfgObject found = m_model_tags->nodeFromIndex(row)->Ob;
    if (!found) {
        host::log(place, "!nodeKyx->Ob");
        return false;
    }
    const std::optional<int> tagType =
        checkType ? host::intProperty(found, "tagtype") : std::nullopt;
    // A tag without a tagtype value passes, just as if no check had been asked for.
    if (tagType && !EquvTypesKyxAndZex(*tagType, classCode)) {
        host::log(place, "FindNodetV_tags(%s, id, m_model_tags); if (!EquvTypesKyxAndZex(%d,%d))",
                  key, *tagType, classCode);
        return false;
    }
    tV_tags->expandAll();
    showRow(tV_tags, row);
    OntV_tags_Clicked(row);
    return true;
}

// Only looks the tag up and leaves selection and view alone. The index is invalid both when the id
// is not found and when the types do not fit.
QModelIndex TagsFrame::GetIdLinkKyx(int tagid, int classCode) const
{
    constexpr char place[] = "GetIdLinkKyx";
    const QModelIndex row = FindNodetV_tags(QString::number(tagid) + ',', m_model_tags, nullptr);
    if (!row.isValid())
        return {};
    host::log(place, "FindNodetV_tags");
    if (!CheckEquvTypes(GetClassByType(classCode), m_model_tags->nodeFromIndex(row)->Ob))
        return {};
    host::log(place, "EquvTypesKyxAndZex");
    return row;
}
