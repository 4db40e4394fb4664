/*
 * Presents one unit's folders and tags as a tree and keeps the host objects in step with its rows.
 * New objects are created in the host before they get a row, while removal takes the nodes out of
 * the tree before their objects are deleted. Link marks follow the registry's events:
 * showLinkChanges handles single tags, showAllLinks a replaced registry. ActIndex carries the
 * working row from one operation to the next, and AddNode, setRootNode and a drop on a tag move
 * it.
 */
#include "tags/TagsTreeModelBase.h"

#include "tags/HostObjects.h"
#include "tags/TagLinker.h"
#include "tags/TagTrees.h"
#include "telemetry/LinkRegistry.h"
#include "telemetry/NotificationGuard.h"

TagsTreeModelBase::TagsTreeModelBase(QObject *parent) : HostTreeModel(parent)
{
    connect(&linkEvents(), &LinkEvents::linksChanged, this, &TagsTreeModelBase::showLinkChanges);
    connect(&linkEvents(), &LinkEvents::linksReplaced, this, &TagsTreeModelBase::showAllLinks);
}

void TagsTreeModelBase::setRootNode(std::unique_ptr<myTag> root)
{
    replaceRoot(std::move(root));
    // The root node has no row of its own, so this is its first child, or an invalid index for an
    // empty model.
    ActIndex = index(0, 0);
}

QVariant TagsTreeModelBase::nodeData(const myTag &node, int, int role) const
{
    return objectData(node.Ob, node.isLinked, role);
}

Qt::ItemFlags TagsTreeModelBase::flags(const QModelIndex &index) const
{
    // Otherwise expandAll keeps a persistent index for each tag, and every removal visits them all.
    return HostTreeModel::flags(index).setFlag(Qt::ItemNeverHasChildren, isTag(index));
}

bool TagsTreeModelBase::isFolder(const QModelIndex &index) const
{
    return index.isValid() && isFolderKind(host::kind(nodeFromIndex(index)->Ob));
}

bool TagsTreeModelBase::isTag(const QModelIndex &index) const
{
    return index.isValid() && isTagKind(host::kind(nodeFromIndex(index)->Ob));
}

bool TagsTreeModelBase::isLinked(const QModelIndex &index) const
{
    return index.isValid() && nodeFromIndex(index)->isLinked;
}

QModelIndex TagsTreeModelBase::GetFoldTags(TCfgObjectType family) const
{
    // Checking the kind keeps callers from adding to the folder of another family while the model
    // still shows that one.
    const QModelIndex first = index(0, 0);
    const bool fits =
        first.isValid() && host::kind(nodeFromIndex(first)->Ob) == folderKindOf(family);
    return fits ? first : QModelIndex();
}

myTag *TagsTreeModelBase::targetFolder(const QModelIndex &index) const
{
    if (!index.isValid())
        return GetRootNode() ? GetRootNode()->child(0) : nullptr;
    return isTag(index) ? nodeFromIndex(index)->parent() : nodeFromIndex(index);
}

void TagsTreeModelBase::AddNode(const QModelIndex &index, bool folder)
{
    myTag *parent = targetFolder(index);
    cfgObject created = parent ? CreateTag(parent->Ob, folder) : nullptr;
    // Covers both an empty model and a refusal by the host; ActIndex then keeps its old row.
    if (!created)
        return;
    myTag *node = appendNode(parent, std::make_unique<myTag>(created));
    // The host may have given it an id.
    CheckLinkedZex(node, true);
    ActIndex = indexOf(node);
}

