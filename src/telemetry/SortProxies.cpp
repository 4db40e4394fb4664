/*
 * Orders the RTU tree and the signal tabs, each comparison answering whether the left row belongs
 * below the right one in the first view.
 */
#include "telemetry/SortProxies.h"

#include "telemetry/SignalsTreeModel.h"

bool ProxyModel4RTU::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const myQNode *leftNode = nodeAt<myQNode>(left);
    const myQNode *rightNode = nodeAt<myQNode>(right);
    if (!leftNode || !rightNode)
        return false;
    const bool leftIsFolder = leftNode->Value.ClassName == typeRTUFolder;
    const bool rightIsFolder = rightNode->Value.ClassName == typeRTUFolder;
    // A folder outranks an RTU whatever their names.
    if (leftIsFolder != rightIsFolder)
        return rightIsFolder;
    return rightNode->Value.name < leftNode->Value.name;
}

bool ProxyModel4Signals::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // Numbers are compared by value, as text would put 10 ahead of 9.
    if (left.column() == SignalsTreeModel::LocIdColumn)
        return left.data().toInt() > right.data().toInt();
    return right.data().toString().toUpper() < left.data().toString().toUpper();
}
