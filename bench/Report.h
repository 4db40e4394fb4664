#pragma once

#include <QString>

namespace bench {

/// Runs all trials several times and prints their medians and ratios. `plants` holds a working
/// folder for each size, named by its number of signals.
void report(const QString &plants);

} // namespace bench
