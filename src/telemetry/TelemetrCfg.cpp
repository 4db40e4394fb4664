#include "telemetry/TelemetrCfg.h"

#include "telemetry/SignalLists.h"

std::unique_ptr<tCfgTelemetr> pCfgTele;
int SrvGroupDefault = 0;

namespace {

template <class Record, class Hash>
Record *findIn(std::unordered_map<QString, Record, Hash> &records, const QString &key)
{
    const auto found = records.find(key);
    return found == records.end() ? nullptr : &found->second;
}

/// A load goes depth first: at each level the folders before the RTUs, and everything by key.
std::vector<std::pair<bool, QString>> loadPosition(const tMeas *signal)
{
    std::vector<std::pair<bool, QString>> path{{true, signal->KeyLink}};
    for (const tRTU *record = signal->rtu; record; record = record->folder)
        path.emplace_back(!record->isFolder(), record->KeyLink);
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace

bool tCfgTelemetr::isLoaded() const
{
    return !(ErrLoad & (errLoadIdentifiedObjects | errLoadSignals | errLoadRTUs | errLoadFolders));
}

void tCfgTelemetr::reserveSignals(int count)
{
    m_signals.reserve(count);
    m_byLocId.reserve(count);
    reserveSignalLists(count);
}

tRTU *tCfgTelemetr::findRtu(const QString &key)
{
    return findIn(m_rtus, key);
}

tRTU *tCfgTelemetr::findFolder(const QString &key)
{
    return findIn(m_folders, key);
}

tMeas *tCfgTelemetr::findSignal(const QString &key)
{
    return findIn(m_signals, key);
}

tRTU *tCfgTelemetr::addRecord(tRTU *folder, const QString &key, const QString &recordName,
                              const QString &className, int srvGroup)
{
    auto &records = className == kRtuClassName ? m_rtus : m_folders;
    if (tRTU *previous = findIn(records, key)) {
        for (const tRTU *above = folder; above; above = above->folder) {
            if (above == previous)
                return nullptr;
        }
        removeRecord(previous);
    }

    tRTU *record = &records[key];
    record->name = recordName;
    record->KeyLink = key;
    record->SrvGroup = srvGroup;
    record->className = className;
    record->config = this;
    fileRecord(record, folder);
    return record;
}

void tCfgTelemetr::renameRecord(tRTU *record, const QString &newName)
{
    record->name = newName;
    if (record->isFolder())
        return;
    for (tMeas *signal : record->allSignals()) {
        signal->nameRTU = newName;
        electHolder(signal->locId);
    }
}

void tCfgTelemetr::moveRecord(tRTU *record, tRTU *folder)
{
    unfileRecord(record);
    fileRecord(record, folder);
    for (const int locId : QSet<int>(m_sharedLocIds))
        electHolder(locId);
}

void tCfgTelemetr::removeRecord(tRTU *record)
{
    while (!record->ListsRTU.isEmpty())
        removeRecord(record->ListsRTU.first());
    for (tMeas *signal : record->allSignals()) {
        releaseLocId(signal);
        m_signals.erase(QString(signal->KeyLink));
    }
    unfileRecord(record);
    (record->isFolder() ? m_folders : m_rtus).erase(QString(record->KeyLink));
}

void tCfgTelemetr::fileRecord(tRTU *record, tRTU *folder)
{
    record->folder = folder;
    record->KeyLinkPar = folder ? folder->KeyLink : QString();
    (folder ? folder->ListsRTU : ListsRTU).insert(record->KeyLink, record);
}

void tCfgTelemetr::unfileRecord(tRTU *record)
{
    (record->folder ? record->folder->ListsRTU : ListsRTU).remove(record->KeyLink);
}

tMeas *tCfgTelemetr::addSignal(tMeas signal)
{
    const QString key = signal.KeyLink;
    const auto [entry, isNew] = m_signals.emplace(key, std::move(signal));
    if (!isNew)
        return nullptr;
    tMeas *added = &entry->second;
    if (!added->rtu->enterInClassList(added)) {
        added->rtu->refusedKeys.insert(key);
        m_signals.erase(entry);
        return nullptr;
    }
    claimLocId(added);
    return added;
}

bool tCfgTelemetr::changeSignal(tMeas *signal, const QString &newName, int locId)
{
    const tMeas *twin = signal->rtu->findSignal(signal->code, locId, newName);
    if (twin && twin != signal)
        return false;
    signal->rtu->takeFromClassList(signal);
    releaseLocId(signal);
    signal->name = newName;
    signal->locId = locId;
    signal->rtu->enterInClassList(signal);
    claimLocId(signal);
    return true;
}

void tCfgTelemetr::removeSignal(tMeas *signal)
{
    signal->rtu->takeFromClassList(signal);
    releaseLocId(signal);
    m_signals.erase(QString(signal->KeyLink));
}

void tCfgTelemetr::claimLocId(tMeas *signal)
{
    if (signal->locId == 0)
        return;
    m_byLocId.insert(signal->locId, signal);
    electHolder(signal->locId);
}

void tCfgTelemetr::releaseLocId(tMeas *signal)
{
    m_byLocId.remove(signal->locId, signal);
    electHolder(signal->locId);
}

void tCfgTelemetr::electHolder(int locId)
{
    const auto [first, end] = std::as_const(m_byLocId).equal_range(locId);
    if (first == end) {
        removeFromQLists(locId);
        return;
    }
    if (std::next(first) != end)
        m_sharedLocIds.insert(locId);
    else
        m_sharedLocIds.remove(locId);

    const tMeas *holder = *std::min_element(first, end, [](const tMeas *a, const tMeas *b) {
        return loadPosition(a) < loadPosition(b);
    });
    AddToQLists({locId, holder->code, holder->name, holder->nameRTU, holder->rtu->KeyLink,
                 holder->KeyLink});
}
