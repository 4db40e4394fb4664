#pragma once

// Finding rows of the tag tree and of the unit list. Each gives an invalid index for no row. Titles
// need not be unique, so a given host object decides alone, and without a search.

#include "tags/TagsTreeModel.h"
#include "tags/UnitsTreeModel.h"

/// The row of `obj`, or without one the last row whose title starts with the key.
QModelIndex FindNodetV_tags(const QString &key, const TagsTreeModel *model, cfgObject obj);
/// The row whose node is at this address.
QModelIndex FindNodetV_tagsByUserRole(void *node, const TagsTreeModel *model);
/// The row of `obj`, or without one the last row with this text.
QModelIndex FindNodelV_units(const QString &name, const UnitsTreeModel *model, cfgObject obj);
QModelIndex FindNodelV_units_byNum(int number, const UnitsTreeModel *model);

/// All rows of a tree that match, from the top down.
QModelIndexList matchRows(const QAbstractItemModel *model, const QVariant &value,
                          Qt::MatchFlags flags, int role = Qt::DisplayRole);

/// Whether the list is not empty and all its indexes have one parent.
bool SortRowsModelIndexList(const QModelIndexList &indexes);
