#pragma once

#include "tags/PropModel.h"
#include "ui_SetNciTag.h"

#include <memory>

/// "Задание свойств": a unit's own properties, or ids for a group of tags.
class SetNciTag : public QDialog, public Ui_SetNciTag
{
    Q_OBJECT

public:
    explicit SetNciTag(QWidget *parent = nullptr);

    /// Null empties the property view.
    void SetPropModel(cfgObject object);
    /// The first row with this caption, in any letter case.
    QModelIndex FindNodetV_PropTag(const QString &text) const;

private:
    PropTreeModel *m_model;
};

/// Made on first use and kept, so that its fields keep what the user entered.
extern std::unique_ptr<SetNciTag> pSetNciTag;

/// Lets the user edit a unit. True after Ok with a filled, unique key; Cancel keeps the edits.
bool SetPropUnit(cfgObject unit);
/// Lets the user number these tags. True after Ok, also when the numbering stopped half way.
bool SetPropUnit(const QList<cfgObject> &tags, const QString &folder, const QString &unitName,
                 bool typeEditable);
