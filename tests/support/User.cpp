/*
 * Answers modal dialogs in place of a person, so that tests do not hang in them. An event filter
 * on the whole application notes the text of each dialog shown and takes the next planned
 * reaction, or agrees if none is left.
 */
#include "support/User.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace {

bool click(QDialog *dialog, QMessageBox::StandardButton which)
{
    auto *box = qobject_cast<QMessageBox *>(dialog);
    // A box without the wanted button gets its first one clicked, so it closes in any case. For
    // other dialogs the result is false and the caller accepts or rejects.
    if (box)
        (box->button(which) ? box->button(which) : box->buttons().first())->click();
    return box;
}

} // namespace

User::User()
{
    qApp->installEventFilter(this);
}

void User::nextAfter(std::function<void()> meanwhile)
{
    // The given action runs while the dialog is still open, just before it is accepted.
    next([meanwhile = std::move(meanwhile)](QDialog *dialog) {
        meanwhile();
        agree(dialog);
    });
}

void User::agree(QDialog *dialog)
{
    if (!click(dialog, QMessageBox::Yes))
        dialog->accept();
}

void User::decline(QDialog *dialog)
{
    if (!click(dialog, QMessageBox::No))
        dialog->reject();
}

bool User::eventFilter(QObject *watched, QEvent *event)
{
    auto *dialog = event->type() == QEvent::Show ? qobject_cast<QDialog *>(watched) : nullptr;
    // The plug-in's main form is left alone, as it is no question to answer.
    if (!dialog || event->spontaneous() || !dialog->isModal() || dialog->inherits("FormCfgZex"))
        return false;

    const auto *box = qobject_cast<QMessageBox *>(dialog);
    m_seen.append(box ? box->text() : dialog->windowTitle());
    Reaction reaction = agree;
    if (!m_reactions.empty()) {
        // A reaction serves one dialog, in the order planned.
        reaction = std::move(m_reactions.front());
        m_reactions.pop_front();
    }
    const auto react = [=, meanwhile = m_meanwhile] {
        meanwhile();
        reaction(dialog);
    };
    // Queued, so that the answer comes once the dialog's loop runs. With the dialog as context,
    // the call is dropped if the dialog is destroyed first.
    QMetaObject::invokeMethod(dialog, react, Qt::QueuedConnection);
    return false;
}
