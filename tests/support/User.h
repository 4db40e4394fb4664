#pragma once

#include <QDialog>
#include <QStringList>

#include <deque>
#include <functional>

/// Answers the modal boxes and dialogs that open while it lives, from inside their event loops.
/// Unless told otherwise it says Yes or Ok.
class User : public QObject
{
public:
    using Reaction = std::function<void(QDialog *)>;

    User();

    /// What to do with the next box or dialog that has no reaction yet. It has to close it.
    void next(Reaction reaction) { m_reactions.push_back(std::move(reaction)); }
    /// Runs `meanwhile` with the next one open, and then agrees.
    void nextAfter(std::function<void()> meanwhile);
    /// Runs with each one open, ahead of its reaction.
    void duringEach(std::function<void()> meanwhile) { m_meanwhile = std::move(meanwhile); }
    static void agree(QDialog *dialog);
    static void decline(QDialog *dialog);

    /// The texts of the boxes and the titles of the other dialogs since the last call.
    QStringList takeSeen() { return std::exchange(m_seen, {}); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::deque<Reaction> m_reactions;
    std::function<void()> m_meanwhile = [] {};
    QStringList m_seen;
};
