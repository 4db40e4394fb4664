#pragma once

#include "tags/TagsTreeModel.h"
#include "tags/UnitsTreeModel.h"
#include "ui_FrmSelectTags.h"

/// The chooser of what to add to the server. Its ticks are the host objects' own "$CHECKED".
class SelectTags : public QDialog, public Ui_FrmSelectTags
{
    Q_OBJECT

public:
    explicit SelectTags(QWidget *parent = nullptr);

    /// Shows the units of these rows of a unit list.
    void SetModel(const QModelIndexList &rows);
    /// Shows all four families of a unit, and gives the root of that tree.
    myTag *SelUnitChanged(cfgObject unit);
    void Clear();

private:
    void OnlV_units_Clicked(const QModelIndex &index);
    void OntV_tags_Clicked(const QModelIndex &index);

    UnitsTreeModel *m_units;
    TagsTreeModel *m_tags;
};

/// Made on first use and kept.
extern std::unique_ptr<SelectTags> pSelectTags;
