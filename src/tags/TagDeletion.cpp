#include "tags/TagDeletion.h"

#include "tags/TagTrees.h"
#include "util/HostAccess.h"

#include <QSet>

namespace {

/// 0 for the family's root folder.
int levelOf(const myTag *node)
{
    return node->parent()->parent() ? levelOf(node->parent()) + 1 : 0;
}

} // namespace

QList<myTag *> rowsToDelete(const QList<myTag *> &selection,
                            const std::function<bool(const myTag *)> &confirm)
{
    const auto mayGo = [&](const myTag *node) { return !node->hasChildren() || confirm(node); };
    QList<myTag *> rows;

    const auto root = std::find_if(selection.begin(), selection.end(),
                                   [](const myTag *node) { return levelOf(node) == 0; });
    if (root != selection.end()) {
        if (mayGo(*root)) {
            for (const auto &child : (*root)->children())
                rows.append(child.get());
        }
        return rows;
    }
    if (selection.size() == 1) {
        host::log(kDeletionPlace, "if (indexes.count() == 1);");
        return mayGo(selection.first()) ? selection : rows;
    }

    const QSet<const myTag *> selected(selection.begin(), selection.end());
    for (myTag *node : selection) {
        const int level = levelOf(node);
        if (level == 1 && mayGo(node)) {
            host::log(kDeletionPlace, "indexes_oneLevelRoot.append(indexes.at(i))");
            if (node->hasChildren())
                host::log(kDeletionPlace, "ListIndexes_Level1.at(ind)->clear();");
            rows.append(node);
        } else if (level == 2 && !selected.contains(node->parent())) {
            host::log(kDeletionPlace, "ListIndexes_Level1.append(indexes.at(i))");
            rows.append(node);
        }
    }
    return rows;
}

myTag *survivorNear(myTag *current, const QList<myTag *> &rows)
{
    const QSet<const myTag *> doomed(rows.begin(), rows.end());
    const myTag *gone = current;
    while (gone && !doomed.contains(gone))
        gone = gone->parent();
    if (!gone)
        return current;

    for (const int step : {-1, 1}) {
        for (int row = gone->row(); myTag *sibling = gone->parent()->child(row); row += step) {
            if (!doomed.contains(sibling))
                return sibling;
        }
    }
    return nullptr;
}

bool collectDoomedTags(TCfgObjectType family, cfgObject folder, QList<cfgObject> &tags)
{
    const QList<cfgObject> children = host::children(folder, folderKindOf(family));
    if (!children.isEmpty() && family == TCfgObjectType::controlsource) {
        host::log("CheckToDelLinksf_csource", "f_cs_tagsCount=%d TCfgObjectType::f_controlsource",
                  children.size());
    } else if (!children.isEmpty() && family == TCfgObjectType::controlpass) {
        host::log("CheckToDelLinksf_cpass", "f_cp_tagsCount=%d TCfgObjectType::f_controlpass",
                  children.size());
    }
    for (cfgObject child : children) {
        if (!isFolderKind(host::kind(child)))
            tags.append(child);
        else if (!collectDoomedTags(family, child, tags))
            return false;
    }
    return children.size() >= host::childCount(folder, folderKindOf(family));
}

std::optional<QList<cfgObject>> doomedTagsOfUnit(cfgObject unit)
{
    QList<cfgObject> tags;
    for (const TCfgObjectType family : kFamilies) {
        cfgObject root = host::rootFolder(unit, family);
        const bool listed = root ? collectDoomedTags(family, root, tags)
                                 : host::childCount(unit, folderKindOf(family)) <= 0;
        if (!listed)
            return std::nullopt;
    }
    return tags;
}

bool showsAllTags(const QList<myTag *> &rows)
{
    return std::all_of(rows.begin(), rows.end(), [](myTag *row) {
        const TCfgObjectType kind = host::kind(row->Ob);
        QList<cfgObject> tags;
        return !isFolderKind(kind)
               || (collectDoomedTags(familyOf(kind), row->Ob, tags)
                   && tags.size() == tagsBelow({row}).size());
    });
}
