/*
 * Finds where tags and signals disagree and applies the corrections the user has let through. For
 * linked tags, findDifferences marks the records and AssignPropLinkTag picks up those marks, then
 * writes to the tags one by one or to the server in a single commit. For unlinked tags,
 * matchUnlinkedTags pairs each with a signal by id or by key, and AssignPropNoLinkTag gives the
 * ticked ones the part they lack. Both ways of applying use up the marks or ticks, so a second run
 * needs a new choice.
 */
#include "form/Differences.h"

#include "form/Listings.h"
#include "tags/TagWrites.h"
#include "telemetry/KeyCaches.h"
#include "telemetry/LinkEvents.h"
#include "telemetry/LinkRegistry.h"
#include "telemetry/RecordWriter.h"
#include "telemetry/SignalLinks.h"
#include "telemetry/SignalLists.h"
#include "telemetry/TelemetrCfg.h"
#include "util/ConvertStr.h"
#include "util/HostAccess.h"
#include "util/cfgJub.h"

#include <QSet>

namespace {

constexpr char kAssignPlace[] = "AssignPropLinkTag";
constexpr char kAssignUnlinkedPlace[] = "AssignPropNoLinkTag";

// Besides comparing, this stores the tag's caption in QStrTagText when the names differ. The
// question to the user and the renaming on the server both take the text from there.
bool namesDiffer(linkNodes &link, SynchronDirection direction)
{
    if (isCommandKind(link.typeObjKyx))
        return false;
    const std::optional<QString> read = host::textProperty(link.pObj, "caption");
    // A caption that cannot be read must not blank the signal's name.
    if (!read && direction == SynchronDirection::ToServer)
        return false;
    // Towards the tags, a caption that cannot be read is compared as an empty one, so the signal's
    // name can still be written over it.
    const QString caption = read.value_or(QString());
    if (caption.isEmpty())
        host::log(kSynchronPlace, "наименование тега %d пусто: %s", link.locId, caption);
    if (isSameName(caption, link.QStrName))
        return false;
    link.QStrTagText = caption;
    return true;
}

// Only prepares the change; it takes effect with CommitRecMeasurement. False means that nothing
// was prepared for this link, so it must not be counted.
bool prepareRename(const linkNodes &link)
{
    const std::optional<ServerRecord> signal = FindLocId(link.locId);
    if (!signal) {
        host::log(kAssignPlace, "recKey для %d  не найден. Замены не будет", link.locId);
        return false;
    }
    host::log(kAssignPlace, "Замена сигнала %s на тег %s, locId=%d", link.QStrName,
              link.QStrTagText, link.locId);
    return UpdRecIdentifiedObject(signal->key, {},
                                  asServerName(link.QStrTagText.trimmed()).trimmed());
}

bool writeToTag(const linkNodes &link, LinkField field)
{
    if (field == LinkField::Mrid)
        return SetKeyLinkToMridTag(link.pObj, link.KeyLinkMeas);
    host::log(kAssignPlace, "Замена тега %s на сигнал %s, locId=%d", link.QStrTagText,
              link.QStrName, link.locId);
    if (!host::setText(link.pObj, "caption", cutToBytes(link.QStrName.trimmed())))
        return false;
    // Announced after the host has accepted the text, so a refused write is not reported as a
    // change.
    announceLinkChange({link.pObj, 0});
    return true;
}

/// The signal that an unlinked tag is matched with.
std::optional<ListedSignal> matchOf(int tagid, const QString &mrid, bool byTagId)
{
    // By id, a tag that already has a key gets no match, so an existing key is not replaced.
    if (byTagId)
        return mrid.isEmpty() ? FindSignInCfgTelemetrya(tagid) : std::nullopt;
    const tMeas *named = pCfgTele ? pCfgTele->findSignal(mrid) : nullptr;
    // A tag with id 5 whose key names signal 9 goes on to the next check; if the key names signal
    // 5, the ids agree already and there is nothing to do.
    if (!named || named->locId == tagid)
        return std::nullopt;
    // The id must lead back to the same key. Otherwise the tag would be moved to an id that the
    // lists give to a different signal.
    const std::optional<ListedSignal> holder = FindSignInCfgTelemetrya(named->locId);
    return holder && holder->key == mrid ? holder : std::nullopt;
}

int assignTagids(const QList<const NolinkNodes *> &matches, bool withType)
{
    std::vector<TagidMove> moves;
    for (const NolinkNodes *match : matches) {
        // Without a type the move concerns the id alone.
        moves.push_back({match->pObj, match->locId, std::nullopt});
        // Command tags are Boolean, whatever their key names.
        if (withType && !isCommandKind(host::kind(match->pObj)))
            moves.back().tagType = GetCfgPropTypeByClassSign(match->QStrClass);
    }
    // Takes all the moves in one call and leaves a result in each, so below every tag is judged by
    // its own outcome.
    moveTagids(moves);

    QList<int> taken;
    for (const TagidMove &move : moves) {
        if (move.result == KeyWrite::Done) {
            // The last argument is the id under which the tag is still indexed, which lets its old
            // entry be replaced.
            UpdateTagidKyx(move.tag, move.tagid, indexedTagId(move.tag));
            taken.append(move.tagid);
            continue;
        }
        // The host may have refused the undoing as well.
        FillGeneralStructLinks(move.tag);
        host::log(kAssignUnlinkedPlace, "Тег %s устройства %s не получил tagid=%d: %s",
                  GetTitle(move.tag), host::text(host::unitOf(move.tag), "name"), move.tagid,
                  move.result == KeyWrite::Duplicate ? "дублирование ключевого поля"
                                                     : "запись отклонена");
    }
    // Only now, or a tag that still stood under its old id would be linked by that.
    std::for_each(taken.cbegin(), taken.cend(), CheckLinkedKyx);
    return taken.size();
}

} // namespace

