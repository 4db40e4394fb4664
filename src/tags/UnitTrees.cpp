/*
 * Builds the node trees behind a unit list: one with all host units under directory rows, and a
 * flat one from chosen rows. A directory row is a node without Ob, made when the first unit below
 * it turns up. The caller owns the root and, through it, the nodes.
 */
#include "tags/UnitTrees.h"

#include "util/HostAccess.h"
#include "util/TreeModel.h"

namespace {

/// "a|b|c#anything" gives a, b and c. Only the last name is trimmed.
QStringList directoriesOf(cfgObject unit)
{
    QStringList names = host::text(unit, "path").section('#', 0, 0).split('|');
    // An empty path still splits into one empty name, so last() is valid; that name is dropped and
    // the unit lands at the top.
    names.last() = names.last().trimmed();
    if (names.last().isEmpty())
        names.removeLast();
    return names;
}

} // namespace

std::unique_ptr<UserUnit> InitTreeUnits()
{
    auto root = std::make_unique<UserUnit>(pCfgDirect);
    QHash<QString, UserUnit *> directories;
    for (cfgObject unit : host::units()) {
        UserUnit *parent = root.get();
        QString path;
        for (const QString &name : directoriesOf(unit)) {
            path += name + '|';
            // Keyed by the path so far, so "a|x|" and "b|x|" stay separate rows.
            UserUnit *&directory = directories[path];
            if (!directory)
                directory = parent->append(std::make_unique<UserUnit>(nullptr, name));
            parent = directory;
        }
        parent->append(std::make_unique<UserUnit>(unit));
    }
    return root;
}

std::unique_ptr<UserUnit> InitTreeIndexes(const QModelIndexList &indexes)
{
    auto root = std::make_unique<UserUnit>(pCfgDirect);
    for (int i = 0; i < indexes.size(); ++i) {
        const UserUnit *node = nodeAt<UserUnit>(indexes.at(i));
        cfgObject unit = node ? node->Ob : nullptr;
        host::log("InitTreeIndexes(QModelIndexList indexes)", "node->Ob = %d, i=%d", unit, i);
        if (unit)
            root->append(std::make_unique<UserUnit>(unit));
    }
    return root;
}
