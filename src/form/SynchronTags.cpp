/*
 * Lets the user choose the direction, the area and the way of confirming a name comparison. The
 * direction decides which areas are offered, so a change there refills the area list and sets its
 * default. Rows become enumerators by position alone, so the order of the entries must follow the
 * enumerations.
 */
#include "form/SynchronTags.h"

#include "ui_FrmSynchronTags.h"

SynchronTags::SynchronTags(QWidget *parent)
    : SynchronDialog("fl_areal", parent), ui(std::make_unique<Ui_FrmSynchronTags>())
{
    ui->setupUi(this);
    // Called by hand because the signals are not connected yet; without it the area list would not
    // follow the initial direction.
    slot_onCurrentIndexcB_DirectChanged(ui->cB_Direct->currentIndex());

    const auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    connect(ui->cB_Areal, indexChanged, this, &SynchronTags::slot_onCurrentIndexcB_ArealChanged);
    connect(ui->cB_Direct, indexChanged, this, &SynchronTags::slot_onCurrentIndexcB_DirectChanged);
}

SynchronTags::~SynchronTags() = default;

SynchronDirection SynchronTags::direction() const
{
    return SynchronDirection(ui->cB_Direct->currentIndex());
}

ConfirmMode SynchronTags::GetRegimConfirm() const
{
    if (ui->radioButton_With->isChecked())
        return ConfirmMode::Each;
    // List is also the answer when neither tested button is checked.
    return ui->radioButton_Without->isChecked() ? ConfirmMode::None : ConfirmMode::List;
}

int SynchronTags::areaIndex() const
{
    return ui->cB_Areal->currentIndex();
}

void SynchronTags::slot_onCurrentIndexcB_DirectChanged(int index)
{
    switch (SynchronDirection(index)) {
    case SynchronDirection::ToServer:
        ui->cB_Areal->clear();
        ui->cB_Areal->addItems(
            {"Текущее устройство (папки значений)", "Текущая папка тегов", "Выбранный тег"});
        ui->cB_Areal->setCurrentIndex(CurrentUnit);
        break;
    case SynchronDirection::ToTags:
        ui->cB_Areal->clear();
        ui->cB_Areal->addItems({"Текущее RTU", "Выбранная группа RTU", "Вся база данных"});
        ui->cB_Areal->setCurrentIndex(WholeDatabase);
        break;
    }
}
