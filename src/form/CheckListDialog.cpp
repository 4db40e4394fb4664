#include "form/CheckListDialog.h"

#include "form/CheckListModel.h"
#include "tags/DialogFlags.h"
#include "ui_FrmListDifferentTags.h"

#include <QScreen>
#include <QStyledItemDelegate>

namespace {

/// Room for a row with two identifiers.
constexpr int kWidthInDigits = 128;

} // namespace

/// Makes every row as wide as the longest, so that the list scrolls to the end of long names.
class CheckListDialog::RowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Measuring every row would take longer than all the rest. The slack is for the tick and
        // for shorter texts in wider letters.
        const int width = option.fontMetrics.horizontalAdvance(longestText);
        const int height = option.fontMetrics.height();
        const int slack = 2 * height + width / 16;
        return QStyledItemDelegate::sizeHint(option, index).expandedTo({width + slack, height});
    }

    QString longestText;
};

CheckListDialog::CheckListDialog(CheckListModel *model, QWidget *parent)
    : QDialog(parent, kDialogFlags),
      ui(std::make_unique<Ui_FrmListDifferentTags>()),
      m_model(model),
      m_proxy(new ProxyModel4CheckList(model, this)),
      m_delegate(new RowDelegate(this))
{
    model->setParent(this);
    ui->setupUi(this);
    const QSize wanted(kWidthInDigits * fontMetrics().horizontalAdvance('0'), height());
    resize(wanted.boundedTo(screen()->availableSize()));
    ui->lV_dif->setItemDelegate(m_delegate);
    ui->lV_dif->setModel(m_proxy);
    connect(model, &CheckListModel::modelReset, this, &CheckListDialog::showNewRows);
    connect(model, &CheckListModel::signChecked, this, &CheckListDialog::slot_onChecked);
}

CheckListDialog::~CheckListDialog() = default;

void CheckListDialog::setTexts(const QString &title, const QString &heading)
{
    setWindowTitle(title);
    ui->label->setText(heading);
}

void CheckListDialog::ClearModel()
{
    m_model->clear();
}

void CheckListDialog::showNewRows()
{
    QString longest;
    for (int row = 0, count = m_model->rowCount(); row < count; ++row) {
        if (m_model->text(row).size() > longest.size())
            longest = m_model->text(row);
    }
    m_delegate->longestText = longest;
    m_proxy->sort(0);
    ui->lV_dif->scrollToTop();
    slot_onChecked();
}

void CheckListDialog::slot_onChecked()
{
    ui->lE_All->setText(QString::number(m_model->CountChecked()));
}
