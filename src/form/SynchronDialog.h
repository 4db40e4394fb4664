#pragma once

#include "form/SynchronArea.h"

#include <QDialog>

/// What the parameter dialogs of the synchronisations share: the area, which follows from the
/// chosen item and from what is selected in the window.
class SynchronDialog : public QDialog
{
    Q_OBJECT

public:
    /// To be called before each exec(); the selection cannot change while the dialog is open.
    void setSelection(const SynchronSelection &selection);

    virtual SynchronDirection direction() const = 0;
    virtual ConfirmMode GetRegimConfirm() const = 0;

    SynchronArea fl_areal = taAll;

protected:
    /// The items of the area box in each direction.
    enum RtuItem { CurrentRtu, SelectedRtus, WholeDatabase };
    enum TagItem { CurrentUnit, CurrentFolder, CurrentTag };

    /// `logName` is what the log calls a chosen area.
    SynchronDialog(const char *logName, QWidget *parent);

    virtual int areaIndex() const = 0;
    void slot_onCurrentIndexcB_ArealChanged(int index);

private:
    SynchronArea rtuArea(int index) const;
    SynchronArea tagArea(int index) const;

    const char *m_logName;
    SynchronSelection m_selection;
};
