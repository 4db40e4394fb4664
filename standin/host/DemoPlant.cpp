/*
 * Generates a plant of any size by a fixed rule, so equal sizes give equal content. One running
 * signal number drives everything: it sets the locId and the class, and its limit ends the loop
 * over the RTUs.
 */
#include "standin/host/Demo.h"
#include "standin/host/DemoBuilder.h"

namespace standin {
namespace {

constexpr int kRtusPerFolder = 20;

struct SignalPattern
{
    SignalType type;
    const char *name;
};

constexpr SignalPattern kPatterns[] = {{Discrete, "Положение выключателя"},
                                       {Accumulator, "Активная энергия"},
                                       {Analog, "Ток присоединения"},
                                       {StringMeasurement, "Сообщение терминала"}};

void fillPlant(DemoBuilder &demo, PlantSize size)
{
    Configuration &configuration = demo.configuration();
    QString area;
    QString areaKey;
    for (int rtu = 0, done = 0; done < size.signalCount; ++rtu) {
        // RTUs 0 to 19 share the first area, and RTU 20 opens the second, numbered 02.
        if (rtu % kRtusPerFolder == 0) {
            area = QString("Участок %1").arg(rtu / kRtusPerFolder + 1, 2, 10, QChar('0'));
            areaKey = demo.addRtuFolder(area);
        }
        const QString name = plantRtuName(rtu + 1);
        const QString rtuKey = demo.addRtu(name, areaKey);
        cfgObject tags = configuration.rootFolder(configuration.addUnit(name, "Контроллер", area));

        // The last RTU takes what is left: 1200 signals at 500 each end at 500, 1000 and 1200.
        const int end = done + std::min(size.signalsPerRtu, size.signalCount - done);
        for (; done < end; ++done) {
            const SignalPattern &pattern = kPatterns[done % std::size(kPatterns)];
            const int locId = done + 1;
            const QString signalName = QString("%1 %2").arg(pattern.name, QString::number(locId));
            configuration.addTag(tags, demo.addSignal(rtuKey, locId, pattern.type, signalName));
        }
    }
}

} // namespace

QString plantRtuName(int number)
{
    // Four digits are a minimum width, so 12345 is not cut.
    return QString("RTU-%1").arg(number, 4, 10, QChar('0'));
}

bool makePlant(const QString &folder, PlantSize size, QString *error)
{
    // With zero signals per RTU, `done` would never advance and the loop would not end.
    Q_ASSERT(size.signalsPerRtu > 0);
    const auto fill = [size](DemoBuilder &demo) { fillPlant(demo, size); };
    return DemoBuilder::build(folder, fill, error);
}

} // namespace standin
