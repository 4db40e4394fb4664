#pragma once

// Makes a configuration and a server database that belong together.

#include <QString>

namespace standin {

/// The files of a working folder.
constexpr char kConfigurationFile[] = "config.json";
constexpr char kDatabaseFile[] = "server.db";

struct PlantSize
{
    int signalCount;
    int signalsPerRtu = 500;
};

// Both create the folder if need be, and refuse one that has either file already.

/// A small substation in which every listing and synchronisation has something to show.
bool makeDemo(const QString &folder, QString *error = nullptr);

/// Signals with the locIds 1, 2, ... fill the RTUs "RTU-0001", "RTU-0002", ... in order, and take
/// the classes Discrete, Accumulator, Analog and StringMeasurement in turn. Each RTU has a unit of
/// its name, whose root folder of received values holds one linked tag for each of its signals.
bool makePlant(const QString &folder, PlantSize size, QString *error = nullptr);

/// The name of a plant's RTU, counted from 1.
QString plantRtuName(int number);

// Record keys look random but are the same in every run.
QString demoSignalKey(int locId);
QString demoRtuKey(const QString &name);

} // namespace standin
