/*
 * Carries a synchronisation from the noted selection through the parameter dialog, the search and
 * the confirmation to the writing of the changes. Two entry points lead to two paths, one for
 * linked tags and one for unlinked ones. Each path returns its notice as text instead of showing
 * it, and an empty text means that there is nothing to tell. The dialogs are shared by the runs
 * through the global pointers, so whatever differs between runs must be set again before a dialog
 * is shown.
 */
#include "form/Synchronisation.h"

#include "tags/Boxes.h"
#include "telemetry/NotificationGuard.h"
#include "util/HostAccess.h"

std::unique_ptr<SynchronTags> pSynchronTags;
std::unique_ptr<SynchronKeyLinks> pSynchronKeyLinks;
std::unique_ptr<ListDifferentTags> pListDifferentTags;
std::unique_ptr<ListDifferentNoLinkTags> pListDifferentNoLinkTags;

// Each run ends in a notice or in none. The notice is shown after the guard is gone, so that the
// server's answer to a renaming arrives while the user reads it.

namespace {

template <class Dialog>
Dialog &instance(std::unique_ptr<Dialog> &dialog)
{
    // The reference given out is good only until resetSynchronDialogs() destroys the dialog.
    if (!dialog)
        dialog = std::make_unique<Dialog>();
    return *dialog;
}

SynchronKeyLinks &keyLinksDialog(bool withTypeOption)
{
    // Set on every call, because both entry points use this one dialog and the previous run may
    // have left the other setting.
    instance(pSynchronKeyLinks).setSynhTypes(withTypeOption);
    return *pSynchronKeyLinks;
}

bool runCheckList(CheckListDialog &dialog)
{
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Cleared after a refusal too: the dialog outlives the run, but the records it was given do
    // not. For unlinked tags they sit in a local vector of the caller.
    dialog.ClearModel();
    return accepted;
}

bool confirmList(const Differences &differences, LinkField field)
{
    ListDifferentTags &dialog = instance(pListDifferentTags);
    if (field == LinkField::Caption) {
        dialog.setTexts(
            "Список связанных тегов, наименования которых отличаются от сигнала БД",
            "Имя RTU | locId | Наименование сигнала в БД | Наименование тега в Сервере ВВ");
    } else {
        dialog.setTexts(
            "Список связанных тегов, идентификатор которых отличается от идентификатора связанного сигнала БД",
            "Имя RTU | locId | mrid тега сервера ВВ | KeyLink сигнала БД");
    }
    dialog.SetModel(differences.records, true, differences.rowTexts);
    return runCheckList(dialog);
}

bool confirmList(const QList<NolinkNodes *> &matches, bool byTagId)
{
    ListDifferentNoLinkTags &dialog = instance(pListDifferentNoLinkTags);
    if (byTagId) {
        dialog.setTexts(
            "Список несвязанных тегов, у которых tagId совпадает с LocId сигнала БД",
            "tagId тега | тип тега | locId сигнала | тип сигнала | идентификтор сигнала");
    } else {
        dialog.setTexts(
            "Список несвязанных тегов, имещих в БД сигналы с совпадающими идентификаторами",
            "tagId тега | тип тега | mrid тега | locId сигнала | тип сигнала | идентификтор сигнала");
    }
    dialog.SetModel(matches, byTagId, true);
    return runCheckList(dialog);
}

bool askOnChange(QWidget *parent, const QString &tagText, const QString &signalName)
{
    return askYesNo("Подтвердите замену",
                    "Заменить тег " + tagText + " на сигнал " + signalName + "?", parent);
}

QString synchroniseLinks(const SynchronScope &scope, const SynchronDialog &parameters,
                         LinkField field, QWidget *form)
{
    const NotificationGuard guard;
    const std::optional<QList<linkNodes *>> links = scope.linksIn(parameters.fl_areal);
    // A missing list ends the run silently, whereas an empty one goes on to the comparison.
    if (!links)
        return {};
    const bool isNames = field == LinkField::Caption;
    const Differences differences = findDifferences(*links, field, parameters.direction());
    host::log(kSynchronPlace, "Найдено различий %d", differences.records.size());
    if (differences.records.isEmpty()) {
        return isNames ? "Между наименованиями связанных тегов и сигналов различий не найдено"
                       : "Между идентификаторами связанных тегов и сигналов различий не найдено";
    }

    const ConfirmMode mode = parameters.GetRegimConfirm();
    if (mode == ConfirmMode::List && !confirmList(differences, field)) {
        // Only a refused list comes here, and AssignPropLinkTag() is then not reached.
        ClearChangeLinkTag(differences.records);
        return {};
    }
    // Stays empty unless each change is to be confirmed: in List mode the user has already agreed
    // to the list, and in None mode there is no question.
    ConfirmChange ask;
    if (mode == ConfirmMode::Each) {
        ask = [form](const QString &tagText, const QString &signalName) {
            return askOnChange(form, tagText, signalName);
        };
    }
    // The replacements are made while this text is being built, so the guard still covers them and
    // goes only when the function returns.
    return formatText(isNames ? "Произведено %d замен. Подробности в лог - файле KyxConfig.log"
                              : "Произведено %d замен.",
                      AssignPropLinkTag(differences.records, field, parameters.direction(), ask));
}

QString synchroniseUnlinked(const SynchronKeyLinks &parameters, bool byTagId)
{
    const NotificationGuard guard;
    std::vector<NolinkNodes> matches = matchUnlinkedTags(byTagId);
    host::log("SynchronTagIdByMrid", "Найдено различий %d", matches.size());
    if (matches.empty())
        return "Такие теги не найдены";

    // The list points into the vector, so from here on the vector must not grow or be moved, and
    // it must outlive both the check list and the assignment.
    QList<NolinkNodes *> list;
    for (NolinkNodes &match : matches)
        list.append(&match);
    if (parameters.GetRegimConfirm() == ConfirmMode::List && !confirmList(list, byTagId))
        return {};
    return formatText("Произведено %d замен.",
                      AssignPropNoLinkTag(list, byTagId, parameters.getSynhTypes()));
}

bool askParameters(SynchronDialog &dialog, const SynchronScope &scope)
{
    dialog.setSelection(scope.selection());
    return dialog.exec() == QDialog::Accepted;
}

void report(const QString &notice)
{
    if (!notice.isEmpty())
        showNotice(notice);
}

} // namespace

