#pragma once

#include "telemetry/tRTU.h"

#include <QHash>

#include <unordered_map>

class myQNode;

/// The bits of tCfgTelemetr::ErrLoad.
enum LoadError : int {
    errLoadIdentifiedObjects = 0x400,
    errLoadSignals = 0x4000,
    errLoadRTUs = 0x8000,
    errLoadFolders = 0x10000,
    errLoadRTUTemplate = 0x20000,
    errLoadMeasurementTemplate = 0x40000,
    errLoadIdentifiedObjectTemplate = 0x80000,
    errLoadClassTemplate = 0x100000,
};

/// The loaded telemetry configuration. It owns all folders, RTUs and signals, and keeps the class
/// lists and the six signal lists in step with them.
///
/// Signals may share a locId. The lists then name the one that a load meets first, however they
/// came to share it, so that following changes and loading anew give the same links.
class tCfgTelemetr
{
public:
    tCfgTelemetr() = default;
    Q_DISABLE_COPY_MOVE(tCfgTelemetr)

    /// False when one of the four queries failed and the configuration stayed empty.
    bool isLoaded() const;

    /// Spares a load the growing of the indexes.
    void reserveSignals(int count);

    tRTU *findRtu(const QString &key);
    tRTU *findFolder(const QString &key);
    tMeas *findSignal(const QString &key);
    QList<tMeas *> signalsWithLocId(int locId);
    /// The locIds that several signals share.
    QList<int> sharedLocIds() const { return m_rivals.keys(); }

    /// A null folder is the top level. A record of the same key and kind is replaced.
    tRTU *addRecord(tRTU *folder, const QString &key, const QString &recordName,
                    const QString &className, int srvGroup);
    void renameRecord(tRTU *record, const QString &newName);
    void moveRecord(tRTU *record, tRTU *folder);
    /// Frees the record with everything below it. No tree may show any of it.
    void removeRecord(tRTU *record);

    /// False, and nothing changes, when another signal has that entry in the class list.
    bool changeSignal(tMeas *signal, const QString &newName, int locId);
    /// Frees the signal. No tree may show it.
    void removeSignal(tMeas *signal);

    QString name;
    /// The top-level folders and the RTUs in no folder, by key.
    QMap<QString, tRTU *> ListsRTU;
    /// The root of the RTU tree while one shows this configuration.
    myQNode *TreeRoot = nullptr;
    int ErrLoad = 0;

private:
    friend struct tRTU;

    tMeas *addSignal(tMeas signal);
    void fileRecord(tRTU *record, tRTU *folder);
    void unfileRecord(tRTU *record);
    void claimLocId(tMeas *signal);
    void releaseLocId(tMeas *signal);
    static void electHolder(const QList<tMeas *> &rivals);

    /// Not noexcept, so that the map keeps each hash instead of reading the keys again.
    struct KeyHash
    {
        size_t operator()(const QString &key) const
        {
            return qHashBits(key.constData(), key.size() * sizeof(QChar), 1);
        }
    };

    // The standard maps never move their values, which everything else points to.
    std::unordered_map<QString, tRTU> m_folders;
    std::unordered_map<QString, tRTU> m_rtus;
    std::unordered_map<QString, tMeas, KeyHash> m_signals;
    /// The signals of each shared locId. Any other locId has just the one in the signal lists.
    QHash<int, QList<tMeas *>> m_rivals;
};

/// Null before the first load. There is never more than one configuration.
extern std::unique_ptr<tCfgTelemetr> pCfgTele;

/// The server group of new RTUs: that of the first record of the first tree that was built.
extern int SrvGroupDefault;
