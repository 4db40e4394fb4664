#pragma once

#include "client/ServerDatabase.h"
#include "standin/host/Configuration.h"

namespace standin {

/// A class of signals, numbered like the "tagtype" that fits it.
enum SignalType { Discrete = 1, Accumulator = 2, Analog = 3, StringMeasurement = 4 };

/// Fills the two sides of a demo. After the first failure it writes no more rows.
class DemoBuilder
{
public:
    static bool build(const QString &folder, const std::function<void(DemoBuilder &)> &fill,
                      QString *error);

    Configuration &configuration() { return m_configuration; }

    /// These two give the new record's key. A null folder key is the top level.
    QString addRtuFolder(const QString &caption, const QString &parentKey = {});
    QString addRtu(const QString &name, const QString &folderKey = {});
    /// Gives the values of a tag that is linked to the signal and agrees with it in everything.
    TagValues addSignal(const QString &rtuKey, int locId, SignalType type, const QString &name);

private:
    QString write(const QString &folder, const std::function<void(DemoBuilder &)> &fill);
    void insert(std::string_view sql, const QVariantList &values);

    Configuration m_configuration;
    ServerDatabase m_database;
    bool m_ok = true;
};

} // namespace standin
