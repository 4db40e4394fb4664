#pragma once

#include <QDialog>

#include <memory>

class CheckListModel;
class ProxyModel4CheckList;
class Ui_FrmListDifferentTags;

/// A sorted list in which the user unticks what a synchronisation must leave alone.
class CheckListDialog : public QDialog
{
    Q_OBJECT

public:
    ~CheckListDialog() override;

    void setTexts(const QString &title, const QString &heading);
    /// Forgets the records; to be called before they are freed.
    void ClearModel();

protected:
    /// Takes ownership of the model.
    CheckListDialog(CheckListModel *model, QWidget *parent);

    CheckListModel *model() const { return m_model; }

private:
    class RowDelegate;

    void showNewRows();
    void slot_onChecked();

    std::unique_ptr<Ui_FrmListDifferentTags> ui;
    CheckListModel *m_model;
    ProxyModel4CheckList *m_proxy;
    RowDelegate *m_delegate;
};
