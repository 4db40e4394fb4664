#pragma once

#include <QList>
#include <QString>

class myQNode;
class myTag;

/// What the tag tree needs from the window when signals are dropped on it.
class TagLinker
{
public:
    /// Makes the signal that the drag began on the current one and gives it; null when it is not in
    /// the current tab.
    virtual myQNode *adoptDraggedSignal(const QList<myQNode *> &dragged) = 0;
    /// Links the current tag with the current signal, if the rules and the user allow it.
    virtual void CommitLinkAction() = 0;
    /// Whether a new tag in the shown family may be made for this signal.
    virtual bool askOnReLink(const QString &folderText, const QString &signalText,
                             myQNode *node) = 0;
    /// Writes the link into the tag; the caller registers it.
    virtual bool LinkTags(myTag *tag, myQNode *node) = 0;

protected:
    ~TagLinker() = default;
};
