/*
 * Starts either the full report, given the folder of plants, or one trial, given its name, the
 * number of signals and a folder. The report calls the program again in the second form for each
 * trial.
 */
#include "bench/Measuring.h"
#include "bench/Report.h"
#include "bench/Trials.h"

#include <QApplication>
#include <QFileInfo>

namespace {

constexpr char kUsage[] = "use ./bench.sh, or to profile one trial on a folder that it may spoil:\n"
                          "  zex-bench sql|memory|open|work|crowd SIGNALS DIR";

} // namespace

int main(int argc, char **argv)
{
    // Child processes inherit the environment, so this clears the variable for them as well.
    qunsetenv("ZEX_STANDIN_DB");
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.size() == 1) {
        bench::report(arguments.first());
        return EXIT_SUCCESS;
    }

    // All trials share one signature so that they fit into this table, even where the number of
    // signals is not used.
    const QMap<QString, void (*)(const QString &, int)> trials = {{"sql", bench::sqlTrial},
                                                                  {"memory", bench::memoryTrial},
                                                                  {"open", bench::openTrial},
                                                                  {"work", bench::workTrial},
                                                                  {"crowd", bench::crowdTrial}};
    bench::require(arguments.size() == 3 && trials.contains(arguments.first()), kUsage);
    // The path is made absolute so that it still holds if the current directory changes during the
    // trial.
    trials[arguments.first()](QFileInfo(arguments.last()).absoluteFilePath(), arguments[1].toInt());
    return EXIT_SUCCESS;
}
