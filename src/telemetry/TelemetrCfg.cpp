/*
 * Owns the folders, RTUs and signals and keeps what points to them in step: the tree of ListsRTU,
 * the class lists and the signal lists. A new signal enters the class list of its RTU before it
 * claims its locId, and a change gives up both places before taking new ones. Among signals that
 * share a locId, electHolder picks the one that the signal lists name, and it runs again after a
 * rename, a move or a removal.
 */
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
    // False sorts before true, so a folder precedes an RTU on the same level. Signal S of RTU B in
    // folder F gives (false, F), (true, B), (true, S), which comes before the (true, A), (true, S)
    // of a top-level RTU A.
    std::vector<std::pair<bool, QString>> path{{true, signal->KeyLink}};
    for (const tRTU *record = signal->rtu; record; record = record->folder)
        path.emplace_back(!record->isFolder(), record->KeyLink);
    std::reverse(path.begin(), path.end());
    return path;
}

ListedSignal entryOf(const tMeas &signal)
{
    return {signal.locId,   signal.code,         signal.name,
            signal.nameRTU, signal.rtu->KeyLink, signal.KeyLink};
}

} // namespace

bool tCfgTelemetr::isLoaded() const
{
    return !(ErrLoad & (errLoadIdentifiedObjects | errLoadSignals | errLoadRTUs | errLoadFolders));
}

void tCfgTelemetr::reserveSignals(int count)
{
    m_signals.reserve(count);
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
        // Replacing frees the old record with all below it, so it is refused when the new record's
        // folder is the old record itself or lies within it.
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
        // Each signal holds its own copy of the RTU's name, and electing again hands the signal
        // lists an entry with the new one.
        signal->nameRTU = newName;
        electHolder(signalsWithLocId(signal->locId));
    }
}

void tCfgTelemetr::moveRecord(tRTU *record, tRTU *folder)
{
    unfileRecord(record);
    fileRecord(record, folder);
    // The new folder changes load positions, which matters only where a locId is shared; an entry
    // itself holds nothing about folders.
    for (const QList<tMeas *> &rivals : qAsConst(m_rivals))
        electHolder(rivals);
}

void tCfgTelemetr::removeRecord(tRTU *record)
{
    while (!record->ListsRTU.isEmpty())
        removeRecord(record->ListsRTU.first());
    for (tMeas *signal : record->allSignals()) {
        // The locId is given up before the erase, or m_rivals would keep a pointer to a freed
        // signal.
        releaseLocId(signal);
        // The key is copied because the original is freed along with the signal.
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
        // A signal refused by the class list leaves its key with the RTU under its locId and is
        // dropped before it could claim that number.
        added->rtu->refusedKeys[added->locId].insert(key);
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
    // releaseLocId goes by the signal's present locId, so the old places are given up before the
    // fields change.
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

QList<tMeas *> tCfgTelemetr::signalsWithLocId(int locId)
{
    const int index = indexOfLocId(locId);
    return index < 0 ? QList<tMeas *>()
                     : m_rivals.value(locId, {findSignal(QKeyLinksMeas.at(index))});
}

void tCfgTelemetr::claimLocId(tMeas *signal)
{
    QList<tMeas *> rivals = signalsWithLocId(signal->locId);
    if (rivals.isEmpty()) {
        AddToQLists(entryOf(*signal));
        return;
    }
    // When the number was unshared until now, rivals holds just its one signal, and a list of two
    // is stored.
    rivals.append(signal);
    m_rivals.insert(signal->locId, rivals);
    electHolder(rivals);
}

void tCfgTelemetr::releaseLocId(tMeas *signal)
{
    // For an unshared locId take() gives an empty list, and the entry leaves the signal lists. Of
    // two rivals the one left drops out of m_rivals and becomes the holder; of three, two go back
    // in.
    QList<tMeas *> rivals = m_rivals.take(signal->locId);
    rivals.removeOne(signal);
    if (rivals.isEmpty())
        removeFromQLists(signal->locId);
    else if (rivals.size() > 1)
        m_rivals.insert(signal->locId, rivals);
    electHolder(rivals);
}

void tCfgTelemetr::electHolder(const QList<tMeas *> &rivals)
{
    const auto holder =
        std::min_element(rivals.begin(), rivals.end(), [](const tMeas *a, const tMeas *b) {
            return loadPosition(a) < loadPosition(b);
        });
    if (holder != rivals.end())
        AddToQLists(entryOf(**holder));
}
