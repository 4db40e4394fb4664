#pragma once

#include "telemetry/LinkEvents.h"
#include "telemetry/ServerRecord.h"
#include "telemetry/TreeZexModel.h"

/// Set from the removal of a row of any signal tree until the window has confirmed it.
extern bool fl_Confirm_sign;

/// The signals of one RTU and one class (see SignalClass::treeKind) under their class folder.
std::unique_ptr<myQNode> InitTreeSignals(tRTU *rtu, int kind);

/// One signal tab. It borrows its records, so it must be emptied before they are freed.
class SignalsTreeModel : public TreeZexModel
{
    Q_OBJECT

public:
    enum class LinkMode { Renumber = 1, UnlinkAll = 2 };

    explicit SignalsTreeModel(QObject *parent = nullptr);

    /// Null empties the tree. ActIndex becomes the first row.
    void setRootNode(std::unique_ptr<myQNode> root);
    tRTU *shownRtu() const;
    /// Empties the tree when it shows this record.
    void release(const tRTU *record);

    int columnCount(const QModelIndex & = {}) const override { return ColumnCount; }
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;

    /// The row with this locId; of several, that of the signal which tags are linked with.
    myQNode *nodeWithLocId(int locId) const;

    /// Files a new signal of the RTU. It gets a row when `show` is set and the tree shows that RTU.
    tMeas *AddNode(tRTU *rtu, const ServerRecord &row, bool show);
    /// Removes a row with its signal, and the class folder with its last row.
    void DelNode(const QModelIndex &index);
    /// Removes a signal that no tree shows.
    static bool DeleteObWihtoutNode(int locId, const QString &name, TypeClassObjectCfgObor code,
                                    tRTU *rtu);
    /// Renames and renumbers a shown signal. With a new locId its tags are unlinked, and those that
    /// wait for the new one are offered through signCheckLinkedKyx.
    bool CheckLink(const QModelIndex &index, LinkMode mode, const QString &name, int locIdNew);

signals:
    /// Tags were dropped on the signal that is now ActIndex.
    void tagsDropped(const QList<cfgObject> &tags);

protected:
    bool DeleteOb(myQNode *node) override;

private:
    static tMeas *CreateOb(tRTU *rtu, const ServerRecord &row);
    void CreateNode(tMeas *signal);
    void showLinkChanges(const QVector<LinkChange> &changes);
    void showAllLinks();
};
