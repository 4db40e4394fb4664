#pragma once

#include "tags/PropModel.h"
#include "tags/TagsTreeModel.h"
#include "tags/UnitsTreeModel.h"
#include "ui_TagsFrame.h"

#include <QActionGroup>

class QMenu;

/// The I/O server's half of the window: the unit list, the tag tree of the current unit in one
/// family, and the properties of what was chosen last. Each follows the view above it, however its
/// current row changes.
class TagsFrameBase : public QObject, public Ui_TagsFrame
{
    Q_OBJECT

public:
    /// The argument of UpdateLe_SelUnit.
    enum UnitField { ClearUnitField = -1, ShowCurrentUnit = 0 };

    /// The widgets become children of `form`, which has to place `frame`.
    explicit TagsFrameBase(QWidget *form);
    ~TagsFrameBase() override;

    /// Reads the units anew. None is current until Oncb_SelUnitIndexChanged.
    void reloadUnits();
    /// Lets go of every host object, since the host may delete them while the window is closed.
    void releaseHostObjects();

    /// Shows this unit, or without one makes the remembered or the first unit current.
    void Oncb_SelUnitIndexChanged(cfgObject unit);
    /// Null when the current row is none or a directory.
    cfgObject currentUnit() const;
    /// Makes the last row of the top level, where new units go, the current one.
    void selectLastUnit();
    /// The unit's "name", cut to 255 bytes.
    std::optional<QString> GetRTUName(cfgObject unit);
    /// From the host, not from the unit field, which may hold a half-typed text.
    QString currentUnitName() { return GetRTUName(currentUnit()).value_or(QString()); }

    TypeTagView viewMode() const { return m_viewMode; }
    /// Null empties the property view.
    void SetPropModel(cfgObject object);

    void OnlV_units_Clicked(const QModelIndex &index);
    virtual void OntV_tags_Clicked(const QModelIndex &index) = 0;

    QFrame *frame;
    PropTreeModel *m_model_prop;
    TagsTreeModel *m_model_tags;
    UnitsTreeModel *m_model_units;
    ProxyModel4Units *proxyUnitsModel;
    /// The "number" of the current unit, -1 for none. It outlives a reload of the units.
    int SelUnit = -1;

    QMenu *menuTags = nullptr;
    QActionGroup *actGroupMode = nullptr;
    QActionGroup *actGroupTags = nullptr;
    QAction *actCreateTag = nullptr;
    QAction *actCreateFolder = nullptr;
    QAction *actDelCfgOb = nullptr;
    QAction *actNewUnit = nullptr;

signals:
    void OnSetTagModeView(TypeTagView mode);
    void TextToStatusBar(const QString &text);
    /// `code` is a UnitField.
    void UpdateLe_SelUnit(int code);
    /// Another tag row is the active one, or none.
    void CheckConditionLinks(const QModelIndex &index);
    void SigntV_tags_Clicked(const QModelIndex &index);
    /// The tag menu is about to open over this row.
    void CheckMenuTags(const QModelIndex &index);

protected:
    virtual void ExecActDelCfgOb() = 0;

    /// Chooses the family without showing it yet.
    void checkMode(TypeTagView mode);
    /// Makes a row of the unit list current and shows it, also when it was current before.
    void selectUnitRow(const QModelIndex &index);
    void showNoUnit();
    QList<myTag *> selectedTagNodes() const;

private:
    void SetTagsManipulate();
    void SetTagsActions();
    void SetUnitsActions();
    void CreatetV_tagsContextMenu();
    void DeletetV_tagsContextMenu();

    void SetTagModeView(TypeTagView mode);
    void Change_m_model_tags(TypeTagView mode);

    void OnlV_units_Pressed(const QModelIndex &index);
    void slotCustomMenuRequested(const QPoint &pos);
    void finishPropertyEdit();
    void ExecModeActGroup(QAction *action);
    void ExecTagsActGroup(QAction *action);
    void ExecActNewUnit();

    TypeTagView m_viewMode = ttvSource;
};
