/*
 * Holds the checks, the clock reading and the output that the trials and the report share.
 */
#pragma once

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace bench {

/// Ends the program unless the condition holds: a time for work that was not done is worthless.
inline void require(bool holds, const QString &otherwise)
{
    if (holds)
        return;
    std::fprintf(stderr, "zex-bench: %s\n", qUtf8Printable(otherwise));
    // Leaves at once, without destructors or flushing, so it also works from deep inside a
    // dialog's event loop.
    std::_Exit(EXIT_FAILURE);
}

inline void requireCount(qint64 found, qint64 expected, const QString &what)
{
    require(found == expected, what + QString(": %1 instead of %2").arg(found).arg(expected));
}

inline void print(const QString &name, double value)
{
    // The report takes the first word as the name and the last as the value, so a name must not
    // contain a space.
    std::printf("%s %.3f\n", qUtf8Printable(name), value);
    // Output to a pipe is buffered, and a later failed check would lose it.
    std::fflush(stdout);
}

inline double millisecondsOf(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

inline double median(std::vector<double> values)
{
    require(!values.empty(), "a measurement is missing");
    std::sort(values.begin(), values.end());
    // With an even number of values this is the upper of the middle two: 1, 2, 3, 4 gives 3.
    return values[values.size() / 2];
}

} // namespace bench
