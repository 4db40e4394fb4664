#pragma once

#include <QModelIndex>

class QAbstractItemView;
class QAction;
class QMenu;
class QWidget;

/// An action whose text is also its tool tip. In a group, the group is its parent.
QAction *makeAction(QObject *parent, const QString &text, const QString &icon, bool enabled = true);

/// Whether more than one cell is selected.
bool IsGroup(const QAbstractItemView *view);

/// Whether the widget has the focus of its window, which a menu or a box may have borrowed.
bool holdsFocus(const QWidget *widget);

/// Makes the row the current and only selected one, and scrolls to it.
void showRow(QAbstractItemView *view, const QModelIndex &index);

void popupAt(QMenu *menu, const QAbstractItemView *view, const QPoint &pos);
