#pragma once

#include "host/CfgRecords.h"

#include <QAbstractListModel>
#include <QSortFilterProxyModel>

#include <vector>

/// Rows of text whose ticks are flags in borrowed records.
class CheckListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    /// Forgets the records.
    void clear() { setRows({}, m_checkable); }
    int CountChecked() const { return m_checkedCount; }
    const QString &text(int row) const { return m_rows[row].text; }
    /// The tag of a row; false outside the list.
    bool GetObj(int row, cfgObject &object) const;

    void BeginResetModel() { beginResetModel(); }
    void EndResetModel() { endResetModel(); }
    void UpdateData(const QModelIndex &first, const QModelIndex &last);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant headerData(int, Qt::Orientation, int) const override { return {}; }
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    /// Only ticks are stored. A row opens for editing so that its text can be copied.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

signals:
    void signChecked();

protected:
    /// Empty for a null record.
    struct Row
    {
        QString text;
        void *record = nullptr;
        cfgObject tag = nullptr;
        bool *mark = nullptr;
    };

    void setRows(std::vector<Row> rows, bool checkable);

private:
    std::vector<Row> m_rows;
    int m_checkedCount = 0;
    bool m_checkable = true;
};

/// Orders the rows of a CheckListModel by the character codes of their texts.
class ProxyModel4CheckList : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    ProxyModel4CheckList(CheckListModel *source, QObject *parent);

    /// Takes indexes of the source.
    void UpdateData(const QModelIndex &first, const QModelIndex &last);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    const CheckListModel *m_source;
};
