/*
 * Shows an object's properties as a two-column tree and passes edits to the host. setData() sorts
 * out which edits may be written, and writeValue() writes one, reads the host's value back and
 * emits the signals in their fixed order. The nodes hold only what was last read, so both
 * writeValue() and reloadValues() repaint a cell after rereading it. All nodes belong to m_object,
 * which changes only together with the root.
 */
#include "tags/PropModel.h"

#include "tags/ErrorCodes.h"
#include "tags/PropTree.h"
#include "tags/PropWriter.h"

#include <QFont>

namespace {

constexpr int kBoldPointSize = 8;

} // namespace

void PropTreeModel::setRootNode(cfgObject object)
{
    m_object = object;
    replaceRoot(object ? buildPropTree(object) : nullptr);
}

void PropTreeModel::reloadValues()
{
    if (!GetRootNode())
        return;
    GetRootNode()->forEach([this](CpropNode *node) {
        // The root and the groups have no host property and are skipped; readValue() is false for
        // a value that stayed the same.
        if (node->isProperty && node->readValue(m_object))
            announceValue(*node);
    });
}

int PropTreeModel::CreateDependFields4setData(CpropNode *node)
{
    if (!node || !node->hasDepend)
        return 0;
    // The rows are chosen by the text in node->value, so the node must have read its new value
    // before this call. The old rows go first, or both sets would be listed.
    takeNodes(node, 0, node->childCount());
    QSet<int> taken;
    appendNodes(node, node->CreateDependFields(m_object, taken));
    return node->childCount();
}

QVariant PropTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == CaptionColumn)
        return "Свойство";
    return section == ValueColumn ? "Значение" : QVariant();
}

Qt::ItemFlags PropTreeModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = TreeModel::flags(index);
    // An invalid index has column -1 and skips this block.
    if (index.column() == ValueColumn) {
        const CpropNode *node = nodeFromIndex(index);
        // Set for read-only rows too; setData() refuses their edits.
        flags |= Qt::ItemIsEditable;
        flags.setFlag(Qt::ItemIsUserCheckable,
                      node->type == TCfgPropType::Bool && node->isWritable());
    }
    return flags;
}

QVariant PropTreeModel::nodeData(const CpropNode &node, int column, int role) const
{
    if (role == Qt::ToolTipRole)
        return QString::fromUtf8(node.name);
    if (column == CaptionColumn) {
        if (role == Qt::FontRole && node.bold)
            return QFont("Helvetica", kBoldPointSize, QFont::Bold);
        return role == Qt::DisplayRole ? node.caption : QVariant();
    }
    // A boolean shows only a check mark: its text is withheld, and other types have no check
    // state.
    if (node.type != TCfgPropType::Bool)
        return role == Qt::DisplayRole || role == Qt::EditRole ? node.value : QVariant();
    if (role == Qt::CheckStateRole)
        return int(node.value == "true" ? Qt::Checked : Qt::Unchecked);
    return {};
}

bool PropTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || (role != Qt::EditRole && role != Qt::CheckStateRole))
        return false;
    CpropNode *node = nodeFromIndex(index);
    if (!node->isWritable())
        return false;
    // A caption is not written anywhere; the edit is only announced.
    if (index.column() == CaptionColumn) {
        emit UpdPropData(m_object, node);
        return true;
    }
    // The check box editor sends its number with EditRole and a click on the cell's mark with
    // CheckStateRole; both arrive here.
    if (node->type == TCfgPropType::Bool)
        return writeValue(*node, value.toInt() == Qt::Checked ? "true" : "false");
    return writeValue(*node, value.toString());
}

bool PropTreeModel::writeValue(CpropNode &node, const QString &text)
{
    const bool isKey = node.name == "tagid" || node.name == "tagtype";
    // Read before the write, which may replace the id. It stays 0 for other properties and for a
    // tag without an id, and then no link is reported.
    const int oldId = isKey ? host::intProperty(m_object, "tagid").value_or(0) : 0;
    const std::optional<host::Value> before = host::property(m_object, node.name.constData());

    const PropWrite result = SetPropFromQString(m_object, node, text);
    // Nothing is announced yet, and false makes the delegate restore the editor's text.
    if (result == PropWrite::NotAValue)
        return false;

    // Reread whatever the result, as the host may hold something other than the text entered.
    node.readValue(m_object);
    if (result == PropWrite::Done)
        node.showInFull();
    // The values decide where they can: the same id may be typed anew, and an undo may be refused.
    const bool changed = before && node.stored ? before != node.stored : result == PropWrite::Done;

    // Also after a failure, so that an open editor drops the text and does not offer it again.
    announceValue(node);
    // Changing tagid 5 to 7 reports 5, the id before the edit; typing 5 again reports nothing, as
    // the values are equal.
    if (changed && oldId != 0)
        emit DelLinkKyxFromZex(m_object, oldId);
    emit UpdPropData(m_object, &node);

    // The receiver's message box runs an event loop, in which the node may be deleted.
    const QString caption = node.caption;
    if (result == PropWrite::DuplicateKey)
        emit ShowError(errDuplicateKey, caption);
    else if (result == PropWrite::Refused)
        emit ShowError(errOther, formatText("Не удалось изменить свойство \"%s\"", caption));
    return true;
}

void PropTreeModel::announceValue(const CpropNode &node)
{
    const QModelIndex cell = indexOf(&node, ValueColumn);
    UpdateData(cell, cell);
}
