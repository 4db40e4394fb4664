#pragma once

#include "client/ServerDatabase.h"
#include "standin/host/Host.h"
#include "telemetry/ClassCodes.h"

#include <QStringList>
#include <QTemporaryDir>

/// An empty server database and a host whose line leads to it, in a fresh current directory. When
/// it goes, the plug-in is reset. The keys of records are whatever the test chooses.
class Plant
{
public:
    Plant();
    ~Plant();

    /// Changes the database as another engineer would. A failure is fatal.
    void sql(const char *statement, const QVariantList &values = {});
    int count(const QString &table);

    void addFolder(const QString &key, const QString &name, const QString &parentKey = {});
    void addRtu(const QString &key, const QString &name, const QString &folderKey = {});
    void addSignal(const QString &key, TypeClassObjectCfgObor code, int locId, const QString &name,
                   const QString &rtuKey);
    /// All rows of a signal, an RTU or a folder, in one transaction.
    void remove(const QString &key);
    void announceReload();

    /// A tag in the unit's root folder of the family.
    cfgObject addTag(cfgObject unit, const standin::TagValues &values,
                     TCfgObjectType family = TCfgObjectType::source);
    /// "tagid|tagtype|caption|mrid".
    QString tagState(cfgObject tag) const;
    /// Of every tag below the object, in the host's order; by default of all tags.
    QStringList tagStates(cfgObject below = nullptr) const;

    QTemporaryDir folder;
    ServerDatabase db;
    standin::Host host;

private:
    QString m_previousFolder;
};
