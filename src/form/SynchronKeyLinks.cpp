#include "form/SynchronKeyLinks.h"

#include "ui_FrmSynchronKeyLinks.h"

SynchronKeyLinks::SynchronKeyLinks(QWidget *parent)
    : SynchronDialog("fl_arealk", parent), ui(std::make_unique<Ui_FrmSynchronKeyLinks>())
{
    ui->setupUi(this);
    setSynhTypes(false);
    connect(ui->cB_Areal, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SynchronKeyLinks::slot_onCurrentIndexcB_ArealChanged);
}

SynchronKeyLinks::~SynchronKeyLinks() = default;

ConfirmMode SynchronKeyLinks::GetRegimConfirm() const
{
    return ui->radioButton_Without->isChecked() ? ConfirmMode::None : ConfirmMode::List;
}

void SynchronKeyLinks::setSynhTypes(bool show)
{
    ui->chBox_synhTypes->setVisible(show);
}

bool SynchronKeyLinks::getSynhTypes() const
{
    return ui->chBox_synhTypes->isChecked();
}

int SynchronKeyLinks::areaIndex() const
{
    return ui->cB_Areal->currentIndex();
}
