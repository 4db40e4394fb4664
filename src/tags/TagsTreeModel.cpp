/*
 * Unlinks tags and creates tags from packet records. The host object is changed first, and node,
 * marks and signals follow, so a refused change leaves the tree as it was. Both operations span
 * several registry changes and hold a LinkBatch meanwhile.
 */
#include "tags/TagsTreeModel.h"

#include "tags/HostObjects.h"
#include "tags/TagTrees.h"
#include "tags/TagWrites.h"
#include "telemetry/LinkRegistry.h"
#include "telemetry/SignalLinks.h"

namespace {

cfgObject createFromPacket(cfgObject folder, const tTagPacket &record)
{
    cfgObject tag = CreateTag(folder, false);
    if (!tag)
        return nullptr;
    const bool written =
        SetTagNci(tag, {record.tagid, record.tagtype, record.caption}, record.mrid);
    if (written && !host::hasDuplicateKey(tag))
        return tag;
    if (written)
        host::log("CommitLinkFoldMeas", "if (pGlobcfgInterface->CfgKeyDup(pTagOb))  не уникальный");
    // Reached when writing failed or the key is already taken; the half-made tag must not remain
    // in the folder.
    host::destroy(tag);
    return nullptr;
}

} // namespace

bool TagsTreeModel::DelLinked(myTag *node)
{
    if (!node || !eraseLink(node->Ob))
        return false;
    const LinkBatch batch;
    const int oldId = indexedTagId(node->Ob);
    node->isLinked = false;
    announceLinkChange({node->Ob, 0});
    emit DelFromHashTags(oldId, node->Ob);
    emit DelGeneralStruct(oldId, node->Ob);
    return true;
}

bool TagsTreeModel::DelLinked(const QModelIndex &index)
{
    return isTag(index) && DelLinked(nodeFromIndex(index));
}

void TagsTreeModel::InsertPacket(const QModelIndex &index, const tTagPacket *records, int count)
{
    myTag *folder = targetFolder(index);
    if (!folder)
        return;
    const LinkBatch batch;
    myTag::Children nodes;
    for (const tTagPacket *record = records; record != records + count; ++record) {
        cfgObject tag = createFromPacket(folder->Ob, *record);
        // A record that yields no tag is skipped, and the rest are still created.
        if (!tag)
            continue;
        AddToQHashTagidKyx(tag, record->tagid);
        CheckLinkedZex(nodes.emplace_back(std::make_unique<myTag>(tag)).get(), false);
        // The link's key is used only if the record brought no mrid of its own.
        if (const linkNodes *link = linkOfTag(tag); link && !*record->mrid)
            SetKeyLinkToMridTag(tag, link->KeyLinkMeas);
    }
    // If every record failed, the tree and ActIndex stay as they are.
    if (nodes.empty())
        return;
    // The rows go in together at the end of the folder, so its last child is the last tag created.
    appendNodes(folder, std::move(nodes));
    ActIndex = indexOf(folder->child(folder->childCount() - 1));
}
