#pragma once

#include "tags/HostTreeModel.h"
#include "tags/Packets.h"
#include "tags/TagNodes.h"
#include "util/SortProxy.h"

class UnitsTreeModel : public HostTreeModel<UserUnit>
{
    Q_OBJECT

public:
    using HostTreeModel::HostTreeModel;

    /// Null empties the model.
    void setRootNode(std::unique_ptr<UserUnit> root);
    /// Null for an invalid index.
    UserUnit *GetNodeAtIndex(const QModelIndex &index) const;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;

    // New units always become the last rows of the top level.

    /// Creates one unit through the dialog of its properties.
    bool insertRows(int row, int count, const QModelIndex &parent = {}) override;
    bool AppendRowWithNci(const tUnitPacket *record);
    void InsertPacket(const tUnitPacket *records, int count);

    /// Deletes the rows' units too. Take their tags out of the link registry first.
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;

    /// The first row after each rebuild.
    QPersistentModelIndex lastIndex;

signals:
    /// A drop has appended a unit.
    void lV_units_ClickedOnLast();
    /// A new unit had the key of another and was deleted again.
    void duplicateRefused(const QString &message);

protected:
    QVariant nodeData(const UserUnit &node, int column, int role) const override;
    void setChecked(UserUnit &node, bool checked) override;

private:
    cfgObject referenceObject() const;
    bool keepUnit(cfgObject unit, const QString &duplicateMessage);
};

/// Reversed like the other proxies: the first view shows directories first, and names ascending.
class ProxyModel4Units : public SortProxy
{
public:
    using SortProxy::SortProxy;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};
