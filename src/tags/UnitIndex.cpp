/*
 * Keeps a list of units by title and fills the link registry from their tags. Entry i of
 * unitsByTitle points to node i of indexNodes, so both must change together, and the list has to
 * drop its pointer before the node is destroyed. GeneralCheckLinksTags visits only units in this
 * index, so LoadUnitsKyx has to run before it.
 */
#include "tags/UnitIndex.h"

#include "telemetry/LinkEvents.h"
#include "telemetry/LinkRegistry.h"
#include "telemetry/SignalLists.h"
#include "util/cfgJub.h"

namespace {

QtStringList unitsByTitle(false, false, dupAcceptQt);
/// Owns the node of entry i.
UserUnit::Children indexNodes;

} // namespace

const QtStringList *const UnitsKyxList = &unitsByTitle;

void LoadUnitsKyx()
{
    clearUnitsKyx();
    for (cfgObject unit : host::units())
        addToUnitsKyx(unit);
}

void addToUnitsKyx(cfgObject unit)
{
    const auto &node = indexNodes.emplace_back(std::make_unique<UserUnit>(unit, GetTitle(unit)));
    unitsByTitle.AddObject(node->text, node.get());
}

void removeFromUnitsKyx(cfgObject unit)
{
    const auto node = std::find_if(indexNodes.begin(), indexNodes.end(),
                                   [unit](const auto &entry) { return entry->Ob == unit; });
    if (node == indexNodes.end())
        return;
    // The position is worked out while the node is still in place, since both containers share it.
    unitsByTitle.Delete(int(node - indexNodes.begin()));
    indexNodes.erase(node);
}

void clearUnitsKyx()
{
    unitsByTitle.Clear();
    indexNodes.clear();
}

int FindStringCaseObj(int position, const QString &text, const void *node)
{
    // Starts after the given position: -1 searches from the beginning, and passing a result back
    // finds the next match.
    for (int i = std::max(position + 1, 0); i < UnitsKyxList->count(); ++i) {
        const QtStringItem &entry = UnitsKyxList->item(i);
        if (entry.obj == node && entry.str.compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void GeneralCheckLinksTags()
{
    const LinkBatch batch;
    // The old entries go first, so links of tags that no longer exist are not carried over.
    clearLinkRegistry(LocIds.size());
    host::log("GeneralCheckLinksTags", "UnitsKyxList->Count() = %d", UnitsKyxList->count());
    for (const auto &unit : indexNodes) {
        for (const TCfgObjectType family : kFamilies)
            registerFolder(family, host::rootFolder(unit->Ob, family));
    }
}

void registerFolder(TCfgObjectType family, cfgObject folder)
{
    host::forEachTag(folder, family, [](cfgObject tag) { FillGeneralStructLinks(tag); });
}