void resetSynchronDialogs()
{
    // The next run builds new dialogs, and the choices made in the old ones are gone.
    pSynchronTags.reset();
    pSynchronKeyLinks.reset();
    pListDifferentTags.reset();
    pListDifferentNoLinkTags.reset();
}

void SynchronizeTagsWithSign(const SynchronWindow &window, LinkField field)
{
    const SynchronScope scope(window);
    // The cast gives both branches the common base type, which the conditional operator would not
    // find for two sibling classes. From here on the run is the same for names and for keys.
    SynchronDialog &dialog = field == LinkField::Caption
                                 ? static_cast<SynchronDialog &>(instance(pSynchronTags))
                                 : keyLinksDialog(false);
    if (askParameters(dialog, scope))
        report(synchroniseLinks(scope, dialog, field, window.form));
}

void SynchronTagIdByMrid(const SynchronWindow &window, bool byTagId)
{
    // The type option is asked for only when tags are matched by key, that is, when byTagId is
    // false.
    SynchronKeyLinks &dialog = keyLinksDialog(!byTagId);
    // The scope serves only to fill the dialog, as the matching takes no area. The temporary lives
    // until the condition has been evaluated, which covers the whole time the dialog is open.
    if (askParameters(dialog, SynchronScope(window)))
        report(synchroniseUnlinked(dialog, byTagId));
}
