#pragma once

// Which tags a signal may take.

#include "host/CfgRecords.h"

#include <QList>

struct tMeas;

/// The bits of ConditionsLink.
enum LinkCondition : int {
    condTagReady = 1,     ///< the active tag row is an unlinked tag
    condSignalReady = 2,  ///< the current signal is of a class that is linked one by one
    condSignalLinked = 4, ///< the current signal has a linked tag
    condTagLinked = 8,    ///< the active tag row is linked
};
extern int ConditionsLink;

enum class LinkRefusal {
    None,
    NoLocId,
    SharedLocId,
    NoTagType,
    TypeMismatch,
    NotDiscrete,
    Full,
    KindTaken
};

/// Whether a new tag of this kind, which gets the signal's type, may be linked with it.
LinkRefusal refusalForNewTag(TCfgObjectType kind, const tMeas &signal);
LinkRefusal refusalForTag(cfgObject tag, const tMeas &signal);

/// Logs a refusal and gives the text to show; empty when the user is not told.
QString reportRefusal(LinkRefusal refusal, TCfgObjectType kind, int locId);

/// Fills ArrTags with a new tag of this kind for each signal that may take one. False when they do
/// not all fit.
bool fillTagPacket(const QList<const tMeas *> &candidates, TCfgObjectType kind);
