#pragma once

// The two check lists. Both borrow their records until ClearModel() or the next SetModel(), and a
// tick changes the record at once, whichever button closes the dialog.

#include "form/CheckListDialog.h"
#include "form/NolinkNodes.h"
#include "telemetry/linkNodes.h"

/// Links whose name or identifier differs between tag and signal.
class ListDifferentTags : public CheckListDialog
{
    Q_OBJECT

public:
    explicit ListDifferentTags(QWidget *parent = nullptr);

    void SetModel(const QList<linkNodes *> &list, bool checkable, const QStringList &rowTexts = {});
};

/// Unlinked tags matched with signals.
class ListDifferentNoLinkTags : public CheckListDialog
{
    Q_OBJECT

public:
    explicit ListDifferentNoLinkTags(QWidget *parent = nullptr);

    void SetModel(const QList<NolinkNodes *> &list, bool fiveColumns, bool checkable);
};
