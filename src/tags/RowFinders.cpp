#include "tags/RowFinders.h"

namespace {

template <class Model>
QModelIndex findRow(const Model *model, cfgObject object, const QString &text, Qt::MatchFlag how)
{
    if (object)
        return model->indexOf(model->nodeOf(object));
    const QModelIndexList hits = matchRows(model, text, how | Qt::MatchCaseSensitive);
    return hits.isEmpty() ? QModelIndex() : hits.last();
}

} // namespace

QModelIndexList matchRows(const QAbstractItemModel *model, const QVariant &value,
                          Qt::MatchFlags flags, int role)
{
    if (!model || model->rowCount() == 0)
        return {};
    return model->match(model->index(0, 0), role, value, -1,
                        flags | Qt::MatchWrap | Qt::MatchRecursive);
}

QModelIndex FindNodetV_tags(const QString &key, const TagsTreeModel *model, cfgObject obj)
{
    return key.isEmpty() ? QModelIndex() : findRow(model, obj, key, Qt::MatchStartsWith);
}

QModelIndex FindNodetV_tagsByUserRole(void *node, const TagsTreeModel *model)
{
    return matchRows(model, QVariant::fromValue(node), Qt::MatchExactly, Qt::UserRole).value(0);
}

QModelIndex FindNodelV_units(const QString &name, const UnitsTreeModel *model, cfgObject obj)
{
    if (name.isEmpty() && !obj) {
        host::log("FindNodelV_units", "NameNode.isEmpty()");
        return {};
    }
    return findRow(model, obj, name, Qt::MatchFixedString);
}

QModelIndex FindNodelV_units_byNum(int number, const UnitsTreeModel *model)
{
    if (number == -1)
        return {};
    cfgObject unit = host::unitByNumber(number);
    if (!unit) {
        host::log("FindNodelV_units_byNum", "pObj = %u nom = %d", unit, number);
        return {};
    }
    return FindNodelV_units(GetTitle(unit).trimmed(), model, unit);
}

bool SortRowsModelIndexList(const QModelIndexList &indexes)
{
    return !indexes.isEmpty()
           && std::all_of(indexes.begin(), indexes.end(), [&](const QModelIndex &index) {
                  return index.parent() == indexes.first().parent();
              });
}
