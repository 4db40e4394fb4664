#include "form/ListDifferentTags.h"

#include "form/ListCheckModel.h"

ListDifferentTags::ListDifferentTags(QWidget *parent) : CheckListDialog(new ListCheckModel, parent)
{}

void ListDifferentTags::SetModel(const QList<linkNodes *> &list, bool checkable,
                                 const QStringList &rowTexts)
{
    static_cast<ListCheckModel *>(model())->initData(list, checkable, rowTexts);
}

ListDifferentNoLinkTags::ListDifferentNoLinkTags(QWidget *parent)
    : CheckListDialog(new ListNoLinkCheckModel, parent)
{}

void ListDifferentNoLinkTags::SetModel(const QList<NolinkNodes *> &list, bool fiveColumns,
                                       bool checkable)
{
    static_cast<ListNoLinkCheckModel *>(model())->initData(list, fiveColumns, checkable);
}
