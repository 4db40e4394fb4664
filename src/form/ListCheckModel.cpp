#include "form/ListCheckModel.h"

#include "util/DragFormats.h"

#include <QMimeData>

namespace {

QString recordText(const linkNodes &link)
{
    if (!link.pObj)
        return {};
    return QString("%1 | %2 | %3 | %4")
        .arg(link.QStrNameRTU, QString::number(link.locId), link.QStrName, link.QStrTagText);
}

QString recordText(const NolinkNodes &match, bool fiveColumns)
{
    if (!match.pObj)
        return {};
    const QString tagId = QString::number(match.tagId);
    const QString locId = QString::number(match.locId);
    if (fiveColumns) {
        return QString("%1 | %2 | %3 | %4 | %5 ")
            .arg(tagId, match.QStrTagType, locId, match.QStrClass, match.KeyLinkMeas);
    }
    return QString("%1 | %2 | %3 | %4 | %5 | %6")
        .arg(tagId, match.QStrTagType, match.QStrMrid, locId, match.QStrClass, match.KeyLinkMeas);
}

} // namespace

void ListCheckModel::initData(const QList<linkNodes *> &list, bool checkable,
                              const QStringList &rowTexts)
{
    const bool hasTexts = rowTexts.size() == list.size();
    std::vector<Row> rows(list.size());
    for (int i = 0; i < list.size(); ++i) {
        if (linkNodes *link = list[i])
            rows[i] = {hasTexts ? rowTexts[i] : recordText(*link), link, link->pObj,
                       &link->changed};
    }
    setRows(std::move(rows), checkable);
}

QStringList ListCheckModel::mimeTypes() const
{
    return {kHostObjectFormat, kSignalNodeFormat};
}

QMimeData *ListCheckModel::mimeData(const QModelIndexList &) const
{
    auto *data = new QMimeData;
    data->setData(mimeTypes().constFirst(), {});
    return data;
}

bool ListCheckModel::dropMimeData(const QMimeData *, Qt::DropAction action, int, int,
                                  const QModelIndex &)
{
    return action == Qt::IgnoreAction;
}

void ListNoLinkCheckModel::initData(const QList<NolinkNodes *> &list, bool fiveColumns,
                                    bool checkable)
{
    std::vector<Row> rows(list.size());
    for (int i = 0; i < list.size(); ++i) {
        if (NolinkNodes *match = list[i])
            rows[i] = {recordText(*match, fiveColumns), match, match->pObj, &match->isChecked};
    }
    setRows(std::move(rows), checkable);
}
