#pragma once

#include "form/SynchronDialog.h"

#include <memory>

class Ui_FrmSynchronTags;

/// The parameters of the name synchronisation.
class SynchronTags : public SynchronDialog
{
    Q_OBJECT

public:
    explicit SynchronTags(QWidget *parent = nullptr);
    ~SynchronTags() override;

    SynchronDirection direction() const override;
    ConfirmMode GetRegimConfirm() const override;

    /// Does nothing: the choices are kept from run to run.
    void Clear() {}

private:
    int areaIndex() const override;
    void slot_onCurrentIndexcB_DirectChanged(int index);

    std::unique_ptr<Ui_FrmSynchronTags> ui;
};
