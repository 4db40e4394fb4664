#include "tags/TagCandidates.h"

#include "tags/TagTrees.h"
#include "tags/TagWrites.h"
#include "util/HostAccess.h"

#include <QSet>

bool TagCandidates::isEmpty() const
{
    return std::all_of(byClass.begin(), byClass.end(),
                       [](const QList<cfgObject> &tags) { return tags.isEmpty(); });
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
    QList<cfgObject> &tags = candidates.byClass.at(signalClass - kSignalClasses);
    if (tags.size() < TagCandidates::kMaxPerClass)
        tags.append(tag.Ob);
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
    for (int i = 0; i < kSignalClassCount; ++i) {
        for (cfgObject tag : candidates.byClass.at(i)) {
            const std::optional<TagNci> nci = GetTagNci(tag);
            if (!nci || ids.contains(nci->tagid))
                continue;
            if (nci->tagid == 0) {
                result.metZeroId = true;
                continue;
            }
            ids.insert(nci->tagid);
            result.list.append({nci->tagid, kSignalClasses[i].tagType, nci->caption});
        }
    }
    return result;
}
