#pragma once

#include <QTreeView>

/// A tree whose rows are dragged and dropped on.
class DragTreeView : public QTreeView
{
public:
    explicit DragTreeView(QWidget *parent = nullptr);

protected:
    /// A drag carries node pointers, so notifications wait until it is over.
    void startDrag(Qt::DropActions actions) override;
};
