#include "tags/PropTree.h"

#include "util/cfgJub.h"

namespace {

std::unique_ptr<CpropNode> makeGroup(const QString &caption)
{
    auto group = std::make_unique<CpropNode>();
    group->caption = caption;
    return group;
}

} // namespace

std::unique_ptr<CpropNode> buildPropTree(cfgObject object)
{
    std::unique_ptr<CpropNode> root = makeGroup(GetTitle(object));
    const TCfgObjectType kind = host::kind(object);
    const AddDescTable *table = GetAddDescByKyxNode(kind);
    if (!table)
        return root;

    std::unique_ptr<CpropNode> base = makeGroup("Базовые свойства");
    std::unique_ptr<CpropNode> own = makeGroup("Собственные свойства");
    QSet<int> taken;

    for (const AddDescNode &row : *table) {
        const std::optional<int> index = host::propertyIndex(object, row.name);
        if (!index || taken.contains(*index))
            continue;
        taken.insert(*index);
        auto node = std::make_unique<CpropNode>();
        if (!FillCpropNode1(*node, row.name, object, &row))
            continue;
        node->InspectDepend();
        if (qstrcmp(row.group, kTreatGroup) == 0)
            node->CreateDependFields(object, taken); // processing is withheld with all its settings
        else
            (qstrcmp(row.group, kBaseGroup) == 0 ? base : own)->append(std::move(node));
    }

    if (kind != TCfgObjectType::direction) {
        for (int index = 0, count = host::propertyCount(object); index < count; ++index) {
            if (taken.contains(index))
                continue;
            auto node = std::make_unique<CpropNode>();
            if (FillCpropNode1(*node, host::propertyName(object, index), object, nullptr))
                own->append(std::move(node));
        }
    }

    if (base->hasChildren())
        root->append(std::move(base));
    if (own->hasChildren())
        root->append(std::move(own));
    return root;
}
