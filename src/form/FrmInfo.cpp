#include "form/FrmInfo.h"

#include "tags/DialogFlags.h"

QPointer<FrmInfo> FInfo;

namespace {

enum LineRole { TagRole = Qt::UserRole, NumberRole, CaptionRole };

} // namespace

FrmInfo::FrmInfo(QWidget *parent) : QDialog(parent, kDialogFlags)
{
    setupUi(this);
    showCount();
}

void FrmInfo::setListing(const Listing &listing)
{
    label->setText(listing.caption);
    label_1->setText(listing.header);
    m_itemByTag.clear();
    listWidget1->clear();

    // One sort at the end, instead of an insertion in the middle for every line.
    listWidget1->setSortingEnabled(false);
    for (const ListingLine &line : listing.lines)
        AddItemToFInfo(line);
    listWidget1->setSortingEnabled(true);
    listWidget1->sortItems();
    showCount();
}

void FrmInfo::AddItemToFInfo(const ListingLine &line)
{
    auto *item = new QListWidgetItem(line.text);
    item->setData(TagRole, QVariant::fromValue(line.tag));
    item->setData(NumberRole, line.number);
    item->setData(CaptionRole, line.caption);
    listWidget1->addItem(item);
    if (line.tag)
        m_itemByTag.insert(line.tag, item);
}

ListingLine FrmInfo::lineOf(const QListWidgetItem *item)
{
    return {item->text(), item->data(TagRole).value<cfgObject>(), item->data(NumberRole).toInt(),
            item->data(CaptionRole).toString()};
}

QModelIndex FrmInfo::FindItemByUserRole(cfgObject tag) const
{
    const QListWidgetItem *item = m_itemByTag.value(tag);
    return item ? listWidget1->model()->index(listWidget1->row(item), 0) : QModelIndex();
}

void FrmInfo::OnSignLinkTag(cfgObject tag)
{
    delete m_itemByTag.take(tag);
    showCount();
}

void FrmInfo::removeLines(const QList<cfgObject> &tags)
{
    QSet<const QListWidgetItem *> items;
    for (cfgObject tag : tags) {
        if (const QListWidgetItem *item = m_itemByTag.take(tag))
            items.insert(item);
    }
    if (items.contains(listWidget1->currentItem()))
        listWidget1->selectionModel()->clear();
    for (int row = listWidget1->count() - 1; row >= 0 && !items.isEmpty(); --row) {
        if (items.remove(listWidget1->item(row)))
            delete listWidget1->takeItem(row);
    }
    showCount();
}

void FrmInfo::showCount()
{
    lEdit_All->setText(QString::number(listWidget1->count()));
}
