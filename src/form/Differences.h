#pragma once

// What the synchronisations find, and applying it. The link records are borrowed: hold a
// NotificationGuard from finding them until they are applied.

#include "form/NolinkNodes.h"
#include "form/SynchronArea.h"
#include "telemetry/linkNodes.h"

#include <QStringList>

#include <functional>
#include <vector>

constexpr char kSynchronPlace[] = "SynchronizeTagsWithSign";

// Linked tags

/// The tag property that is compared with the signal.
enum class LinkField { Caption, Mrid };

struct Differences
{
    /// All marked as `changed`.
    QList<linkNodes *> records;
    /// For identifiers, one row for each record.
    QStringList rowTexts;
};

Differences findDifferences(const QList<linkNodes *> &links, LinkField field,
                            SynchronDirection direction);

using ConfirmChange = std::function<bool(const QString &tagText, const QString &signalName)>;

/// Applies and unmarks the marked records, and gives the number of changes that were really made.
int AssignPropLinkTag(const QList<linkNodes *> &list, LinkField field, SynchronDirection direction,
                      const ConfirmChange &ask = {});
void ClearChangeLinkTag(const QList<linkNodes *> &list);

// Unlinked tags

/// With `byTagId` the tags without a key whose id is a signal's; otherwise the tags whose key names
/// a signal with another id.
std::vector<NolinkNodes> matchUnlinkedTags(bool byTagId);

/// Gives the ticked tags their signal's key, or else its id and with `withType` its type too.
int AssignPropNoLinkTag(const QList<NolinkNodes *> &list, bool byTagId, bool withType);
