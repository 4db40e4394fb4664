/*
 * Fills property nodes from the host and keeps their displayed text in step with it. Each node
 * holds the raw value in `stored`, which decides whether something changed, and its readable form
 * in `value`. FillCpropNode1() sets up a row and ends by reading it; CreateDependFields() uses it
 * to make the rows that go with the processing type shown.
 */
#include "tags/PropNode.h"

#include "util/cfgJub.h"

#include <limits>

namespace {

/// A longer enumeration is not offered, and its codes are shown as they are.
constexpr int kMaxEnumEntries = 1099;

bool showsCaptions(const CpropNode &node)
{
    return node.desc && node.type != TCfgPropType::Bool && node.desc->enumCount > 0
           && node.desc->enumCount <= kMaxEnumEntries;
}

} // namespace

PropEditor CpropNode::getTypeDelegate() const
{
    if (type == TCfgPropType::Undefined)
        return PropEditor::None;
    if (type == TCfgPropType::Bool)
        return PropEditor::CheckBox;
    // An enumeration above kMaxEnumEntries gets a combo box too, but with an empty list, as its
    // map is not filled.
    return desc && desc->enumCount > 0 ? PropEditor::ComboBox : PropEditor::LineEdit;
}

bool CpropNode::readValue(cfgObject object)
{
    std::optional<host::Value> current = host::property(object, name.constData());
    // Two refusals in a row compare equal, so a property that stays unreadable is not reported as
    // changed.
    if (current == stored)
        return false;
    stored = std::move(current);
    value = stored ? displayText(*stored) : QString();
    if (showsCaptions(*this))
        value = GetKeyByItem(value);
    return true;
}

void CpropNode::showInFull()
{
    // A known caption stays. For a code 7 without one, readValue() has left the text empty, and
    // the code itself is shown below.
    if (!stored || (showsCaptions(*this) && enumMap.contains(value)))
        return;
    const double *real = std::get_if<double>(&*stored);
    value = real ? QString::number(*real, 'g', std::numeric_limits<double>::digits10)
                 : displayText(*stored);
}

bool CpropNode::InspectDepend()
{
    hasDepend = name == "procType";
    return hasDepend;
}

CpropNode::Children CpropNode::CreateDependFields(cfgObject object, QSet<int> &taken) const
{
    if (!hasDepend)
        return {};
    Children rows;
    for (const AddDescNode &row : AprocTypeDepFlds) {
        const std::optional<int> index =
            *row.name ? host::propertyIndex(object, row.name) : std::nullopt;
        if (!index)
            continue;
        // Recorded before the group is compared: with "Аналоговая", procInvert is marked as taken
        // although it gets no row.
        taken.insert(*index);
        if (value != row.group)
            continue;
        auto node = std::make_unique<CpropNode>();
        FillCpropNode1(*node, row.name, object, &row);
        // Asks the host's flag, because the table's has already replaced node->visible.
        if (node->desc && node->desc->visible)
            rows.push_back(std::move(node));
    }
    return rows;
}

bool FillCpropNode1(CpropNode &node, const QByteArray &name, cfgObject object,
                    const AddDescNode *row)
{
    node.name = name;
    node.isProperty = true;
    node.desc = host::describeProperty(object, name.constData());
    if (node.desc) {
        node.caption = node.desc->caption;
        node.editable = node.desc->editable;
        node.visible = node.desc->visible;
        node.bold = node.desc->bold;
        node.type = node.desc->type;
        if (showsCaptions(node))
            EnumTUV2Map(node.desc->enumText, node.enumMap);
    }
    // Comes after the host's description, so the table's caption and flags win. Without a
    // description the type becomes a string, which gives the row a line editor.
    if (row) {
        node.caption = row->caption;
        node.editable = row->editable;
        node.visible = row->visible;
        if (!node.desc)
            node.type = TCfgPropType::String;
    }
    // Must come last, since turning a code into its caption needs the type, the description and
    // the filled map.
    node.readValue(object);
    return node.visible;
}
