#pragma once

#include "tags/HostTreeModel.h"
#include "tags/TagNodes.h"
#include "telemetry/LinkEvents.h"

class TagLinker;

/// The folders and tags of one unit. Its marks follow the link registry by themselves.
class TagsTreeModelBase : public HostTreeModel<myTag>
{
    Q_OBJECT

public:
    explicit TagsTreeModelBase(QObject *parent = nullptr);

    /// Null empties the model. ActIndex becomes the first row.
    void setRootNode(std::unique_ptr<myTag> root);
    cfgObject shownUnit() const { return GetRootNode() ? GetRootNode()->Ob : nullptr; }
    /// Without a linker, drops are refused.
    void setLinker(TagLinker *linker) { m_linker = linker; }

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    bool insertRows(int, int, const QModelIndex &) override { return true; }
    /// Deletes the rows' host objects too. Take them out of the link registry first.
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;

    bool isFolder(const QModelIndex &index) const;
    bool isTag(const QModelIndex &index) const;
    bool isLinked(const QModelIndex &index) const;
    /// The first row, when it is the root folder of this family.
    QModelIndex GetFoldTags(TCfgObjectType family) const;

    /// Creates a tag or a folder in this folder or beside this tag, and makes it ActIndex.
    void AddNode(const QModelIndex &index, bool folder);

    /// Empties the unit's root folders in the host, with `keep` all but that of `family`.
    static void DelTagsRootFolders(cfgObject unit, TCfgObjectType family, bool keep);

    TypeTagView viewMode = ttvSource;
    /// The row that the actions work on.
    QPersistentModelIndex ActIndex;

protected:
    QVariant nodeData(const myTag &node, int column, int role) const override;

    /// Where a new row goes: this folder, this tag's folder, or the root folder for no index.
    myTag *targetFolder(const QModelIndex &index) const;

private:
    static void ReccursiveDelNode(const myTag &node);
    void createLinkedTag(myTag *folder, myQNode *signal);
    void showLinkChanges(const QVector<LinkChange> &changes);
    void showAllLinks();

    TagLinker *m_linker = nullptr;
};
