#include "tags/TagsFrame.h"

#include "tags/Boxes.h"
#include "tags/SelectTags.h"
#include "tags/WidgetTools.h"

#include <QInputDialog>

// Notifications go on during the questions asked here. They never free a row of a tag tree, but a
// reload drops pending rows, so nothing is asked between preparing rows and sending them.

void TagsFrame::ExecZexActions()
{
    constexpr char place[] = "ExecZexActions";
    if (holdsFocus(tV_units)) {
        ExecUnitToZex();
    } else if (holdsFocus(tV_tags)) {
        beginAction(place);
        addFromTagTree();
        endAction(place);
    }
    emit TextToStatusBar("Добавление элемента в базу Zex");
}

void TagsFrame::addFromTagTree()
{
    std::optional<TargetRtu> rtu = AddUnitToZex(currentUnit());
    if (!rtu)
        return;
    if (IsGroup(tV_tags)) {
        host::log("AddFolgTagsToZex", "fl_needAdd = true");
        AddFolgTagsToZex(CheckNeedTypesMeasGr(selectedTagNodes()), *rtu, {});
        return;
    }
    if (!m_model_tags->ActIndex.isValid())
        showRow(tV_tags, m_model_tags->index(0, 0));
    const QModelIndex row = m_model_tags->ActIndex;
    if (m_model_tags->isFolder(row))
        AddFolgTagsToZex(CheckNeedTypesMeas(nodeAt<myTag>(row)), *rtu, row.data().toString());
    else
        AddTagToZex(row, *rtu);
}

void TagsFrame::ExecUnitToZex()
{
    constexpr char place[] = "ExecUnitToZex";
    const QModelIndexList rows = tV_units->selectionModel()->selectedIndexes();
    if (rows.size() == 1 && !nodeAt<UserUnit>(rows.first())->Ob) {
        host::log(place, "Папки устройств (%s) в данной форме в БД не добавляются",
                  rows.first().data().toString());
        showWarning("Папки устройств в данной форме в БД не добавляются");
        return;
    }
    // Naming a unit re-sorts the list, which would leave `rows` pointing at other units.
    QList<cfgObject> units;
    for (const QModelIndex &row : rows)
        units.append(nodeAt<UserUnit>(row)->Ob);
    units.removeAll(nullptr);

    if (!pSelectTags)
        pSelectTags = std::make_unique<SelectTags>();
    pSelectTags->SetModel(rows);
    const bool accepted = pSelectTags->exec() == QDialog::Accepted;
    m_model_prop->reloadValues();
    frame->update();

    if (accepted) {
        beginAction(place);
        for (cfgObject unit : qAsConst(units)) {
            host::log(place, "Устройство %s", GetTitle(unit).trimmed());
            std::optional<TargetRtu> rtu =
                host::isChecked(unit) ? AddUnitToZex(unit) : std::nullopt;
            if (!rtu)
                continue;
            for (const auto &folder : pSelectTags->SelUnitChanged(unit)->children()) {
                if (folder->hasChildren())
                    AddFolgTagsToZex(CheckNeedTypesMeas(folder.get()), *rtu, rowText(folder->Ob));
            }
        }
        endAction(place);
    }
    pSelectTags->Clear();
}

std::optional<TagsFrame::TargetRtu> TagsFrame::AddUnitToZex(cfgObject unit)
{
    std::optional<QString> name = GetRTUName(unit);
    if (name && name->isEmpty()) {
        const QString text = QInputDialog::getText(frame, "Ввод текста", "Введите название RTU:");
        if (text.isEmpty())
            return std::nullopt;
        name = setUnitName(unit, text) ? GetRTUName(unit) : std::nullopt;
    }
    m_batch.someUnsent |= unit && !name;
    return name ? std::optional(TargetRtu{*name}) : std::nullopt;
}

void TagsFrame::beginAction(const char *place)
{
    m_batch.actionRuns = true;
    if (m_batch.m_timerAddToBD.isActive())
        return;
    m_batch.countAddTags = 0;
    m_batch.someUnsent = false;
    m_batch.timeBegAddTags = std::time(nullptr);
    emit TimerAddToBD_start();
    host::log(place, "Послан сигнал на запуск таймера");
}

void TagsFrame::endAction(const char *place)
{
    m_batch.actionRuns = false;
    m_batch.timeBegAddTags = std::time(nullptr);
    if (m_batch.countAddTags != 0)
        return;
    emit TimerAddToBD_stop();
    host::log(place, "Послан сигнал на останов таймера");
}

/// The ids of a failed commit stay queued: after a time-out the signals may still arrive.
void TagsFrame::sendBatch(const QList<int> &locIds, const char *startLog)
{
    m_batch.ListAddTags += locIds;
    m_batch.countAddTags = m_batch.ListAddTags.size();
    m_batch.timeBegAddTags = std::time(nullptr);
    if (!m_batch.m_timerAddToBD.isActive()) {
        emit TimerAddToBD_start();
        host::log("AddFolgTagsToZex", startLog, m_batch.countAddTags);
    }
    CommitRecMeasurement("Add");
    ClearAllRecMeasurement();
}
