#pragma once

#include "bench/Driver.h"

namespace bench {

/// As many as one tick takes.
constexpr int kFullFlood = 5120;

/// Deletes, adds, renames and renumbers signals of these linked tags in the database, evenly spread
/// and mixed, and gives the milliseconds in which the window applies and shows the notifications.
/// No tag's name may differ from its signal's before.
double timeFlood(Driver &driver, const QList<cfgObject> &tags, int notifications);

/// Runs the synchronisation of names as far as its list, which must have `expected` rows, and gives
/// the milliseconds from accepting the parameters to the painted list.
double timeDifferingNames(Driver &driver, int expected);

} // namespace bench
