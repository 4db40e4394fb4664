#pragma once

#include "telemetry/USomeNodes.h"
#include "util/DragFormats.h"
#include "util/ImageList.h"
#include "util/TreeModel.h"
#include "util/cfgJub.h"

#include <QColor>

/// The title of a tag or a unit, the caption of a folder.
inline QString rowText(cfgObject object)
{
    if (!object)
        return "NULLPTR";
    if (host::kind(object) <= TCfgObjectType::remoteunit)
        return GetTitle(object).trimmed();
    const std::optional<QString> caption = host::textProperty(object, "caption");
    if (caption && caption->isEmpty())
        return QObject::tr("Empty Caption");
    return caption.value_or(QString());
}

/// What the tag tree and the unit list have in common: rows that stand for host objects, carry a
/// check mark that their subtree follows, and are dragged as handles.
template <class Node>
class HostTreeModel : public TreeModel<Node>
{
public:
    using TreeModel<Node>::TreeModel;

    /// The row of a host object, or null. Safe to ask with a handle that is dead or forged.
    Node *nodeOf(cfgObject object) const { return m_nodeByObject.value(object); }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid())
            return Qt::ItemIsDropEnabled;
        const Qt::ItemFlags any = Qt::ItemIsSelectable | Qt::ItemIsDropEnabled
                                  | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
        return this->nodeFromIndex(index)->hasChildren() ? any : any | Qt::ItemIsDragEnabled;
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role != Qt::CheckStateRole)
            return true;
        if (!index.isValid())
            return false;
        Node *top = this->nodeFromIndex(index);
        QList<Node *> changed{top->parent()};
        top->forEach([&](Node *node) {
            setChecked(*node, value.toBool());
            changed.append(node);
        });
        this->updateRows(changed, {Qt::CheckStateRole});
        return true;
    }

    QStringList mimeTypes() const override { return {kHostObjectFormat, kSignalNodeFormat}; }
    Qt::DropActions supportedDropActions() const override { return Qt::LinkAction; }

    QMimeData *mimeData(const QModelIndexList &indexes) const override
    {
        QList<cfgObject> objects;
        for (const QModelIndex &index : indexes) {
            const Node *node = this->nodeFromIndex(index);
            if (index.isValid() && node->Ob && !node->hasChildren())
                objects.append(node->Ob);
        }
        return packPointers(kHostObjectFormat, objects);
    }

    /// Removes rows with their host objects; at the top level always exactly one.
    void DelNode(const QModelIndex &index, int count)
    {
        if (index.isValid())
            this->removeRows(index.row(), count, index.parent());
    }

protected:
    virtual void setChecked(Node &node, bool checked) { host::setChecked(node.Ob, checked); }

    QVariant objectData(cfgObject object, bool linked, int role) const
    {
        switch (role) {
        case Qt::DisplayRole:
            return rowText(object);
        case Qt::DecorationRole: {
            const QIcon icon =
                object ? imageAt(GetIdImListByType(host::kind(object), linked)) : QIcon();
            return icon.isNull() ? QVariant() : icon;
        }
        case Qt::CheckStateRole:
            return host::isChecked(object) ? Qt::Checked : Qt::Unchecked;
        case Qt::ForegroundRole:
            return QColor(Qt::black);
        case Qt::SizeHintRole:
            return kRowSize;
        default:
            return {};
        }
    }

    /// The nodes of the signal side that came with a drop, when all of them are alive.
    static QList<myQNode *> droppedNodes(const QMimeData *data)
    {
        QList<myQNode *> nodes;
        for (void *address : unpackPointers(data, kSignalNodeFormat))
            nodes.append(myQNode::alive(address));
        return nodes.contains(nullptr) ? QList<myQNode *>() : nodes;
    }

    void nodeAdded(Node *node) override
    {
        if (node->Ob && node->parent())
            m_nodeByObject.insert(node->Ob, node);
    }

    void nodeRemoved(Node *node) override { m_nodeByObject.remove(node->Ob); }

private:
    QHash<cfgObject, Node *> m_nodeByObject;
};
