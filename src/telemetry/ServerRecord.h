#pragma once

#include <QString>

/// The level of a server record in the hierarchy.
enum class RecLevel {
    Unknown = -1,
    Measurement = 1,
    Equipment,
    Region,
    Substation,
    Line,
    VoltageLevel,
    Bay,
    RemoteUnit,
    RemoteUnitFolder,
};

/// What a cache or a query tells about one record; whatever it does not tell stays empty.
struct ServerRecord
{
    RecLevel level = RecLevel::Unknown;
    QString key;
    QString name;
    QString className;
    /// The folder of an RTU or of a folder, the equipment of a signal, the container of equipment.
    QString parentKey;
    QString classNamePar;
    RecLevel parentLevel = RecLevel::Unknown;

    // Of a signal
    int locId = 0;
    QString rtuKey;
    QString rtuName;
    QString category;

    // Of an RTU
    int srvGroup = 0;
};

RecLevel levelOfClass(const QString &className);
/// The level of a record's parent, from the parent's class or else from the record's own.
RecLevel parentLevelOf(const QString &className, const QString &parentClassName);
