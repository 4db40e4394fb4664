#include "tags/DragTreeView.h"

#include "telemetry/NotificationGuard.h"

DragTreeView::DragTreeView(QWidget *parent) : QTreeView(parent)
{
    setUniformRowHeights(true);
    setSelectionMode(ExtendedSelection);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setDragDropMode(DragDrop);
    setDropIndicatorShown(true);
    // Every drop is on a row. At a row's edge it would otherwise mean that row's folder.
    setDragDropOverwriteMode(true);
}

void DragTreeView::startDrag(Qt::DropActions actions)
{
    const NotificationGuard guard;
    QTreeView::startDrag(actions);
}
