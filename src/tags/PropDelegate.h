#pragma once

#include <QItemDelegate>

/// The editors of a PropTreeModel's values. The views open one on every row that the user passes,
/// so only an editor whose content was changed writes anything.
class PropDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    using QItemDelegate::QItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private:
    /// The editor whose value is being written; it becomes null when the view gives that editor up.
    mutable QWidget *m_committing = nullptr;
};
