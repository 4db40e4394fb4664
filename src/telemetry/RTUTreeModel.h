#pragma once

#include "telemetry/ServerRecord.h"
#include "telemetry/TreeZexModel.h"

/// Set from the removal of a row of the RTU tree until the window has confirmed it.
extern bool fl_Confirm_RTU;

/// The tree of pCfgTele; null without a configuration.
std::unique_ptr<myQNode> InitTreeRTU();
/// Appends the node of a folder, with all that is in it, to a tree that no model shows yet.
myQNode *GetSubFolder(myQNode *parent, tRTU *folder);

/// The RTU folders and RTUs. Adding, moving or removing a row does the same to its record.
class RTUTreeModel : public TreeZexModel
{
    Q_OBJECT

public:
    using TreeZexModel::TreeZexModel;

    void setRootNode(std::unique_ptr<myQNode> root);

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;

    bool isRTU(const QModelIndex &index) const;

    /// Adds an RTU or a folder, as the row's level says, and makes it ActIndex.
    myQNode *AddNode(const QModelIndex &parent, const ServerRecord &row);
    void Move(const QModelIndex &index, const QModelIndex &newParent);
    void DelNode(const QModelIndex &index);

signals:
    /// The record is freed right after this: a signal tree that borrows it must be emptied.
    void recordAboutToBeFreed(const tRTU *record);
    void unitDropped();

protected:
    bool DeleteOb(myQNode *node) override;

private:
    static tRTU *CreateOb(const ServerRecord &row, const myQNode *parent);
};