// Marks are set here but not removed. If the findings are dropped without being applied, call
// ClearChangeLinkTag, or the next AssignPropLinkTag on these records will apply them too.
Differences findDifferences(const QList<linkNodes *> &links, LinkField field,
                            SynchronDirection direction)
{
    Differences found;
    for (linkNodes *link : links) {
        if (field == LinkField::Mrid) {
            const QString mrid = host::text(link->pObj, "mrid");
            // Case is ignored in identifiers. A tag without one counts as different even if the
            // signal's key is empty as well.
            if (!mrid.isEmpty() && mrid.compare(link->KeyLinkMeas, Qt::CaseInsensitive) == 0)
                continue;
            found.rowTexts.append(formatText("%s | %d | %s | %s", link->QStrNameRTU, link->locId,
                                             mrid, link->KeyLinkMeas));
        } else if (!namesDiffer(*link, direction)) {
            continue;
        }
        link->changed = true;
        found.records.append(link);
    }
    return found;
}

// The field matters only towards the tags; the other direction sends names whatever the field.
// Without `ask`, every marked record is accepted.
int AssignPropLinkTag(const QList<linkNodes *> &list, LinkField field, SynchronDirection direction,
                      const ConfirmChange &ask)
{
    QList<const linkNodes *> chosen;
    for (const linkNodes *link : list) {
        if (link->changed && (!ask || ask(link->QStrTagText, link->QStrName)))
            chosen.append(link);
    }
    // Clears the whole list, so the records the user declined lose their marks too. The choice is
    // already kept in `chosen`.
    ClearChangeLinkTag(list);

    int count = 0;
    if (direction == SynchronDirection::ToTags) {
        const LinkBatch batch;
        for (const linkNodes *link : qAsConst(chosen))
            count += writeToTag(*link, field);
    } else {
        // Whatever was prepared earlier must not go out with this commit.
        ClearAllRecMeasurement();
        // Of several tags of one signal, the first gives the name.
        QSet<int> renamed;
        for (const linkNodes *link : qAsConst(chosen)) {
            // The id is noted only after a successful preparation, so if the first tag of a signal
            // fails, its next tag may still give the name. Two tags of signal 7 make one change.
            if (!renamed.contains(link->locId) && prepareRename(*link))
                renamed.insert(link->locId);
        }
        count = renamed.size();
        // The commit counts as a whole: if it fails, none of the prepared names is reported as
        // changed.
        if (!CommitRecMeasurement("Update"))
            count = 0;
        ClearAllRecMeasurement();
    }
    host::log(kAssignPlace, "Произведено %d замен.", count);
    return count;
}

void ClearChangeLinkTag(const QList<linkNodes *> &list)
{
    for (linkNodes *link : list)
        link->changed = false;
}

std::vector<NolinkNodes> matchUnlinkedTags(bool byTagId)
{
    std::vector<NolinkNodes> matches;
    for (auto entry = hashTagIdKyx.cbegin(); entry != hashTagIdKyx.cend(); ++entry) {
        const int tagid = entry.key();
        // With no link or with several on the id, the tag is still examined.
        cfgObject tag = entry.value();
        // An id with exactly one link counts as in order, whichever tag has that link.
        if (isTagLinked(tag) || hashLinkKyx.count(tagid) == 1)
            continue;
        const QString mrid = host::text(tag, "mrid");
        if (const std::optional<ListedSignal> signal = matchOf(tagid, mrid, byTagId)) {
            matches.push_back({tag, tagid, tagTypeText(tag), mrid, signal->locId,
                               GetClassByType(signal->code), signal->rtuName, signal->key});
        }
    }
    return matches;
}

// `withType` has no effect when keys are assigned, as that leaves the tag's id and type alone.
int AssignPropNoLinkTag(const QList<NolinkNodes *> &list, bool byTagId, bool withType)
{
    QList<const NolinkNodes *> ticked;
    for (NolinkNodes *match : list) {
        // Reads the tick and clears it in one step, so applying the same list again does nothing.
        if (std::exchange(match->isChecked, false))
            ticked.append(match);
    }

    // Has to stay a named variable: it then lives until the last tag is written, in both branches.
    const LinkBatch batch;
    int count = 0;
    if (byTagId) {
        for (const NolinkNodes *match : qAsConst(ticked))
            count += SetKeyLinkToMridTag(match->pObj, match->KeyLinkMeas.trimmed());
    } else {
        count = assignTagids(ticked, withType);
    }
    host::log(kAssignUnlinkedPlace, "Произведено %d замен.", count);
    return count;
}
