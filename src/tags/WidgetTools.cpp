#include "tags/WidgetTools.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFile>
#include <QMenu>

QAction *makeAction(QObject *parent, const QString &text, const QString &icon, bool enabled)
{
    auto *action = new QAction(text, parent);
    // An icon without an image would give a blank button instead of one with the text.
    if (QFile::exists(icon))
        action->setIcon(QIcon(icon));
    action->setToolTip(text);
    action->setEnabled(enabled);
    return action;
}

bool IsGroup(const QAbstractItemView *view)
{
    const QItemSelection selection = view->selectionModel()->selection();
    return selection.size() > 1
           || (selection.size() == 1 && selection.first().width() * selection.first().height() > 1);
}

bool holdsFocus(const QWidget *widget)
{
    return widget->window()->focusWidget() == widget;
}

void showRow(QAbstractItemView *view, const QModelIndex &index)
{
    // QAbstractItemView::setCurrentIndex would extend the selection while Ctrl or Shift is down.
    const bool byRows = view->selectionBehavior() == QAbstractItemView::SelectRows;
    view->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect
                   | (byRows ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate));
    if (index.isValid())
        view->scrollTo(index);
}

void popupAt(QMenu *menu, const QAbstractItemView *view, const QPoint &pos)
{
    menu->popup(view->viewport()->mapToGlobal(pos));
}
