#include "form/SynchronScope.h"

#include "form/Differences.h"
#include "tags/Boxes.h"
#include "tags/TagTrees.h"
#include "tags/TagsFrame.h"
#include "tags/WidgetTools.h"
#include "telemetry/LinkRegistry.h"

namespace {

using Links = std::optional<QList<linkNodes *>>;

Links giveUp(const char *reason)
{
    host::log(kSynchronPlace, "%s. Синхронизация проводиться не будет", reason);
    return std::nullopt;
}

Links refuseCommands(const char *what, TCfgObjectType kind)
{
    const QString text = "Для тегов в папках команд синхронизация не производится";
    host::log(kSynchronPlace, "%s = %d. %s.", what, kind, text);
    showNotice(text);
    return std::nullopt;
}

Links linksOfRtus(const QSet<QString> &keys)
{
    QList<linkNodes *> links;
    for (linkNodes *link : hashLinkKyx) {
        if (keys.contains(link->KeyLink))
            links.append(link);
    }
    return links;
}

Links linksOfTags(const QList<cfgObject> &tags)
{
    QList<linkNodes *> links;
    for (cfgObject tag : tags) {
        if (linkNodes *link = linkOfTag(tag))
            links.append(link);
    }
    return links;
}

} // namespace

SynchronScope::SynchronScope(const SynchronWindow &window) : m_unit(window.tags->currentUnit())
{
    const QModelIndex tagRow = window.tags->tV_tags->currentIndex();
    const TagsTreeModel *tags = window.tags->m_model_tags;
    m_selection = {window.rtus->currentIndex().isValid(), IsGroup(window.rtus),
                   window.tags->tV_units->currentIndex().isValid(), tags->isFolder(tagRow),
                   tags->isTag(tagRow)};
    if (const myTag *node = nodeAt<myTag>(tagRow))
        m_tagRow = node->Ob;
    if (const myQNode *node = nodeAt<myQNode>(window.rtus->currentIndex()))
        m_currentRtu = GetNameKeyRTU(node->Value);
    for (const QModelIndex &index : window.rtus->selectionModel()->selectedIndexes()) {
        if (const auto rtu = GetNameKeyRTU(nodeAt<myQNode>(index)->Value))
            m_selectedRtuKeys.insert(rtu->second);
    }
}

Links SynchronScope::linksIn(SynchronArea area) const
{
    switch (area) {
    case taOnce:
        return linksOfCurrentRtu();
    case taGroup:
        return linksOfRtus(m_selectedRtuKeys);
    case taAll:
        return hashLinkKyx.values();
    case taUnit:
        return linksOfUnit();
    case taFolder:
        return linksOfFolder();
    case taTag:
        return linksOfTag();
    case taNop:
        break;
    }
    return giveUp("fl_areal == taNop");
}

Links SynchronScope::linksOfCurrentRtu() const
{
    if (!m_selection.hasRtu)
        return giveUp("fl_areal == taOnce. Не выбран RTU");
    if (!m_currentRtu)
        return giveUp("fl_areal == taOnce. Не удалось определить RTU_cur и KeyRTU_cur");
    host::log(kSynchronPlace, "fl_areal == taOnce. Текущее RTU = %s", m_currentRtu->first);
    return linksOfRtus({m_currentRtu->second});
}

Links SynchronScope::linksOfUnit() const
{
    if (!m_selection.hasUnit)
        return giveUp("fl_areal == taUnit. Не выбран Unit");
    if (!m_unit)
        return giveUp("fl_areal == taUnit. if (!nodeUnit || !nodeUnit->Ob) return");
    return linksOfTags(host::unitTags(m_unit, TCfgObjectType::source)
                       + host::unitTags(m_unit, TCfgObjectType::pass));
}

Links SynchronScope::linksOfFolder() const
{
    if (!m_tagRow) {
        host::log(kSynchronPlace,
                  "Выбранный тег не является папкой. Синхронизация пока проводиться не будет. ");
        return linksOfTags({});
    }
    cfgObject folder = m_selection.tagRowIsTag ? host::parent(m_tagRow) : m_tagRow;
    if (!folder)
        return giveUp("fl_areal == taFolder. if (!nodeFolder || !nodeFolder->Ob) return");
    const TCfgObjectType kind = host::kind(folder);
    if (isCommandKind(kind))
        return refuseCommands("typeFold", kind);
    if (!isFolderKind(kind)) {
        host::log(kSynchronPlace, "typeTag < 0; return;");
        return std::nullopt;
    }
    QList<cfgObject> tags;
    FillListLink_tags(folder, &tags, kind);
    return linksOfTags(tags);
}

Links SynchronScope::linksOfTag() const
{
    if (!m_tagRow)
        return giveUp("fl_areal == taTag. if (!node || !node->Ob) return");
    const TCfgObjectType kind = host::kind(m_tagRow);
    if (isTagKind(kind) && isCommandKind(kind))
        return refuseCommands("type", kind);
    return linksOfTags({m_tagRow});
}
