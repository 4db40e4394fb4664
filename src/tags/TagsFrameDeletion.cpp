/*
 * Deletes the selected tags or units, depending on which tree has the focus. Both paths obtain the
 * complete set of doomed tags first, and keep the selection or unit if that fails. The tags are
 * then announced through tagsAboutToBeDeleted and taken out of the link registry, and only after
 * that do rows and host objects go, since the earlier steps still work with the tags' handles. The
 * views are left without a current row while rows disappear, and a remaining row is selected at
 * the end.
 */
#include "tags/TagsFrame.h"

#include "tags/Boxes.h"
#include "tags/SelectTags.h"
#include "tags/TagDeletion.h"
#include "tags/TagTrees.h"
#include "tags/WidgetTools.h"
#include "telemetry/LinkRegistry.h"

namespace {

/// A tag that went unlisted would stay in the link registry as a dead handle.
constexpr char kUnlistedText[] = "Не удалось получить список тегов. Удаления не будет";

void unindexTag(cfgObject tag)
{
    constexpr char place[] = "CheckAndDelLink";
    const int tagid = indexedTagId(tag);
    // Counted before the removal, so that the log can compare what was removed with what was
    // there. With no entries nothing is logged.
    const int entries = hashTagIdKyx.count(tagid);
    const int removed = DeleteValueFromHashTagIdKyx(tagid, tag);
    if (entries == 1) {
        host::log(place,
                  "Из кэша hashTagIdKyx удалено %d запись из 1 возможной, связанных с ключом %d",
                  removed, tagid);
    } else if (entries > 1) {
        host::log(place, "Из кэша hashTagIdKyx удалено %d записей из %d, связанных с ключом %d",
                  removed, entries, tagid);
    }
}

} // namespace

void TagsFrame::ExecActDelCfgOb()
{
    if (holdsFocus(tV_tags))
        deleteSelectedTags();
    else if (holdsFocus(tV_units))
        deleteSelectedUnits();
}

void TagsFrame::deleteSelectedUnits()
{
    if (pSelectTags)
        pSelectTags->Clear();
    const QModelIndexList rows = tV_units->selectionModel()->selectedIndexes();
    if (rows.isEmpty()) {
        showWarning("Нет выбранного объекта.");
        return;
    }

    QtStringList ListDelUnits(false, false, dupIgnoreQt);
    for (const QModelIndex &row : rows) {
        auto *node = nodeAt<UserUnit>(row);
        // A node without a host object is a folder. One of them in the selection cancels the whole
        // deletion, before any question is asked.
        if (!node->Ob) {
            logAndWarn(kDeletionPlace,
                       rows.size() == 1 ? "Папки устройств в данной форме не удаляются"
                                        : "Группа устройств с папками в данной форме не удаляются");
            return;
        }
        ListDelUnits.AddObject(GetTitle(node->Ob).trimmed(), node);
    }
    host::log(kDeletionPlace, "CurUnit=%s, indexes.count()=%d, ListDelUnits->count=%d",
              GetTitle(currentUnit()).trimmed(), rows.size(), ListDelUnits.count());

    std::optional<int> lastRow;
    for (const QtStringItem &entry : ListDelUnits) {
        // Each unit has its own question, and No spares that unit alone.
        if (!askYesNo(kConfirmationTitle, "Удалить устройство " + entry.str + "?"))
            continue;
        const auto *node = static_cast<const UserUnit *>(entry.obj);
        // Has to be read before deleteUnit, because the node has no row afterwards.
        const int row = proxyUnitsModel->mapFromSource(m_model_units->indexOf(node)).row();
        if (deleteUnit(node))
            lastRow = row;
        else
            logAndWarn(kDeletionPlace, kUnlistedText);
    }
    if (!lastRow)
        return;
    SelUnit = -1;
    // The row number stays, so the unit that moved up into the gap is selected. If row 4 of rows 0
    // to 4 goes, four rows are left and min(4, 3) gives row 3. With no rows left the result is -1,
    // an invalid index.
    selectUnitRow(proxyUnitsModel->index(std::min(*lastRow, proxyUnitsModel->rowCount() - 1), 0));
}

