#pragma once

// What a deletion takes with it.

#include "tags/FamilyWalker.h"
#include "tags/TagNodes.h"

#include <QList>

#include <functional>
#include <optional>

/// The rows that go when `selection` is deleted; none lies below another. `confirm` is asked about
/// a folder that is not empty, and one that it spares keeps all its rows; in a selection of several
/// rows it is asked only about the root folder and the folders directly in it.
///
/// The family's root folder is only emptied. Of several rows, those deeper than its sub-folders'
/// own go only with a folder above them.
QList<myTag *> rowsToDelete(const QList<myTag *> &selection,
                            const std::function<bool(const myTag *folder)> &confirm);

/// The row to stand on once `rows` are gone: `current` if it stays, else its nearest sibling. Never
/// their folder, which is empty then and would go unasked with a second click.
myTag *survivorNear(myTag *current, const QList<myTag *> &rows);

/// Appends the tags below a folder that is about to be deleted; false when the host fails to list
/// some.
bool collectDoomedTags(TCfgObjectType family, cfgObject folder, QList<cfgObject> &tags);
inline constexpr auto CheckToDelLinksf_source = inFamily<collectDoomedTags, TCfgObjectType::source>;
inline constexpr auto CheckToDelLinksf_pass = inFamily<collectDoomedTags, TCfgObjectType::pass>;
inline constexpr auto CheckToDelLinksf_csource =
    inFamily<collectDoomedTags, TCfgObjectType::controlsource>;
inline constexpr auto CheckToDelLinksf_cpass =
    inFamily<collectDoomedTags, TCfgObjectType::controlpass>;

/// Nothing when the host fails to list some.
std::optional<QList<cfgObject>> doomedTagsOfUnit(cfgObject unit);
/// Whether the tree has all the tags below these rows. A folder that the host failed to list looks
/// empty in it.
bool showsAllTags(const QList<myTag *> &rows);

constexpr char kDeletionPlace[] = "TagsFrame::ExecActDelCfgOb()";
