// The default demo. Each bay is first built in good order and then given its own faults.

#include "standin/host/Demo.h"
#include "standin/host/DemoBuilder.h"

namespace standin {
namespace {

using Kind = TCfgObjectType;

/// A signal's locId is its bay's base plus one of these.
enum Offset {
    CurrentA = 1,
    CurrentB,
    CurrentC,
    Voltage,
    ActivePower,
    ReactivePower,
    Breaker = 21,
    Disconnector,
    EarthSwitch,
    ProtectionTrip,
    EnergyIn = 41,
    EnergyOut,
    LastEvent = 61,
    Spare = 90, ///< from here on the database has no signals
};

struct BaySignal
{
    Offset offset;
    SignalType type;
    const char *name;
};

constexpr BaySignal kBaySignals[] = {
    {CurrentA, Analog, "Ток фазы A"},
    {CurrentB, Analog, "Ток фазы B"},
    {CurrentC, Analog, "Ток фазы C"},
    {Voltage, Analog, "Напряжение Uab"},
    {ActivePower, Analog, "Активная мощность"},
    {ReactivePower, Analog, "Реактивная мощность"},
    {Breaker, Discrete, "Выключатель"},
    {Disconnector, Discrete, "Линейный разъединитель"},
    {EarthSwitch, Discrete, "Заземляющий нож"},
    {ProtectionTrip, Discrete, "Срабатывание защиты"},
    {EnergyIn, Accumulator, "Активная энергия, приём"},
    {EnergyOut, Accumulator, "Активная энергия, отдача"},
    {LastEvent, StringMeasurement, "Последнее событие"},
};

/// By SignalType.
constexpr const char *kTagFolders[] = {"Телесигналы", "Счётчики", "Телеизмерения", "Сообщения"};

/// An RTU with the usual signals, and a unit of the same name with a linked tag for each.
struct Bay
{
    int base = 0;
    cfgObject unit = nullptr;
    QHash<int, cfgObject> folders;  ///< by SignalType
    QHash<int, cfgObject> tags;     ///< by Offset
    QHash<int, TagValues> linkedAs; ///< by Offset
};

class Substation
{
public:
    explicit Substation(DemoBuilder &demo) : m_demo(demo), m_config(demo.configuration()) {}

    void build()
    {
        const QString station = m_demo.addRtuFolder("ПС 110/10 кВ Заречная");
        const QString high = m_demo.addRtuFolder("ОРУ 110 кВ", station);
        const QString low = m_demo.addRtuFolder("ЗРУ 10 кВ", station);
        const QString section = m_demo.addRtuFolder("1 секция", low);
        const QString highPath = "ПС Заречная|ОРУ 110 кВ";
        const QString lowPath = "ПС Заречная|ЗРУ 10 кВ";

        leaveUnfinished(addBay("ВЛ-110 Северная", 1000, high, highPath));
        misname(addBay("ВЛ-110 Южная", 1100, high, highPath));
        breakLinks(addBay("Трансформатор Т-1", 2000, station, "ПС Заречная"));
        const Bay input = addBay("Ввод 10 кВ Т-1", 3000, section, lowPath);
        moveTag(addBay("Фидер 101", 3100, section, lowPath), input);
        addRtuWithoutUnit("Фидер 102", 3200, section);
        addUnitWithoutRtu("Фидер 103", 3300, lowPath);
        addWeatherStation();
    }

private:
    Bay addBay(const QString &name, int base, const QString &folderKey, const QString &path)
    {
        Bay bay = addUnit(name, base, path);
        const QString rtu = m_demo.addRtu(name, folderKey);
        for (const auto &[offset, type, signalName] : kBaySignals) {
            bay.linkedAs[offset] = m_demo.addSignal(rtu, base + offset, type, signalName);
            bay.tags[offset] = m_config.addTag(bay.folders[type], bay.linkedAs[offset]);
        }
        // The breaker is also reported onwards and can be commanded.
        for (const Kind family : {Kind::pass, Kind::controlpass})
            m_config.addTag(m_config.rootFolder(bay.unit, family), bay.linkedAs[Breaker]);
        return bay;
    }