bool TagsTreeModelBase::dropMimeData(const QMimeData *data, Qt::DropAction action, int, int,
                                     const QModelIndex &parent)
{
    if (action == Qt::IgnoreAction)
        return true;
    const NotificationGuard guard;
    // A drop on empty space counts as a drop on the first row.
    const QModelIndex target = parent.isValid() ? parent : index(0, 0);
    myQNode *signal =
        m_linker && target.isValid() ? m_linker->adoptDraggedSignal(droppedNodes(data)) : nullptr;
    if (!signal)
        return false;

    if (isTag(target)) {
        // CommitLinkAction is given no row, so the target has to be made the active one first.
        ActIndex = target;
        m_linker->CommitLinkAction();
    } else if (m_linker->askOnReLink(target.data().toString(), signal->Value.name, signal)) {
        createLinkedTag(nodeFromIndex(target), signal);
    }
    // Also true when the user declines or no tag could be created. False means that there was no
    // linker, target or usable signal.
    return true;
}

void TagsTreeModelBase::createLinkedTag(myTag *folder, myQNode *signal)
{
    cfgObject tag = CreateTag(folder->Ob, false);
    if (!tag)
        return;
    auto node = std::make_unique<myTag>(tag);
    // The node is linked before it enters the tree, so a failure needs only the host object
    // deleted and no row ever appears.
    if (!m_linker->LinkTags(node.get(), signal)) {
        DeleteTag(tag);
        return;
    }
    appendNode(folder, std::move(node));
    const SignalOfNode linked = *GetClassLocId(signal->Value);
    // Done once the node is in the tree, because showLinkChanges passes over tags without a node.
    AddGeneralStructLinks(tag, linked.className, {}, linked.locId);
}

bool TagsTreeModelBase::removeRows(int row, int count, const QModelIndex &parent)
{
    myTag *parentNode = nodeFromIndex(parent);
    if (!parentNode || !parentNode->child(row))
        return false;
    // At the top level one row is taken, whatever the count. The nodes now belong to this list and
    // stay alive until the method returns, so their objects can still be reached below.
    const myTag::Children gone = takeNodes(parentNode, row, parent.isValid() ? count : 1);
    for (auto node = gone.rbegin(); node != gone.rend(); ++node) {
        ReccursiveDelNode(**node);
        // The row's own object goes last, after the leaves below it.
        DeleteTag((*node)->Ob);
    }
    return true;
}

/// Deletes the leaves one by one, so that each takes the host's links to it along.
void TagsTreeModelBase::ReccursiveDelNode(const myTag &node)
{
    // Goes from the last child to the first. For a folder with tag 1 and then a subfolder holding
    // tag 2, tag 2 is deleted first, then tag 1, and removeRows deletes the folder itself. The
    // subfolder gets no call of its own, but one without children counts as a leaf and does.
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
        if ((*child)->hasChildren())
            ReccursiveDelNode(**child);
        else
            DeleteTag((*child)->Ob);
    }
}

void TagsTreeModelBase::DelTagsRootFolders(cfgObject unit, TCfgObjectType family, bool keep)
{
    if (!unit)
        return;
    if (host::kind(unit) != TCfgObjectType::remoteunit) {
        host::log("DelTagsRootFolders",
                  "pGlobcfgInterface->CfgObjType(punit) != TCfgObjectType::remoteunit");
        return;
    }
    for (const TCfgObjectType each : kFamilies) {
        // With keep set, the given family's folder is passed over; otherwise the family makes no
        // difference.
        if (!keep || each != family)
            emptyFolder(each, host::rootFolder(unit, each));
    }
}

void TagsTreeModelBase::showLinkChanges(const QVector<LinkChange> &changes)
{
    QList<myTag *> nodes;
    for (const LinkChange &change : changes) {
        // Changes can concern tags of other units, which have no node here. The mark is read from
        // the registry, so repeated changes to one tag end in the same state.
        if (myTag *node = nodeOf(change.tag)) {
            node->isLinked = isTagLinked(change.tag);
            nodes.append(node);
        }
    }
    updateRows(nodes);
}

void TagsTreeModelBase::showAllLinks()
{
    if (!GetRootNode())
        return;
    QList<myTag *> nodes;
    GetRootNode()->forEach([&nodes](myTag *node) {
        node->isLinked = isTagLinked(node->Ob);
        nodes.append(node);
    });
    // Only the marks can differ, so the views need not fetch the texts again.
    updateRows(nodes, {Qt::DecorationRole});
}
