#pragma once

#include "form/SynchronDialog.h"

#include <memory>

class Ui_FrmSynchronKeyLinks;

/// The parameters of the three identifier synchronisations.
class SynchronKeyLinks : public SynchronDialog
{
    Q_OBJECT

public:
    explicit SynchronKeyLinks(QWidget *parent = nullptr);
    ~SynchronKeyLinks() override;

    SynchronDirection direction() const override { return SynchronDirection::ToTags; }
    ConfirmMode GetRegimConfirm() const override;

    /// Shows or hides the option to give tags their signals' types.
    void setSynhTypes(bool show);
    /// Whether that option is ticked, shown or not.
    bool getSynhTypes() const;

private:
    int areaIndex() const override;

    std::unique_ptr<Ui_FrmSynchronKeyLinks> ui;
};
