#pragma once

// Which tags of a folder or a selection can become signals.

#include "tags/TagNodes.h"
#include "telemetry/ClassCodes.h"

#include <QList>

#include <array>

/// Checked, unlinked tags of an explicit type.
struct TagCandidates
{
    static constexpr int kMaxPerClass = 400;

    bool isEmpty() const;

    /// In the order of kSignalClasses.
    std::array<QList<cfgObject>, kSignalClassCount> byClass;
    /// A tag was left out only because its type is implicit.
    bool needsType = false;
};

void CheckUnitMeas(const myTag &tag, TagCandidates &candidates);
TagCandidates CheckNeedTypesMeas(myTag *folder);
/// A tag that is selected together with its folder counts once.
TagCandidates CheckNeedTypesMeasGr(const QList<myTag *> &selection);

/// One signal to be written.
struct NewSignal
{
    int locId;
    TagType tagType;
    QString name;
};

struct NewSignals
{
    /// One for each non-zero id.
    QList<NewSignal> list;
    bool metZeroId = false;
};

NewSignals signalsFor(const TagCandidates &candidates);
