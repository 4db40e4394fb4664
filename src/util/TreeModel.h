#pragma once

#include "util/TreeNode.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QSize>

/// The size hint of the rows of all trees and lists.
constexpr QSize kRowSize(150, 18);

/// The node behind an index of a TreeModel or of a proxy in front of one; null when invalid.
template <class Node>
Node *nodeAt(const QModelIndex &index)
{
    return static_cast<Node *>(index.data(Qt::UserRole).value<void *>());
}

/// Keeps Qt's model contract for a tree of TreeNodes whose root is not shown.
template <class Node>
class TreeModel : public QAbstractItemModel
{
public:
    using QAbstractItemModel::QAbstractItemModel;
    using QObject::parent;

    Node *GetRootNode() const { return RootNode.get(); }

    /// The root for an invalid index.
    Node *nodeFromIndex(const QModelIndex &index) const
    {
        return index.isValid() ? static_cast<Node *>(index.internalPointer()) : RootNode.get();
    }

    /// Invalid for null and for the root.
    QModelIndex indexOf(const Node *node, int column = 0) const
    {
        if (!node || !node->parent())
            return {};
        return createIndex(node->row(), column, const_cast<Node *>(node));
    }

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override
    {
        return hasIndex(row, column, parent) ? indexOf(nodeFromIndex(parent)->child(row), column)
                                             : QModelIndex();
    }

    QModelIndex parent(const QModelIndex &index) const override
    {
        return index.isValid() ? indexOf(nodeFromIndex(index)->parent()) : QModelIndex();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        const Node *node = nodeFromIndex(parent);
        return node && parent.column() <= 0 ? node->childCount() : 0;
    }

    int columnCount(const QModelIndex & = {}) const override { return 1; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const final
    {
        if (!index.isValid())
            return {};
        if (role == Qt::UserRole)
            return QVariant::fromValue(index.internalPointer());
        return nodeData(*nodeFromIndex(index), index.column(), role);
    }

    void UpdateData(const QModelIndex &topLeft, const QModelIndex &bottomRight)
    {
        if (topLeft.isValid() && bottomRight.isValid())
            emit dataChanged(topLeft, bottomRight);
    }

    void updateRow(const Node *node)
    {
        UpdateData(indexOf(node), indexOf(node, columnCount() - 1));
    }

    /// One announcement for each parent: views and proxies pay for every one with a search.
    void updateRows(const QList<Node *> &nodes, const QVector<int> &roles = {})
    {
        QHash<const Node *, std::pair<int, int>> spans;
        for (const Node *node : nodes) {
            if (!node->parent())
                continue;
            const int row = node->row();
            const auto [first, last] = spans.value(node->parent(), {row, row});
            spans.insert(node->parent(), {std::min(first, row), std::max(last, row)});
        }
        for (auto span = spans.cbegin(); span != spans.cend(); ++span) {
            emit dataChanged(indexOf(span.key()->child(span->first)),
                             indexOf(span.key()->child(span->second)), roles);
        }
    }

protected:
    virtual QVariant nodeData(const Node &node, int column, int role) const = 0;

    /// Tell a model that keeps an index of its nodes about each one that comes or goes.
    virtual void nodeAdded(Node *) {}
    virtual void nodeRemoved(Node *) {}

    void replaceRoot(std::unique_ptr<Node> root)
    {
        beginResetModel();
        if (RootNode)
            RootNode->forEach([this](Node *node) { nodeRemoved(node); });
        RootNode = std::move(root);
        if (RootNode)
            RootNode->forEach([this](Node *node) { nodeAdded(node); });
        endResetModel();
    }

    void appendNodes(Node *parent, typename Node::Children nodes)
    {
        if (nodes.empty())
            return;
        const int first = parent->childCount();
        beginInsertRows(indexOf(parent), first, first + int(nodes.size()) - 1);
        for (auto &node : nodes)
            parent->append(std::move(node))->forEach([this](Node *added) { nodeAdded(added); });
        endInsertRows();
    }

    Node *appendNode(Node *parent, std::unique_ptr<Node> node)
    {
        Node *appended = node.get();
        typename Node::Children nodes;
        nodes.push_back(std::move(node));
        appendNodes(parent, std::move(nodes));
        return appended;
    }

    /// Takes rows out of the views and hands them over, so that whatever they show can be freed
    /// only after nothing looks at it any more. The range is cut to the rows that exist.
    typename Node::Children takeNodes(Node *parent, int row, int count)
    {
        count = std::min(count, parent->childCount() - row);
        if (row < 0 || count <= 0)
            return {};
        beginRemoveRows(indexOf(parent), row, row + count - 1);
        typename Node::Children taken = parent->take(row, count);
        for (const auto &node : taken)
            node->forEach([this](Node *removed) { nodeRemoved(removed); });
        endRemoveRows();
        return taken;
    }

private:
    std::unique_ptr<Node> RootNode;
};
