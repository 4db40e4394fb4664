/*
 * Runs one modal dialog in two modes: it edits a unit's property tree, or collects a start value,
 * step and type for numbering a group of tags. Both modes share the instance in pSetNciTag, and
 * preparedDialog() shows the widgets of one and hides those of the other before each use. In unit
 * mode the model writes each edit to the host while the dialog is open, so Ok only checks the key.
 * In tag mode the tags are passed on for numbering only after Ok with valid input. Input that
 * fails its check brings the dialog back with its fields as they were.
 */
#include "tags/NciCfgTag.h"

#include "tags/Boxes.h"
#include "tags/DialogFlags.h"
#include "tags/PropDelegate.h"
#include "tags/RowFinders.h"
#include "tags/TagWrites.h"

std::unique_ptr<SetNciTag> pSetNciTag;

namespace {

constexpr char kPlace[] = "SetPropUnit";

SetNciTag &preparedDialog(const QString &caption, bool forUnit)
{
    if (!pSetNciTag)
        pSetNciTag = std::make_unique<SetNciTag>();
    // Escaped, so that a "<" in a unit or folder name is not taken for markup.
    pSetNciTag->lb_propTag->setText(caption.toHtmlEscaped());
    pSetNciTag->tV_PropTag->setVisible(forUnit);
    pSetNciTag->fr_GroupTags->setVisible(!forUnit);
    return *pSetNciTag;
}

/// Empty when the unit's key is in order.
QString keyProblem(cfgObject unit)
{
    // Tested before the duplicate, so a unit with both problems is told of the empty field first
    // and of the duplicate at a later Ok.
    if (host::keyValues(unit).contains(QByteArray()))
        return "Не заполнено ключевое поле";
    return host::hasDuplicateKey(unit) ? "Дублирование ключевого поля" : QString();
}

void reportStop(const NumberingStop &stop)
{
    const char *text =
        stop.reason == KeyWrite::Duplicate
            ? "Дублирование ключевого поля tagid=%1. Задайте другое начальное значение и повторите попытку"
            : "Не удалось записать tagid=%1";
    logAndWarn(kPlace, QString(text).arg(stop.tagid));
}

} // namespace

SetNciTag::SetNciTag(QWidget *parent)
    : QDialog(parent, kDialogFlags), m_model(new PropTreeModel(this))
{
    setupUi(this);
    tV_PropTag->setModel(m_model);
    tV_PropTag->setItemDelegate(new PropDelegate(tV_PropTag));
    // An edit that is undone must not vanish without a word. Queued, as in the tags frame.
    connect(
        m_model, &PropTreeModel::ShowError, this,
        [this](int code, const QString &text) { showError(code, text, this); },
        Qt::QueuedConnection);
}

void SetNciTag::SetPropModel(cfgObject object)
{
    // This replaces the whole tree, so expanding and fitting the column have to follow it each
    // time.
    m_model->setRootNode(object);
    tV_PropTag->expandAll();
    tV_PropTag->resizeColumnToContents(PropTreeModel::CaptionColumn);
}

QModelIndex SetNciTag::FindNodetV_PropTag(const QString &text) const
{
    // Without a match the list is empty, and value(0) then gives an invalid index.
    return matchRows(m_model, text, Qt::MatchFixedString).value(0);
}

bool SetPropUnit(cfgObject unit)
{
    if (!unit)
        return false;
    SetNciTag &dialog = preparedDialog("Установка собственных свойств устройства", true);
    dialog.SetPropModel(unit);
    dialog.tV_PropTag->setFocus();
    bool accepted = false;
    // A bad key leaves `accepted` false, so the warning is followed by another round with the same
    // tree. Cancel ends the loop with `accepted` still false.
    while (!accepted && dialog.exec() == QDialog::Accepted) {
        const QString problem = keyProblem(unit);
        accepted = problem.isEmpty();
        if (!accepted)
            showWarning(problem);
    }
    // The unit may be deleted before the dialog is used again.
    dialog.SetPropModel(nullptr);
    return accepted;
}

bool SetPropUnit(const QList<cfgObject> &tags, const QString &folder, const QString &unitName,
                 bool typeEditable)
{
    SetNciTag &dialog = preparedDialog(
        folder.isEmpty()
            ? "Установка NCI для группы тегов c tagid=0 устройства " + unitName
            : "Установка NCI для тегов c tagid=0 устр-ва " + unitName + " в папке " + folder,
        false);
    dialog.lE_begin->selectAll();
    dialog.lE_begin->setFocus();
    // The start value and step stay from the last use, but the type goes back to the first entry;
    // with the box disabled, that is the type the tags get.
    dialog.cB_type->setCurrentIndex(0);
    dialog.cB_type->setEnabled(typeEditable);
    dialog.lE_count->setText(QString::number(tags.size()));

    while (dialog.exec() == QDialog::Accepted) {
        // Spaces are dropped, so "10 001" is read as 10001; text that is no number becomes 0. Type
        // index 0 means tagTypeBoolean and index 1 the code after it, so the order of the box's
        // entries matters.
        const Numbering numbering{dialog.lE_begin->text().remove(' ').toInt(),
                                  dialog.spinB_delta->value(),
                                  tagTypeBoolean + dialog.cB_type->currentIndex()};
        if (!numbering.isValidFor(tags.size())) {
            logAndWarn(kPlace,
                       formatText("Ошибка конвертирования %s в число. Введите правильное значение",
                                  dialog.lE_begin->text()));
            continue;
        }
        host::log(kPlace, "tagid_begin=%d, delta=%d", numbering.begin, numbering.delta);
        if (const std::optional<NumberingStop> stop = numberTags(tags, numbering))
            reportStop(*stop);
        return true;
    }
    return false;
}
