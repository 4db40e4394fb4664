#pragma once

#include "form/CheckListModel.h"
#include "form/NolinkNodes.h"
#include "telemetry/linkNodes.h"

/// Links whose two sides differ; the tick is a record's `changed`.
class ListCheckModel : public CheckListModel
{
    Q_OBJECT

public:
    using CheckListModel::CheckListModel;

    /// `rowTexts` replace the records' own texts when there is one for each record.
    void initData(const QList<linkNodes *> &list, bool checkable, const QStringList &rowTexts = {});

    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    Qt::DropActions supportedDropActions() const override { return Qt::LinkAction; }
};

/// Unlinked tags matched with signals; the tick is a record's `isChecked`.
class ListNoLinkCheckModel : public CheckListModel
{
    Q_OBJECT

public:
    using CheckListModel::CheckListModel;

    /// Five columns leave out the tag's "mrid".
    void initData(const QList<NolinkNodes *> &list, bool fiveColumns, bool checkable);
};
