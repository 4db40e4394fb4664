#pragma once

// The six signal lists: entry i of each describes the one signal that holds LocIds[i]. Every locId
// is non-zero and occurs once; the order is free. They change only through the operations here.

#include "telemetry/ClassCodes.h"

#include <QList>

#include <optional>

extern const QList<int> &LocIds;
extern const QList<int> &TypeClasses;
extern const QList<QString> &QStrNames;
extern const QList<QString> &RTUNames;
extern const QList<QString> &QKeyLinksRTU;
extern const QList<QString> &QKeyLinksMeas;

/// One entry of all six lists.
struct ListedSignal
{
    int locId = 0;
    TypeClassObjectCfgObor code = typeClassFolder;
    QString name;
    QString rtuName;
    QString rtuKey;
    QString key;
};

std::optional<ListedSignal> FindSignInCfgTelemetrya(int locId);
/// The position of a locId in the lists, -1 when no signal holds it.
int indexOfLocId(int locId);

/// Appends the entry, or replaces the one of the same locId. A locId of 0 gets no entry.
void AddToQLists(const ListedSignal &signal);
void removeFromQLists(int locId);
void reserveSignalLists(int count);
void clearSignalLists();
