#pragma once

#include "telemetry/ClassCodes.h"
#include "util/UQtStringList.h"

#include <QMap>

#include <map>
#include <memory>
#include <set>

class tCfgTelemetr;
struct tRTU;

/// One telemetry signal. The configuration owns it and is the only one to change it.
struct tMeas
{
    QString name;
    QString nameRTU;
    /// 0 is none.
    int locId = -1;
    QString KeyLink;
    /// Set while a row of a signal tree shows it.
    bool inTree = false;
    TypeClassObjectCfgObor code = typeClassFolder;
    tRTU *rtu = nullptr;
};

constexpr int kFolderSrvGroup = 1;

/// One RTU or RTU folder. The configuration owns it and is the only one to change it.
struct tRTU
{
    bool isFolder() const { return className != QLatin1String(kRtuClassName); }

    /// Null when the class is none, or when its list has an entry with this locId and name.
    tMeas *AddMeas2StringList(TypeClassObjectCfgObor code, const QString &signalName, int locId,
                              const QString &key);

    /// The signals of one class, ordered by "locId,name".
    QList<tMeas *> signalsOf(TypeClassObjectCfgObor code) const;
    int signalCount(TypeClassObjectCfgObor code) const;
    bool hasSignals() const;
    /// The signals of all classes, for a folder those of everything below it.
    QList<tMeas *> allSignals() const;
    /// The signal that stands under this entry of a class list; the case of the name is ignored.
    tMeas *findSignal(TypeClassObjectCfgObor code, int locId, const QString &signalName) const;

    QString name;
    QString KeyLink;
    /// Empty at the top level.
    QString KeyLinkPar;
    /// The sub-folders and RTUs of a folder, by key.
    QMap<QString, tRTU *> ListsRTU;
    /// The class lists, each null until its first signal.
    std::unique_ptr<QtStringList> Analog, Accumulator, Discrete, String;
    int SrvGroup = kFolderSrvGroup;
    /// "RemoteUnit" for an RTU, empty for a folder.
    QString className;

    tCfgTelemetr *config = nullptr;
    tRTU *folder = nullptr;
    /// The keys of signals that a class list refused, by the locId they wait for; they get their
    /// turn when their twin goes, and only they, so that a crowd of them costs nothing meanwhile.
    std::map<int, std::set<QString>> refusedKeys;

private:
    friend class tCfgTelemetr;

    bool enterInClassList(tMeas *signal);
    void takeFromClassList(const tMeas *signal);
};
