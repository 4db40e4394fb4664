#pragma once

#include "telemetry/USomeNodes.h"
#include "util/TreeModel.h"

/// The node's class code, and the key of its record.
constexpr int kClassCodeRole = Qt::AccessibleTextRole;
constexpr int kKeyLinkRole = Qt::AccessibleDescriptionRole;

/// What the RTU tree and the signal trees have in common.
class TreeZexModel : public TreeModel<myQNode>
{
    Q_OBJECT

public:
    /// The RTU tree has only the first.
    enum Column { NameColumn, LocIdColumn, ColumnCount };

    using TreeModel::TreeModel;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    /// Renames the row, not its record.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QStringList mimeTypes() const override;
    Qt::DropActions supportedDropActions() const override { return Qt::LinkAction; }
    bool insertRows(int, int, const QModelIndex &) override { return true; }
    /// Removes the rows together with their records.
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;

    /// The row that shows a tRTU or a tMeas, or null.
    myQNode *nodeOf(const void *record) const { return m_nodeByRecord.value(record); }

    myQNode *GetNode(const QModelIndex &index) const { return nodeFromIndex(index); }
    void *GetNodeObj(const QModelIndex &index) const;
    TypeClassObjectCfgObor GetZexType(const QModelIndex &index) const;
    bool isRTU(const QModelIndex &index) const { return GetZexType(index) == typeRTU; }
    /// Neither counts string signals, which are not linked one by one.
    bool isMeas(const QModelIndex &index) const;
    bool isFoldMeas(const QModelIndex &index) const;
    /// The name of a row and the locId that it shows.
    std::optional<std::pair<QString, int>> GetNameLocId(const QModelIndex &index) const;

    /// The row that the actions work on.
    QPersistentModelIndex ActIndex;

signals:
    /// A row was removed. Until a slot clears the flag, no further one is.
    void giveConfirmation(bool &pending);
    /// A signal got this locId, and tags may be waiting for it.
    void signCheckLinkedKyx(int locId);

protected:
    QVariant nodeData(const myQNode &node, int column, int role) const override;
    void nodeAdded(myQNode *node) override;
    void nodeRemoved(myQNode *node) override;

    /// Takes the record of a row that has left the tree out of the configuration.
    virtual bool DeleteOb(myQNode *node) = 0;

    /// A drag of these rows, without data unless all of them can be dragged.
    QMimeData *dragOf(const QModelIndexList &indexes, bool (*isDraggable)(int code)) const;
    /// The handles of a drop, when all are objects that the window shows.
    static QList<cfgObject> droppedObjects(const QMimeData *data);

private:
    QHash<const void *, myQNode *> m_nodeByRecord;
};
