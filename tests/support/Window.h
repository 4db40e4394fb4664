#pragma once

#include "form/FormCfgZex.h"
#include "support/Plant.h"
#include "support/User.h"

/// The real form on a plant, shown but not run modally, with a model tester on every model. Its
/// timers never fire by themselves.
class Window : public Plant
{
public:
    /// Does what CfgFormGet does, short of waiting for the form to close. False when it gives null.
    bool open();
    FormCfgZex *operator->() const;
    TagsFrame *frame() const;
    void dropModelTesters();

    /// One tick of the 3 s timer, and of the 500 ms timer.
    void tick();
    void progressTick();

    // These select as the user does: the view gets the focus, and the last row named is current.
    void selectUnits(const QList<cfgObject> &units);
    void selectFamily(TCfgObjectType family);
    /// Tags or folders of one unit and family; that unit and family are shown first.
    void selectTags(const QList<cfgObject> &objects);
    void selectRtus(const QStringList &keys);
    /// Signals of one RTU and class; that RTU and tab are shown first.
    void selectSignals(const QStringList &keys);

    // Rows of the views
    QModelIndex unitRow(cfgObject unit) const;
    QModelIndex tagRow(cfgObject object) const;
    QModelIndex signalRow(const QString &key) const;

    /// The value cell of a property that the view shows, by the host's name for it.
    static QModelIndex propertyCell(const QAbstractItemView *view, const char *name);
    /// Clicks that cell and types over what its editor holds. The editor stays open.
    static QWidget *typeProperty(QAbstractItemView *view, const char *name, const QString &text);
    /// The same, ended with Enter.
    static void editProperty(QAbstractItemView *view, const char *name, const QString &text);

    /// With the mouse, through the window system's events.
    static void click(QAbstractItemView *view, const QModelIndex &row,
                      Qt::KeyboardModifiers modifiers = {});
    static void doubleClick(QAbstractItemView *view, const QModelIndex &row);
    /// Opens the view's context menu over its current row and chooses the action, which has to be
    /// there and enabled.
    [[nodiscard]] static bool choose(QAbstractItemView *view, QAction *action);
    /// Drags the selection of one view onto a row of another.
    static bool drag(QAbstractItemView *from, QAbstractItemView *to, const QModelIndex &target);
    /// The texts of all rows in the order shown, indented by a blank for each level.
    static QStringList rows(const QAbstractItemView *view, int column = 0);

    /// Empty when the registry and the tag tree's marks are what the host's properties and the
    /// signal lists call for; otherwise the first difference.
    QString linkProblem() const;

    User user;
};
