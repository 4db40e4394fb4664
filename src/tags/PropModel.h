#pragma once

#include "tags/PropNode.h"
#include "util/TreeModel.h"

/// The properties of one host object. Every accepted edit goes straight to the host.
class PropTreeModel : public TreeModel<CpropNode>
{
    Q_OBJECT

public:
    enum Column { CaptionColumn, ValueColumn, ColumnCount };

    using TreeModel::TreeModel;

    /// Null empties the model.
    void setRootNode(cfgObject object);
    cfgObject object() const { return m_object; }

    /// Rereads the values in place. Only rows that changed are announced, so an editor open on
    /// another row keeps its text.
    void reloadValues();

    /// Replaces the rows below a processing type by those of its value, and returns their number.
    int CreateDependFields4setData(CpropNode *node);

    int columnCount(const QModelIndex & = {}) const override { return ColumnCount; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    /// True once the host has been asked; a failure is then reported through ShowError.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

signals:
    // An edit emits these in this order. Only a receiver of the last may call setRootNode.

    /// The "tagid" or "tagtype" of a tag that had the id `oldId` has changed.
    void DelLinkKyxFromZex(cfgObject object, int oldId);
    /// A property was written or refused.
    void UpdPropData(cfgObject object, CpropNode *node);
    /// `code` is an ErrorCode.
    void ShowError(int code, const QString &text);

protected:
    QVariant nodeData(const CpropNode &node, int column, int role) const override;

private:
    bool writeValue(CpropNode &node, const QString &text);
    void announceValue(const CpropNode &node);

    cfgObject m_object = nullptr;
};
