/*
 * Shows nodes as rows with a name and a locId, and keeps rows and records in step. As nodes come
 * and go, nodeAdded and nodeRemoved maintain the lookup from record to node and the inTree mark of
 * signals. In removeRows the nodes leave the tree first, and then DeleteOb deals with their
 * records. Drags carry node addresses, while drops bring host handles that the window must
 * recognise.
 */
#include "telemetry/TreeZexModel.h"

#include "telemetry/TelemetryListener.h"
#include "util/DragFormats.h"
#include "util/ImageList.h"

#include <QColor>
#include <QMimeData>

QVariant TreeZexModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        if (role == Qt::DisplayRole)
            return QString::number(section);
        return role == Qt::BackgroundRole ? QColor(Qt::red) : QVariant();
    }
    if (role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return QString(section == NameColumn ? "Наименование" : "Номер");
}

QVariant TreeZexModel::nodeData(const myQNode &node, int column, int role) const
{
    const tMeas *signal = node.Value.signal();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (column == NameColumn)
            return node.Value.name;
        // Folders and RTUs have no locId and show a blank.
        return signal ? QVariant(signal->locId) : QVariant(QString());
    case Qt::DecorationRole: {
        const QIcon icon = column == NameColumn ? imageAt(GetIdImListByNode(&node)) : QIcon();
        return icon.isNull() ? QVariant() : icon;
    }
    case Qt::ForegroundRole:
        return QColor(Qt::black);
    case kClassCodeRole:
        return int(node.Value.ClassName);
    case kKeyLinkRole:
        if (const tRTU *record = node.Value.record())
            return record->KeyLink;
        return signal ? signal->KeyLink : QString();
    case Qt::SizeHintRole:
        return kRowSize;
    default:
        return {};
    }
}

bool TreeZexModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != NameColumn || role != Qt::EditRole)
        return false;
    nodeFromIndex(index)->Value.name = value.toString();
    UpdateData(index, index);
    return true;
}

QStringList TreeZexModel::mimeTypes() const
{
    return {kSignalNodeFormat, kHostObjectFormat};
}

bool TreeZexModel::removeRows(int row, int count, const QModelIndex &parent)
{
    myQNode *parentNode = nodeFromIndex(parent);
    if (!parentNode || !parentNode->child(row))
        return false;
    // At the top level one row goes, whatever the count. The nodes are detached before DeleteOb
    // runs, because the configuration may free only records that no tree shows.
    for (const auto &node : takeNodes(parentNode, row, parent.isValid() ? count : 1))
        DeleteOb(node.get());
    return true;
}

void *TreeZexModel::GetNodeObj(const QModelIndex &index) const
{
    const myQNode *node = GetNode(index);
    return node ? node->Value.Ob : nullptr;
}

TypeClassObjectCfgObor TreeZexModel::GetZexType(const QModelIndex &index) const
{
    // A row without an object counts as a class folder, whatever code its node holds.
    return GetNodeObj(index) ? GetNode(index)->Value.ClassName : typeClassFolder;
}

bool TreeZexModel::isMeas(const QModelIndex &index) const
{
    return isLinkableClass(GetZexType(index));
}

bool TreeZexModel::isFoldMeas(const QModelIndex &index) const
{
    const myQNode *node = GetNode(index);
    // The first child speaks for all, as a class folder holds signals of one class; a folder
    // without rows answers false.
    return node && node->hasChildren() && isLinkableClass(node->child(0)->Value.ClassName);
}

std::optional<std::pair<QString, int>> TreeZexModel::GetNameLocId(const QModelIndex &index) const
{
    const myQNode *node = GetNode(index);
    if (!node)
        return std::nullopt;
    // The number is read back from what the row displays, so a blank becomes 0.
    return std::pair(node->Value.name, index.siblingAtColumn(LocIdColumn).data().toInt());
}

void TreeZexModel::nodeAdded(myQNode *node)
{
    // Class folders have no record and would otherwise all share the null key.
    if (node->Value.Ob)
        m_nodeByRecord.insert(node->Value.Ob, node);
    if (tMeas *signal = node->Value.signal())
        signal->inTree = true;
}

void TreeZexModel::nodeRemoved(myQNode *node)
{
    m_nodeByRecord.remove(node->Value.Ob);
    // This writes to the signal, so the record must outlive its row.
    if (tMeas *signal = node->Value.signal())
        signal->inTree = false;
}

QMimeData *TreeZexModel::dragOf(const QModelIndexList &indexes, bool (*isDraggable)(int)) const
{
    QList<void *> nodes;
    for (const QModelIndex &index : indexes) {
        if (!index.isValid())
            continue;
        // One row that cannot be dragged voids the whole drag, even when others were already
        // collected.
        if (!isDraggable(GetZexType(index)))
            return new QMimeData;
        nodes.append(nodeFromIndex(index));
    }
    return packPointers(kSignalNodeFormat, nodes);
}

QList<cfgObject> TreeZexModel::droppedObjects(const QMimeData *data)
{
    const QList<cfgObject> objects = unpackPointers(data, kHostObjectFormat);
    // The handles are bare addresses, so a single one that is null or unknown to the window
    // rejects the whole drop, as does having no window.
    const bool allShown = std::all_of(objects.begin(), objects.end(), [](cfgObject object) {
        return object && pTelemetryListener && pTelemetryListener->showsHostObject(object);
    });
    return allShown ? objects : QList<cfgObject>();
}