bool TagsFrame::deleteUnit(const UserUnit *node)
{
    cfgObject unit = node->Ob;
    // Comes first because it needs the unit's tags to be still there; on false nothing of the unit
    // has been changed.
    if (!CheckToDelLinksTagsOfUnit(unit))
        return false;
    // Kept in a variable because the model is emptied below, while the answer is needed once more
    // after that.
    const bool isShown = m_model_tags->shownUnit() == unit;
    if (isShown) {
        tV_tags->selectionModel()->clear();
        SetPropModel(nullptr);
        m_model_tags->removeRootFolder();
        showNoUnit();
    }
    // For a shown unit the folder of the current family has already gone with its rows, so it is
    // left out here. For another unit the folders of all families are emptied.
    TagsTreeModel::DelTagsRootFolders(unit, familyOf(m_model_tags->viewMode), isShown);
    m_model_units->DelNode(m_model_units->indexOf(node), 1);
    return true;
}

bool TagsFrame::CheckToDelLinksTagsOfUnit(cfgObject unit)
{
    // An empty list is a valid answer and lets the unit go; only a missing list stops the
    // deletion.
    const std::optional<QList<cfgObject>> tags = doomedTagsOfUnit(unit);
    if (!tags)
        return false;
    emit tagsAboutToBeDeleted(*tags);

    const LinkBatch batch;
    for (cfgObject tag : *tags) {
        if (isTagLinked(tag))
            emit DelLinkZex(tag);
        DeleteValueFromHashTagIdKyx(indexedTagId(tag), tag);
    }
    return true;
}

void TagsFrame::deleteSelectedTags()
{
    const QList<myTag *> rows = rowsToDelete(selectedTagNodes(), [this](const myTag *folder) {
        const QString text = m_model_tags->indexOf(folder).data().toString();
        return askYesNo(kConfirmationTitle, QString("Удалить всю папку %1?").arg(text), frame);
    });
    if (rows.isEmpty())
        return;
    if (!showsAllTags(rows)) {
        logAndWarn(kDeletionPlace, kUnlistedText);
        return;
    }

    // With nothing current, no view shows a row that goes or hops from one doomed row to the next.
    const myTag *survivor = survivorNear(nodeAt<myTag>(tV_tags->currentIndex()), rows);
    tV_tags->selectionModel()->clear();
    SetPropModel(nullptr);
    deleteTagRows(rows);
    if (survivor) {
        showRow(tV_tags, m_model_tags->indexOf(survivor));
    } else {
        // Or the view would make its first row current when the focus returns from a question.
        tV_tags->setCurrentIndex({});
        emit TextToStatusBar({});
    }
}

void TagsFrame::deleteTagRows(const QList<myTag *> &rows)
{
    const LinkBatch batch;
    QList<cfgObject> tags;
    // The registry has to let go of the tags first, because DelNode below takes their host objects
    // away.
    for (myTag *tag : tagsBelow(rows)) {
        tags.append(tag->Ob);
        CheckAndDelLink(tag);
    }
    emit tagsAboutToBeDeleted(tags);

    // From the bottom up, and neighbours together, so that few rows have to move.
    QHash<myTag *, std::set<int, std::greater<>>> rowsByParent;
    for (const myTag *row : rows)
        rowsByParent[row->parent()].insert(row->row());
    for (auto group = rowsByParent.cbegin(); group != rowsByParent.cend(); ++group) {
        for (auto row = group->begin(); row != group->end();) {
            const int last = *row;
            int first = last;
            // Joins a run of neighbours into one call. Rows 7, 6, 5 and 2 of a parent become
            // DelNode at row 5 with count 3, then at row 2 with count 1. Removing the higher rows
            // first leaves the lower numbers valid.
            while (++row != group->end() && *row == first - 1)
                --first;
            m_model_tags->DelNode(m_model_tags->indexOf(group.key()->child(first)),
                                  last - first + 1);
        }
    }
}

void TagsFrame::CheckAndDelLink(myTag *node)
{
    // Read before the tag is unindexed, because UpdateZexLink needs the id that it had.
    const int tagid = indexedTagId(node->Ob);
    unindexTag(node->Ob);
    // Comes after unindexTag, so a tag that is not linked leaves the id index as well.
    if (!isTagLinked(node->Ob))
        return;
    DelGeneralStructLinks(node->Ob);
    emit UpdateZexLink(tagid);
}
