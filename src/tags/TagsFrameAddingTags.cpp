#include "tags/TagsFrame.h"

#include "tags/Boxes.h"
#include "tags/ErrorCodes.h"
#include "tags/TagWrites.h"
#include "telemetry/LinkRegistry.h"
#include "telemetry/RecordCaches.h"
#include "telemetry/SignalLinks.h"

#include <QInputDialog>

namespace {

constexpr char kPlace[] = "AddFolgTagsToZex";

/// By "tagtype".
constexpr const char *kTypeNames[] = {"По умолчанию", "Boolean", "Integer", "Double", "Blob"};

void notify(const QString &logText, const QString &text)
{
    host::log(kPlace, logText);
    showNotice(text);
}

std::optional<int> askForType()
{
    const QStringList names(std::begin(kTypeNames), std::end(kTypeNames));
    for (;;) {
        bool accepted = false;
        const int type = names.indexOf(QInputDialog::getItem(nullptr, "Выбор типа тега", "Тип тега",
                                                             names, 0, false, &accepted));
        if (!accepted || type < 0)
            return std::nullopt;
        if (type != tagTypeDefault)
            return type;
        showWarning("Выберите конкретный тип, а не по умолчанию.");
    }
}

QString intoRtu(const QString &rtuName)
{
    return " в РТУ " + rtuName + "  ?";
}

bool confirmCandidates(const TagCandidates &candidates, const QString &rtuName)
{
    QString question = "Создать";
    for (int i = 0; i < kSignalClassCount; ++i) {
        if (const int count = candidates.byClass.at(i).size())
            question += formatText(" %d %s", count, kSignalClasses[i].countedAs);
    }
    return askYesNo(kConfirmationTitle, question + intoRtu(rtuName));
}

void reportNoCandidates(bool needsType, const QString &where)
{
    if (needsType) {
        notify(
            "В выбранной группе тегов несвязанные теги имеют неявный тип. Они не будут добавлены в БД.",
            where
                + " несвязанные теги имеют неявный тип. Они не будут добавлены в БД. Задайте им тип и повторите процедуру");
    } else {
        notify("В выбранной группе нет несвязанных тегов для добавления в БД.",
               where + " нет несвязанных тегов для добавления в БД.");
    }
}

void reportLeftOut(bool zeroIds, bool needsType, const QString &folderText)
{
    if (!zeroIds && !needsType)
        return;
    const char *reason =
        !needsType ? " есть теги с tagid=0. Они не будут добавлены в БД."
        : !zeroIds ? " есть теги с неявным типом. Они не будут добавлены в БД."
                   : " есть теги с tagid=0 и с неявным типом. Они не будут добавлены в БД.";
    notify(QString("В выбранной группе тегов") + reason, "В папке " + folderText + reason);
}

/// Starts a new set of pending rows against the locIds that the server has in use right now.
bool beginRows(const char *consequence, AddToDbBatch &batch)
{
    ClearAllRecMeasurement();
    if (GetUsedLocIds())
        return true;
    batch.someUnsent = true;
    showInformation(kConfirmationTitle,
                    QString("Не удалось получить актуальную информацию о использованных LocId. ")
                        + consequence);
    return false;
}

} // namespace

bool TagsFrame::findRtu(TargetRtu &rtu)
{
    const bool found = CreateFindRecRTU(rtu.record, rtu.name);
    m_batch.someUnsent |= !found;
    return found;
}

void TagsFrame::AddTagToZex(const QModelIndex &index, TargetRtu &rtu)
{
    if (!m_model_tags->isTag(index))
        return;
    cfgObject tag = m_model_tags->nodeFromIndex(index)->Ob;
    const bool isLinked = m_model_tags->isLinked(index);
    if (isLinked || !host::isChecked(tag)) {
        emit ShowError(isLinked ? errTagLinked : errTagUnchecked, {});
        return;
    }
    std::optional<TagNci> nci = GetTagNci(tag);
    if (!nci)
        return;
    if (nci->tagid == 0) {
        const QString text =
            "Теги с tagid=0 в БД не добавляются. Задайте тегу значимое значение tagid и повторите операцию.";
        notify(text, text);
        return;
    }
    if (!signalClassByTagType(nci->tagtype)) {
        const std::optional<int> type = askForType();
        if (!type || !host::setProperty(tag, "tagtype", *type))
            return;
        nci->tagtype = *type;
        // With a type the tag may fit a signal that is already there.
        CheckLinkedKyx(nci->tagid);
        m_model_prop->reloadValues();
        if (isTagLinked(tag))
            return;
    }

    const QString question = formatText("Создать измерение типа %s ", kTypeNames[nci->tagtype]);
    if (!askYesNo(kConfirmationTitle, question + intoRtu(rtu.name)) || !findRtu(rtu)
        || !beginRows("Сигнал добавлен не будет.", m_batch))
        return;

    const PreparedSignal prepared =
        CreateRecsMeasurement(rtu.record.key, nci->tagtype, nci->caption, nci->tagid);
    if (prepared.outcome == PreparedSignal::Taken) {
        const QString ofClass = prepared.className.isEmpty() ? "" : "типа " + prepared.className;
        const QString text = formatText(
            "Сигнал с таким locId %d категории %s %s уже существует в БД. Сигнал добавлен не будет.",
            nci->tagid, prepared.category, ofClass);
        notify(text, text);
    } else if (prepared.outcome == PreparedSignal::Exists) {
        CheckLinkedKyx(nci->tagid);
    } else {
        sendBatch({nci->tagid}, "Послан сигнал на запуск таймера на добавление 1 измерения");
    }
}

void TagsFrame::AddFolgTagsToZex(const TagCandidates &candidates, TargetRtu &rtu,
                                 const QString &folderText)
{
    if (candidates.isEmpty()) {
        reportNoCandidates(candidates.needsType, "В папке " + folderText + ' ' + rtu.name + ' ');
        return;
    }
    if (!confirmCandidates(candidates, rtu.name) || !findRtu(rtu))
        return;

    const NewSignals wanted = signalsFor(candidates);
    if (wanted.list.isEmpty()) {
        notify(
            "Теги с tagid=0 в БД не добавляются. Задайте тегам значимые значения tagid",
            "Теги с tagid=0 в БД не добавляются. В папке " + folderText
                + " нет ни одного ненулевого тега. Задайте тегам значимые значения tagid и повторите операцию.");
        return;
    }
    reportLeftOut(wanted.metZeroId, candidates.needsType, folderText);
    // The RTU may have been deleted while the notice was open.
    if (!findRtu(rtu) || !beginRows("Сигналы добавлены не будут.", m_batch))
        return;

    // A row that could not be prepared fails the commit, so its id is waited for like the others.
    QList<int> locIds;
    for (const TagNci &tag : wanted.list) {
        const PreparedSignal::Outcome outcome =
            CreateRecsMeasurement(rtu.record.key, tag.tagtype, tag.caption, tag.tagid).outcome;
        if (outcome == PreparedSignal::Prepared || outcome == PreparedSignal::Failed)
            locIds.append(tag.tagid);
    }
    if (locIds.isEmpty()) {
        notify(
            "Нет корректных сигналов для добавления",
            "Нет корректных сигналов для добавления. Возможно, сигналы с такими locId уже есть в БД. См KyxConfig.log");
        return;
    }
    sendBatch(locIds, "Послан сигнал на запуск таймера на добавление %d тегов");
}
