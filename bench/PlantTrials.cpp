/*
 * Times the opening of a ready-made plant and, in the longer trial, linking, the listing of
 * differing names and a flood in the same window. The checks compare the host's tags and the log
 * with what each step should leave. Linking and listing put back what they change, because the
 * flood comes last and needs linked tags whose names agree with their signals.
 */
#include "bench/Flood.h"
#include "bench/Trials.h"
#include "standin/host/Demo.h"

#include <QFile>

namespace bench {
namespace {

// An odd number, so that the median is a true middle value.
constexpr int kLinkRepeats = 51;
constexpr int kDifferingNames = 10'000;

void printOpening(const Driver &driver, int signalCount)
{
    print("open", driver.openingTime());
    QFile log("KyxConfig.log");
    // The space after the number ends it, so that a count of 10000 does not pass for 1000.
    const QByteArray linked = "hashLinkKyx.size()=" + QByteArray::number(signalCount) + ' ';
    require(log.open(QIODevice::ReadOnly) && log.readAll().contains(linked),
            "the opening has not linked every tag");
}

double timeLinking(Driver &driver)
{
    constexpr int kAnalogRow = 2;
    const standin::Host &host = driver.host();
    // Takes a unit from the middle of the plant: with 100 units, the one numbered 50.
    const QString unitName = standin::plantRtuName(host.units().size() / 2);
    cfgObject tag = host.tags(host.unit(unitName)).at(kAnalogRow);
    const QString key = host.text(tag, "mrid");

    Driver::select(driver.units(), unitName);
    const QAbstractItemModel *model = driver.tags()->model();
    // The row in the view and the position in the host's list must mean the same tag, since the
    // view is worked and the host is checked.
    Driver::select(driver.tags(), model->index(kAnalogRow, 0, model->index(0, 0)));
    // Goes to the tag's signal once, before any timing. Each linking below must then bring back
    // exactly the key that the tag had at first.
    Driver::menuAction(driver.tags(), "Перейти к сигналу")->trigger();

    const auto timeAction = [&](const char *text, const QString &keyAfter) {
        // The menu is opened before the clock starts, so the time covers the action alone.
        QAction *action = Driver::menuAction(driver.tags(), text);
        const double time = Driver::timed([action] { action->trigger(); });
        require(host.text(tag, "mrid") == keyAfter, text + QString(" had no effect"));
        return time;
    };
    std::vector<double> times(kLinkRepeats);
    // One sample is an unlinking and a linking together, which leaves the tag as it was for the
    // next round.
    for (double &time : times) {
        time = timeAction("Отвязать", {});
        time += timeAction("Связать", key);
    }
    return median(times);
}

double timeSynchronisation(Driver &driver, const QList<cfgObject> &tags)
{
    standin::Host &host = driver.host();
    QHash<cfgObject, QString> captions;
    for (int i = 0; i < kDifferingNames; ++i) {
        // Spreads the changes over the plant: every tag of 10000, every tenth of 100000. With
        // fewer than 10000 tags the step would be 0 and the same tag would be taken each time.
        cfgObject tag = tags.at(i * (tags.size() / kDifferingNames));
        captions.insert(tag, host.text(tag, "caption"));
        host.set(tag, "caption", captions[tag] + " (резерв)");
    }
    const double time = timeDifferingNames(driver, kDifferingNames);
    // The flood counts differing names afterwards, so the old captions have to be back by then.
    for (auto caption = captions.cbegin(); caption != captions.cend(); ++caption)
        host.set(caption.key(), "caption", caption.value());
    return time;
}

} // namespace

void openTrial(const QString &folder, int signalCount)
{
    Driver::run(folder, [=](Driver &driver) { printOpening(driver, signalCount); });
}

void workTrial(const QString &folder, int signalCount)
{
    Driver::run(folder, [=](Driver &driver) {
        printOpening(driver, signalCount);
        const QList<cfgObject> tags = driver.host().tags(driver.host().direction());
        print("link", timeLinking(driver));
        print("sync", timeSynchronisation(driver, tags));
        print("flood", timeFlood(driver, tags, kFullFlood));
    });
}

} // namespace bench
