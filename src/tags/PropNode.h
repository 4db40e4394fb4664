#pragma once

#include "tags/PropTables.h"
#include "tags/PropTexts.h"
#include "util/TreeNode.h"

#include <QSet>

enum class PropEditor { None = 0, CheckBox = 1, LineEdit = 2, ComboBox = 3 };

/// The root, a group or one property in the property tree.
class CpropNode : public TreeNode<CpropNode>
{
public:
    PropEditor getTypeDelegate() const;
    /// A table can forbid an edit that the host allows, but not the other way round.
    bool isWritable() const { return editable && (!desc || desc->editable); }
    /// The caption of an enumeration code; empty when it has none.
    QString GetKeyByItem(const QString &code) const { return enumMap.key(code); }

    /// Reads the value from the host; true when it is not the one read before.
    bool readValue(cfgObject object);
    /// Shows a value that was just entered in full: with all its digits, or as its bare code.
    void showInFull();

    /// Marks the processing type as having dependent properties.
    bool InspectDepend();
    /// Adds the indexes of all dependent properties to `taken`, and makes the rows of those that
    /// belong to the processing type shown.
    Children CreateDependFields(cfgObject object, QSet<int> &taken) const;

    QString caption;
    /// The host's name of the property; empty for the root and the groups.
    QByteArray name;
    /// The text shown. It may have lost digits or an unknown code, so it is never written back.
    QString value;
    /// What the host held when it was last asked; nothing when it refused.
    std::optional<host::Value> stored;
    std::optional<host::PropertyDescription> desc;
    TCfgPropType type = TCfgPropType::Undefined;
    EnumMap enumMap;
    bool editable = false;
    bool visible = true;
    bool bold = false;
    bool isProperty = false;
    bool hasDepend = false;
};

/// Fills a property row from the host, and from a table's row where there is one. The result is
/// whether the property is to be listed.
bool FillCpropNode1(CpropNode &node, const QByteArray &name, cfgObject object,
                    const AddDescNode *row);
