/*
 * Creates, fills and reads the editors of property values, choosing a check box, a line or an
 * editable combo box by the row's node. Text goes from CpropNode::value into the editor in
 * setEditorData() and returns through setModelData(), which writes only what editedValue() finds
 * changed and acceptable. While that write runs, m_committing lets destroyEditor() hand the
 * deletion of the editor over to setModelData().
 */
#include "tags/PropDelegate.h"

#include "tags/PropNode.h"
#include "util/TreeModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <limits>

namespace {

constexpr int kIntLimit = std::numeric_limits<int>::max();
/// An editor that cut its text would seem to have been edited.
constexpr int kAnyLength = std::numeric_limits<int>::max();
// A shorter range text is not parsed, and the limits stay at -kIntLimit and kIntLimit.
constexpr int kMinIntRangeLength = 3;
constexpr double kDoubleLimit = 100'000'000;
constexpr int kRangeDecimals = 4;
constexpr QColor kComboBoxColor(230, 250, 255);

/// Accepts what parseValue() reads, whatever the user's locale.
template <class Validator>
class NumberValidator : public Validator
{
public:
    explicit NumberValidator(QObject *parent) : Validator(parent)
    {
        QLocale plain = QLocale::c();
        plain.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
        this->setLocale(plain);
    }

    QValidator::State validate(QString &input, int &position) const override
    {
        // The input is a reference, so the line edit takes over the converted text, and
        // editedValue() later reads it in that form.
        input = withDecimalPoint(input);
        // Qt's number validators call an empty text intermediate. Accepting it here lets the user
        // clear a value, as editedValue() ignores a line without acceptable input.
        return input.isEmpty() ? QValidator::Acceptable : Validator::validate(input, position);
    }
};

QValidator *makeValidator(const CpropNode &node, QObject *parent)
{
    const QString range = node.desc ? node.desc->rangeText : QString();
    if (node.type == TCfgPropType::Int) {
        int min = -kIntLimit;
        int max = kIntLimit;
        if (range.size() >= kMinIntRangeLength)
            getIRange(range, min, max);
        auto *validator = new NumberValidator<QIntValidator>(parent);
        validator->setRange(min, max);
        return validator;
    }
    if (node.type == TCfgPropType::Double) {
        double min = -kDoubleLimit;
        double max = kDoubleLimit;
        const int decimals = getDRange(range, min, max) ? kRangeDecimals : 0;
        auto *validator = new NumberValidator<QDoubleValidator>(parent);
        validator->setRange(min, max, decimals);
        return validator;
    }
    // Other types get no validator, so their editors accept any text.
    return nullptr;
}

bool isTrue(const CpropNode &node)
{
    return node.value.toLower() == "true";
}

/// Invalid when the editor holds what it was given, or a number that is incomplete or out of range.
QVariant editedValue(const QWidget *editor, const CpropNode &node)
{
    // A changed box gives Qt::Checked (2) or Qt::Unchecked (0), the form in which setData()
    // expects a boolean.
    if (const auto *box = qobject_cast<const QCheckBox *>(editor))
        return box->isChecked() != isTrue(node) ? int(box->checkState()) : QVariant();
    const auto *combo = qobject_cast<const QComboBox *>(editor);
    // A combo box is read through its line edit, so a picked entry and a typed text take the same
    // path.
    const auto *line = combo ? combo->lineEdit() : qobject_cast<const QLineEdit *>(editor);
    // Compared with the text shown, not with the stored value. A number displayed with fewer
    // digits than the host holds is therefore not written back when the user merely passes the
    // row.
    if (line && line->hasAcceptableInput() && line->text() != node.value)
        return line->text();
    return {};
}

} // namespace

QWidget *PropDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                    const QModelIndex &index) const
{
    const auto *node = nodeAt<CpropNode>(index);
    switch (node ? node->getTypeDelegate() : PropEditor::None) {
    case PropEditor::None:
        break;
    case PropEditor::CheckBox: {
        auto *box = new QCheckBox(parent);
        box->setBackgroundRole(QPalette::Base);
        box->setAutoFillBackground(true); // hides the mark that the cell paints
        // Commits at the click, without waiting for the editor to lose focus. clicked() comes only
        // from the user, so setChecked() in setEditorData() does not start a write. The cast is
        // needed because this method is const and the signal is not.
        connect(box, &QCheckBox::clicked, this,
                [this, box] { emit const_cast<PropDelegate *>(this)->commitData(box); });
        return box;
    }
    case PropEditor::LineEdit: {
        auto *line = new QLineEdit(parent);
        line->setMaxLength(kAnyLength);
        line->setValidator(makeValidator(*node, line));
        return line;
    }
    case PropEditor::ComboBox: {
        auto *combo = new QComboBox(parent);
        combo->addItems(node->enumMap.keys());
        combo->setStyleSheet(
            QString("QComboBox{ background-color: %1 }").arg(kComboBoxColor.name()));
        // Editable, so that a value without an entry in the list can still be shown and typed.
        combo->setEditable(true);
        combo->lineEdit()->setMaxLength(kAnyLength);
        combo->setInsertPolicy(QComboBox::NoInsert);
        return combo;
    }
    }
    return nullptr;
}

void PropDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    if (editor == m_committing)
        m_committing = nullptr;
    else
        QItemDelegate::destroyEditor(editor, index);
}

void PropDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const auto *node = nodeAt<CpropNode>(index);
    if (!node)
        return;
    if (auto *box = qobject_cast<QCheckBox *>(editor)) {
        box->setChecked(isTrue(*node));
    } else if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        line->setText(node->value);
    } else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // findText() gives -1 for a value without an entry, which clears the edit field. The text
        // must therefore be set after the index, or such a value would not be seen.
        combo->setCurrentIndex(combo->findText(node->value));
        combo->setEditText(node->value);
    }
}

void PropDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                const QModelIndex &index) const
{
    const auto *node = nodeAt<CpropNode>(index);
    const QVariant value = node ? editedValue(editor, *node) : QVariant();
    if (!value.isValid())
        return;

    // A failed write opens a message box. If the model is reset meanwhile, the box's event loop
    // would delete the editor, which the view still uses when this function returns.
    m_committing = editor;
    const bool accepted = model->setData(index, value, Qt::EditRole);
    // Null means that destroyEditor() ran during the write, so the editor is deleted here, but
    // only later, from the event loop. Otherwise a rejected text is replaced by the node's value.
    if (!std::exchange(m_committing, nullptr))
        editor->deleteLater();
    else if (!accepted)
        setEditorData(editor, index);
}

void PropDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                        const QModelIndex &) const
{
    editor->setGeometry(option.rect);
    editor->show();
}