    Bay addUnit(const QString &name, int base, const QString &path)
    {
        Bay bay;
        bay.base = base;
        bay.unit = m_config.addUnit(name, "контроллер", path);
        for (const SignalType type : {Analog, Discrete, Accumulator, StringMeasurement}) {
            bay.folders[type] =
                m_config.addFolder(m_config.rootFolder(bay.unit), kTagFolders[type - Discrete]);
        }
        return bay;
    }

    /// Tags that are still to be linked, numbered or given a signal.
    void leaveUnfinished(const Bay &bay)
    {
        for (const Offset offset : {ReactivePower, EarthSwitch, EnergyOut}) {
            m_config.set(bay.tags[offset], "tagid", 0);
            m_config.set(bay.tags[offset], "mrid", "");
        }
        m_config.addTag(bay.folders[Analog], {bay.base + Spare, Analog, "Частота"});
        cfgObject reserve = m_config.addTag(bay.folders[Discrete], {0, 0, "Резерв"});
        m_config.set(reserve, "$CHECKED", false);
    }

    /// Linked tags whose caption or identifier has drifted from their signal's.
    void misname(const Bay &bay)
    {
        m_config.set(bay.tags[CurrentA], "caption", "Ia");
        m_config.set(bay.tags[CurrentB], "caption", "Ib");
        m_config.set(bay.tags[Disconnector], "caption", "ЛР-110");
        m_config.set(bay.tags[Voltage], "mrid", "");
        m_config.set(bay.tags[ActivePower], "mrid", demoSignalKey(bay.base + Spare));
    }

    /// Tags that point at a signal and yet are not linked to it.
    void breakLinks(const Bay &bay)
    {
        m_config.set(bay.tags[Voltage], "tagtype", int(Accumulator));
        m_config.set(bay.tags[Voltage], "mrid", "");
        m_config.set(bay.tags[ProtectionTrip], "tagtype", int(Analog));
        m_config.set(bay.tags[CurrentC], "tagid", bay.base + Spare);
    }

    /// A tag in another unit than its signal's RTU suggests.
    void moveTag(const Bay &from, const Bay &to)
    {
        m_config.remove(from.tags[ProtectionTrip]);
        m_config.addTag(to.folders[Discrete], from.linkedAs[ProtectionTrip]);
    }

    void addRtuWithoutUnit(const QString &name, int base, const QString &folderKey)
    {
        const QString rtu = m_demo.addRtu(name, folderKey);
        for (const auto &[offset, type, signalName] : kBaySignals)
            m_demo.addSignal(rtu, base + offset, type, signalName);
    }

    void addUnitWithoutRtu(const QString &name, int base, const QString &path)
    {
        const Bay bay = addUnit(name, base, path);
        for (const auto &[offset, type, signalName] : kBaySignals)
            m_config.addTag(bay.folders[type], {base + offset, type, signalName});
    }

    /// Outside all folders, on both sides.
    void addWeatherStation()
    {
        const QString rtu = m_demo.addRtu("Метеостанция");
        cfgObject tags = m_config.rootFolder(m_config.addUnit("Метеостанция", "датчики"));
        m_config.addTag(tags, m_demo.addSignal(rtu, 9001, Analog, "Температура воздуха"));
        m_config.addTag(tags, m_demo.addSignal(rtu, 9002, Analog, "Скорость ветра"));
        m_demo.addSignal(rtu, 9003, Discrete, "Гололёд");
    }

    DemoBuilder &m_demo;
    Configuration &m_config;
};

} // namespace

bool makeDemo(const QString &folder, QString *error)
{
    const auto fill = [](DemoBuilder &demo) { Substation(demo).build(); };
    return DemoBuilder::build(folder, fill, error);
}

} // namespace standin
