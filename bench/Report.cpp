/*
 * Runs the trials as child processes of this same program, gathers the lines that they print, and
 * turns them into medians and ratios. Samples files each value under its printed name and the
 * number of signals, not under the trial, so one trial can supply several figures. Plant and crowd
 * are kept apart because both print a flood and because only the crowd gets a table of growth. A
 * trial that fails ends the whole report.
 */
#include "bench/Report.h"

#include "bench/Measuring.h"
#include "standin/host/Demo.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <map>

namespace bench {
namespace {

constexpr int kRounds = 5;
// The heading in printGrowth() counts on the large crowd being four times the small one.
constexpr int kSmallCrowd = 5'000;
constexpr int kLargeCrowd = 20'000;

/// What the trials have printed, by name and number of signals.
class Samples
{
public:
    /// Runs a trial on a copy of the plant, or without one in an empty folder.
    void take(const QString &trial, int size, const QDir &plants, bool copyPlant = true)
    {
        // The folder is made next to the plants and removed with its contents when this method
        // returns, so a trial may change its copy freely.
        const QTemporaryDir folder(plants.filePath("trial"));
        require(folder.isValid(), folder.errorString());
        for (const char *file : {standin::kConfigurationFile, standin::kDatabaseFile}) {
            const QString original = plants.filePath(QString::number(size) + '/' + file);
            require(!copyPlant || QFile::copy(original, folder.filePath(file)),
                    "cannot copy " + original);
        }

        QProcess process;
        // These three arguments are the form in which main() runs a single trial.
        process.start(QCoreApplication::applicationFilePath(),
                      {trial, QString::number(size), folder.path()});
        process.waitForFinished(-1);
        // UnknownError is also what QProcess reports when nothing went wrong. A program that did
        // not start or crashed gives another value.
        require(process.error() == QProcess::UnknownError && process.exitCode() == EXIT_SUCCESS,
                QString("the trial %1 failed at %2 signals\n%3")
                    .arg(trial, QString::number(size), process.readAllStandardError()));
        while (process.canReadLine()) {
            const QStringList words = QString(process.readLine()).split(' ');
            m_values[{words.first(), size}].push_back(words.last().toDouble());
            // The map sorts by name, so the order of first appearance is kept here and the table
            // of growth follows the steps of the trial.
            if (!m_names.contains(words.first()))
                m_names.append(words.first());
        }
    }

    // A name that was never printed at this size gives an empty list, at which median() ends the
    // program.
    double operator()(const QString &name, int size) { return median(m_values[{name, size}]); }
    const QStringList &names() const { return m_names; }

    void printMedians() const
    {
        for (const auto &[key, values] : m_values)
            std::printf("  %-8s %7d %10.2f\n", qUtf8Printable(key.first), key.second,
                        median(values));
    }

private:
    std::map<std::pair<QString, int>, std::vector<double>> m_values;
    QStringList m_names;
};

void printGrowth(Samples &crowd)
{
    std::printf(
        "\nOne RTU and one folder: ms at %d, ms at %d, growth (4 is linear, 16 quadratic)\n",
        kSmallCrowd, kLargeCrowd);
    for (const QString &name : crowd.names()) {
        const double small = crowd(name, kSmallCrowd);
        const double large = crowd(name, kLargeCrowd);
        // A step that takes 10 ms and then 40 ms shows 4.0, and one that takes 160 ms shows 16.0.
        std::printf("  %-24s %8.1f %8.1f %6.1f\n", qUtf8Printable(name), small, large,
                    large / small);
    }
}

} // namespace

void report(const QString &plants)
{
    Samples plant;
    Samples crowd;
    // The sizes take turns, so that a busy spell of the machine weighs on both sides of a ratio.
    for (int round = 1; round <= kRounds; ++round) {
        std::fprintf(stderr, "Round %d of %d\n", round, kRounds);
        // The plants folder needs subfolders for 10000, 50000, 100000 and 200000 signals. The
        // crowd trials build their own data.
        plant.take("work", 10'000, plants);
        plant.take("work", 100'000, plants);
        plant.take("sql", 100'000, plants);
        plant.take("open", 50'000, plants);
        plant.take("open", 200'000, plants);
        plant.take("memory", 100'000, plants);
        crowd.take("crowd", kSmallCrowd, plants, false);
        crowd.take("crowd", kLargeCrowd, plants, false);
    }

    std::printf("\nMedians by number of signals, in ms (memory in MiB)\n");
    plant.printMedians();
    printGrowth(crowd);

    std::printf("\n");
    // No open trial runs at this size. The value comes from the work trial, which prints its
    // opening under the same name.
    const double opening = plant("open", 100'000);
    print("open_vs_sql", opening / plant("sql", 100'000));
    print("open_growth", plant("open", 200'000) / plant("open", 50'000));
    // The sizes differ by a factor of ten, so 10 would mean linear growth and 1 a time that does
    // not depend on the size.
    print("link_growth", plant("link", 100'000) / plant("link", 10'000));
    // Both floods have the same number of notifications.
    print("event_growth", plant("flood", 100'000) / plant("flood", 10'000));
    print("flood_vs_open", plant("flood", 100'000) / opening);
    print("sync_vs_open", plant("sync", 100'000) / opening);
    print("peak_mib", plant("memory", 100'000));
}

} // namespace bench
