#pragma once

// Which tags of a folder or a selection can become signals.

#include "tags/TagNodes.h"
#include "tags/TagWrites.h"
#include "telemetry/ClassCodes.h"

#include <QList>

#include <array>

/// Checked, unlinked tags of an explicit type.
struct TagCandidates
{
    static constexpr int kMaxPerClass = 400;

    bool isEmpty() const;

    /// In the order of kSignalClasses. Read once, so that what is sent is what was asked about.
    std::array<QList<TagNci>, kSignalClassCount> byClass;
    /// A tag was left out only because its type is implicit.
    bool needsType = false;
};

void CheckUnitMeas(const myTag &tag, TagCandidates &candidates);
TagCandidates CheckNeedTypesMeas(myTag *folder);
/// A tag that is selected together with its folder counts once.
TagCandidates CheckNeedTypesMeasGr(const QList<myTag *> &selection);

struct NewSignals
{
    /// One for each non-zero id.
    QList<TagNci> list;
    bool metZeroId = false;
};

NewSignals signalsFor(const TagCandidates &candidates);
