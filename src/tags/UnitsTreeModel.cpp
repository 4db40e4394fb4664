/*
 * Shows host units and directory rows as a checkable tree, and adds or deletes units through it.
 * Dialog, packets and drops meet in keepUnit, which refuses a duplicate key before the unit enters
 * UnitsKyx and the tree. Removal takes the row first, then the entry in UnitsKyx, then the unit
 * itself. A node without Ob is a directory with its own text and check flag, while a unit's check
 * state is kept by the host.
 */
#include "tags/UnitsTreeModel.h"

#include "tags/HostObjects.h"
#include "tags/UnitIndex.h"

namespace {

// Looks at direct children only: units ask the host, and subdirectories answer with their own
// flag, not with what lies below them.
bool hasCheckedChild(const UserUnit &directory)
{
    return std::any_of(
        directory.children().begin(), directory.children().end(),
        [](const auto &child) { return child->Ob ? host::isChecked(child->Ob) : child->checked; });
}

} // namespace

void UnitsTreeModel::setRootNode(std::unique_ptr<UserUnit> root)
{
    replaceRoot(std::move(root));
    // Taken once the new root is in, since it has to point into the new rows; without rows it is
    // invalid.
    lastIndex = index(0, 0);
}

UserUnit *UnitsTreeModel::GetNodeAtIndex(const QModelIndex &index) const
{
    return index.isValid() ? nodeFromIndex(index) : nullptr;
}

QVariant UnitsTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const bool isTitle = section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole;
    return isTitle ? QString("Устройства") : QVariant();
}

QVariant UnitsTreeModel::nodeData(const UserUnit &node, int, int role) const
{
    if (!node.Ob && role == Qt::DisplayRole && !node.text.isEmpty())
        return node.text;
    if (!node.Ob && role == Qt::DecorationRole && node.hasChildren())
        return imageAt(imageIndex("Folder"));
    if (!node.Ob && role == Qt::CheckStateRole)
        return hasCheckedChild(node) ? Qt::Checked : Qt::Unchecked;
    return objectData(node.Ob, false, role);
}

void UnitsTreeModel::setChecked(UserUnit &node, bool checked)
{
    if (node.Ob)
        host::setChecked(node.Ob, checked);
    else
        node.checked = checked;
}

// The first top row's unit, or pCfgDirect if that row is a directory or there is none.
cfgObject UnitsTreeModel::referenceObject() const
{
    if (!GetRootNode())
        return nullptr;
    const UserUnit *first = GetRootNode()->child(0);
    return first && first->Ob ? first->Ob : pCfgDirect;
}

// Takes over the unit: on false it was null or has been destroyed, and the caller must not use it.
bool UnitsTreeModel::keepUnit(cfgObject unit, const QString &duplicateMessage)
{
    if (!unit)
        return false;
    if (host::hasDuplicateKey(unit)) {
        host::destroy(unit);
        emit duplicateRefused(duplicateMessage);
        return false;
    }
    addToUnitsKyx(unit);
    appendNode(GetRootNode(), std::make_unique<UserUnit>(unit));
    return true;
}

bool UnitsTreeModel::insertRows(int, int, const QModelIndex &)
{
    return keepUnit(CreateUnit(referenceObject()), "Дублирование ключа");
}

bool UnitsTreeModel::AppendRowWithNci(const tUnitPacket *record)
{
    return keepUnit(CreateUnit(referenceObject(), record), "Дублирование ключевого поля");
}

void UnitsTreeModel::InsertPacket(const tUnitPacket *records, int count)
{
    constexpr char place[] = "InsertPacket";
    int kept = 0;
    for (const tUnitPacket *record = records; record != records + count; ++record) {
        cfgObject unit = CreateUnit(referenceObject(), record);
        const QString duplicate = formatText("Устройство %s уже есть", QString(record->name));
        if (keepUnit(unit, duplicate)) {
            host::log(place, "ListAddUnits.append(itemUnit);");
            ++kept;
        } else if (unit) {
            // keepUnit has destroyed this unit, so the handle only serves to tell a duplicate from
            // a unit that was not created.
            host::log(place, duplicate);
        }
    }
    if (kept > 0)
        host::log(place, "ListAddUnits.count() = %d", kept);
}

bool UnitsTreeModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int, int,
                                  const QModelIndex &)
{
    if (action == Qt::IgnoreAction)
        return true;
    const myQNode *node = droppedNodes(data).value(0);
    if (!node || node->Value.ClassName != typeRTU || node->Value.notOwned)
        return false;
    const tUnitPacket packet = unitPacketFor(node->Value.name);
    if (!AppendRowWithNci(&packet))
        return false;
    emit lV_units_ClickedOnLast();
    return true;
}

bool UnitsTreeModel::removeRows(int row, int count, const QModelIndex &parent)
{
    UserUnit *parentNode = nodeFromIndex(parent);
    if (!parentNode || !parentNode->child(row))
        return false;
    const bool isTopLevel = !parent.isValid();
    // At the top level one call takes one row, whatever count says. Below a directory, count is
    // cut to the rows there are: row 2 and count 5 among 4 children give 2 rows.
    const int rows = isTopLevel ? 1 : std::min(count, parentNode->childCount() - row);
    // From the last row up, so that the rows still to go keep their numbers.
    for (int i = row + rows - 1; i >= row; --i) {
        // Read before the node goes. The row then goes before DeleteTag, so that the tree never
        // shows a deleted unit.
        cfgObject unit = parentNode->child(i)->Ob;
        if (unit || isTopLevel)
            takeNodes(parentNode, i, 1);
        if (!unit)
            continue;
        removeFromUnitsKyx(unit);
        DeleteTag(unit);
        host::log("UnitsTreeModel::removeRows",
                  isTopLevel ? "DeleteTag(node->Ob);" : "DeleteTag(NodeKyx->Ob);");
    }
    return true;
}

bool ProxyModel4Units::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const UserUnit *leftNode = nodeAt<UserUnit>(left);
    const UserUnit *rightNode = nodeAt<UserUnit>(right);
    if (!leftNode || !rightNode)
        return false;
    // If only one of the two is a directory, it is the greater, so a descending sort puts it
    // first.
    if (!leftNode->Ob != !rightNode->Ob)
        return !rightNode->Ob;
    if (!leftNode->Ob)
        return rightNode->text < leftNode->text;
    return right.data().toString() < left.data().toString();
}
