#include "tags/TagCandidates.h"

#include "tags/TagTrees.h"
#include "util/HostAccess.h"

#include <QSet>

bool TagCandidates::isEmpty() const
{
    return std::all_of(byClass.begin(), byClass.end(),
                       [](const QList<TagNci> &tags) { return tags.isEmpty(); });
}

void CheckUnitMeas(const myTag &tag, TagCandidates &candidates)
{
    if (tag.isLinked || !host::isChecked(tag.Ob))
        return;
    const std::optional<TagNci> nci = GetTagNci(tag.Ob);
    if (!nci)
        return;
    const SignalClass *signalClass = signalClassByTagType(nci->tagtype);
    if (!signalClass) {
        candidates.needsType = true;
        return;
    }
    QList<TagNci> &tags = candidates.byClass.at(signalClass - kSignalClasses);
    if (tags.size() < TagCandidates::kMaxPerClass)
        tags.append(*nci);
}

TagCandidates CheckNeedTypesMeas(myTag *folder)
{
    return CheckNeedTypesMeasGr({folder});
}

TagCandidates CheckNeedTypesMeasGr(const QList<myTag *> &selection)
{
    TagCandidates candidates;
    for (const myTag *tag : tagsBelow(selection))
        CheckUnitMeas(*tag, candidates);
    return candidates;
}

NewSignals signalsFor(const TagCandidates &candidates)
{
    NewSignals result;
    QSet<int> ids;
    for (const QList<TagNci> &tags : candidates.byClass) {
        for (const TagNci &tag : tags) {
            if (tag.tagid == 0)
                result.metZeroId = true;
            else if (!ids.contains(tag.tagid))
                result.list.append(tag);
            ids.insert(tag.tagid);
        }
    }
    return result;
}
