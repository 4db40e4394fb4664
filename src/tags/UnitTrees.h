#pragma once

#include "tags/TagNodes.h"

#include <QModelIndexList>

/// All units of the direction, grouped into directory rows by their "path".
std::unique_ptr<UserUnit> InitTreeUnits();
/// A flat list of the units of these rows of a unit list.
std::unique_ptr<UserUnit> InitTreeIndexes(const QModelIndexList &indexes);
