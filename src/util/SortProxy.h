#pragma once

#include <QSortFilterProxyModel>

/// The common part of the sorting proxies.
class SortProxy : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    /// Announces a range of source indexes as changed.
    void UpdateData(const QModelIndex &sourceTopLeft, const QModelIndex &sourceBottomRight)
    {
        if (!sourceModel())
            return;
        const QModelIndex topLeft = mapFromSource(sourceTopLeft);
        const QModelIndex bottomRight = mapFromSource(sourceBottomRight);
        if (topLeft.isValid() && bottomRight.isValid())
            emit dataChanged(topLeft, bottomRight);
    }
};
