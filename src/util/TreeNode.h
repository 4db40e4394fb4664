/*
 * Links nodes into a tree where a parent owns its children and each child holds a plain pointer
 * back and its own row number. append() and take() maintain both links, so `m_row` equals the
 * position in the parent's `m_children` and row() needs no search.
 */
#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

/// The structure of every tree here: a node owns its children and keeps its row.
template <class Node>
class TreeNode
{
public:
    using Children = std::vector<std::unique_ptr<Node>>;

    TreeNode() = default;
    Q_DISABLE_COPY_MOVE(TreeNode)

    Node *parent() const { return m_parent; }
    int row() const { return m_row; }
    const Children &children() const { return m_children; }
    int childCount() const { return int(m_children.size()); }
    bool hasChildren() const { return !m_children.empty(); }

    /// Null outside the children.
    Node *child(int row) const
    {
        return row >= 0 && row < childCount() ? m_children[row].get() : nullptr;
    }

    /// True also for the node itself.
    bool isWithin(const Node *ancestor) const
    {
        return this == ancestor || (m_parent && m_parent->isWithin(ancestor));
    }

    Node *append(std::unique_ptr<Node> node)
    {
        // The cast relies on Node deriving from TreeNode<Node>.
        node->m_parent = static_cast<Node *>(this);
        node->m_row = childCount();
        return m_children.emplace_back(std::move(node)).get();
    }

    // The range must lie within the children, as nothing is checked here. Taking two rows at 1
    // from five renumbers the former rows 3 and 4 to 1 and 2.
    Children take(int row, int count)
    {
        const auto first = m_children.begin() + row;
        Children taken(std::make_move_iterator(first), std::make_move_iterator(first + count));
        m_children.erase(first, first + count);
        for (int i = row; i < childCount(); ++i)
            m_children[i]->m_row = i;
        for (const auto &node : taken)
            node->m_parent = nullptr;
        return taken;
    }

    /// Visits this node and everything below it, parents first.
    template <class Visit>
    void forEach(const Visit &visit)
    {
        visit(static_cast<Node *>(this));
        for (const auto &node : m_children)
            node->forEach(visit);
    }

protected:
    // Protected because it is not virtual: nobody can delete a node through this base.
    ~TreeNode() = default;

private:
    Node *m_parent = nullptr;
    int m_row = 0;
    Children m_children;
};
