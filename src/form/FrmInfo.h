#pragma once

#include "form/Listings.h"
#include "ui_FrmInfo.h"

#include <QPointer>

/// The listing window. It is not modal, and each of its lines leads to a tag.
class FrmInfo : public QDialog, public Ui_FrmInfo
{
    Q_OBJECT

public:
    explicit FrmInfo(QWidget *parent);

    void setListing(const Listing &listing);
    void AddItemToFInfo(const ListingLine &line);
    static ListingLine lineOf(const QListWidgetItem *item);
    /// Invalid when no line leads to the tag.
    QModelIndex FindItemByUserRole(cfgObject tag) const;

    /// A tag that gets linked leaves the list.
    void OnSignLinkTag(cfgObject tag);
    void removeLines(const QList<cfgObject> &tags);

private:
    void showCount();

    QHash<cfgObject, QListWidgetItem *> m_itemByTag;
};

/// Null until the first listing. It is a child of the form and goes with it.
extern QPointer<FrmInfo> FInfo;
