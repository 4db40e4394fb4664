/*
 * Keeps a list of texts whose ticks live as flags in records owned elsewhere, and sorts them
 * through a proxy. setRows swaps in a whole new list and counts its ticks; afterwards setData
 * keeps that count in step, so CountChecked needs no pass over the rows. Ticks are written
 * straight through the row's pointer, so the records must outlive the rows or be dropped first
 * with clear.
 */
#include "form/CheckListModel.h"

#include "util/TreeModel.h"

void CheckListModel::setRows(std::vector<Row> rows, bool checkable)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_checkable = checkable;
    // Rows without a mark count as unticked.
    m_checkedCount = int(std::count_if(m_rows.begin(), m_rows.end(),
                                       [](const Row &row) { return row.mark && *row.mark; }));
    endResetModel();
}

bool CheckListModel::GetObj(int row, cfgObject &object) const
{
    if (!hasIndex(row, 0) || !m_rows[row].record)
        return false;
    object = m_rows[row].tag;
    return true;
}

void CheckListModel::UpdateData(const QModelIndex &first, const QModelIndex &last)
{
    emit dataChanged(first, last);
}

int CheckListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant CheckListModel::data(const QModelIndex &index, int role) const
{
    if (!hasIndex(index.row(), index.column()))
        return {};
    const Row &row = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return row.text;
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::SizeHintRole:
        return kRowSize;
    case Qt::UserRole:
        return QVariant::fromValue(row.record);
    case Qt::CheckStateRole:
        // The mark is read as soon as a tag is found, so a row with a tag must have a mark too; a
        // row without a tag shows as unticked.
        return m_checkable ? int(row.tag && *row.mark ? Qt::Checked : Qt::Unchecked) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags CheckListModel::flags(const QModelIndex &index) const
{
    if (!hasIndex(index.row(), index.column()))
        return {};
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    return flags.setFlag(Qt::ItemIsUserCheckable, m_checkable);
}

bool CheckListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!hasIndex(index.row(), index.column()))
        return false;
    if (role != Qt::CheckStateRole)
        return true;
    bool *mark = m_rows[index.row()].mark;
    if (!mark)
        return false;
    // Must run while the old mark is still there: a new tick adds 1 - 0, a removed one 0 - 1, and
    // a repeated value 0.
    m_checkedCount += int(value.toBool()) - int(*mark);
    *mark = value.toBool();
    emit dataChanged(index, index, {Qt::CheckStateRole});
    // Sent after count and mark are both updated, since the dialog answers by reading
    // CountChecked.
    emit signChecked();
    return true;
}

ProxyModel4CheckList::ProxyModel4CheckList(CheckListModel *source, QObject *parent)
    : QSortFilterProxyModel(parent), m_source(source)
{
    // The texts never change, so a tick has no need to sort again.
    setDynamicSortFilter(false);
    setSourceModel(source);
}

void ProxyModel4CheckList::UpdateData(const QModelIndex &first, const QModelIndex &last)
{
    emit dataChanged(mapFromSource(first), mapFromSource(last));
}

bool ProxyModel4CheckList::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // Both indexes belong to the source, so their rows fit its texts without mapping.
    return m_source->text(left.row()) < m_source->text(right.row());
}
