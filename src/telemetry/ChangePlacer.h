#pragma once

#include "telemetry/RTUTreeModel.h"
#include "telemetry/SignalsTreeModel.h"

#include <array>

/// The models of the telemetry side; the signal trees by tab.
struct TelemetryModels
{
    RTUTreeModel *rtus = nullptr;
    std::array<SignalsTreeModel *, kSignalClassCount> signalTrees = {};
};

/// Makes the configuration, the trees and the links show a record as the caches now hold it: where
/// a load from those caches would put it, or nowhere.
class ChangePlacer
{
public:
    explicit ChangePlacer(const TelemetryModels &models) : m_models(models) {}

    void placeSignal(const QString &key);
    /// An RTU that has come to the server or gone from it, together with its signals.
    void placeRtu(const QString &key) { placeRecord(RecLevel::RemoteUnit, key); }
    /// A folder, or an RTU that stays on the server. Signals may come into sight or go out of it,
    /// but they are the same signals, so no tag is written to. A row that has lost its way to the
    /// top stays until removeUnreachable, since the rest of the change may give it another.
    void refile(RecLevel level, const QString &key);
    void removeUnreachable();

    /// The key of the RTU that last got a signal or a new locId since this was last asked.
    QString takeChangedRtu() { return std::exchange(m_changedRtu, {}); }

private:
    enum class Mode { Follow, Refile, RemoveUnreachable };

    void followLinks(int locId, const QString &leaverKey = {}) const;
    SignalsTreeModel *treeOf(TypeClassObjectCfgObor code) const;

    void AddToTreeViewByZEXMessage(tRTU *rtu, const ServerRecord &row);
    void DelFromTreeViewByZEXMessage(tMeas *signal);
    bool changeInPlace(tMeas *signal, const ServerRecord &row);
    void admitRefused(tRTU *rtu, int locId);

    /// An RTU or a folder. One that appears brings along whatever is cached below it.
    void placeRecord(RecLevel level, const QString &key);
    myQNode *parentNodeFor(const ServerRecord &row) const;
    void AddToTreeViewByZEXMessage(myQNode *parent, const ServerRecord &row);
    void DelFromTreeViewByZEXMessage(myQNode *node);
    void rename(myQNode *node, const QString &name);
    void move(myQNode *node, myQNode *parent);

    TelemetryModels m_models;
    QString m_changedRtu;
    Mode m_mode = Mode::Follow;
    QList<std::pair<RecLevel, QString>> m_unreachable;
};

/// The place of the log lines about notifications.
constexpr char kNotificationPlace[] = "CheckZEXMessageAction";
