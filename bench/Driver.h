#pragma once

#include "bench/Measuring.h"
#include "standin/host/Host.h"

#include <QAction>
#include <QDialog>
#include <QPointer>
#include <QTreeView>

#include <deque>

namespace bench {

template <class Widget>
Widget *child(const QWidget *parent, const QString &name)
{
    auto *found = parent->findChild<Widget *>(name);
    require(found, "there is no widget " + name);
    return found;
}

/// Works the plug-in's window as a user does, through its widgets and actions alone. It answers
/// every question with Yes; any other box that nobody expects is a failure.
class Driver : public QObject
{
public:
    using Reaction = std::function<void(QDialog *)>;

    /// Opens the dialog exactly as zex-host does, does the work after its first paint, and closes.
    static void run(const QString &folder, const std::function<void(Driver &)> &work);

    /// From CfgFormGet to the end of the first paint.
    double openingTime() const { return m_openingTime; }
    /// The milliseconds that an operation takes, with the layout and painting that it causes.
    static double timed(const std::function<void()> &operation);

    standin::Host &host() const { return *m_host; }
    QDialog *form() const { return m_form; }
    QTreeView *units() const { return child<QTreeView>(m_form, "tV_units"); }
    QTreeView *tags() const { return child<QTreeView>(m_form, "tV_tags"); }
    QTreeView *rtus() const { return child<QTreeView>(m_form, "tV_RTU"); }
    QTreeView *analogs() const { return child<QTreeView>(m_form, "tV_analog"); }

    static void select(QTreeView *view, const QModelIndex &row);
    /// Selects the first row that contains the text.
    static void select(QTreeView *view, const QString &text);
    /// The enabled action whose text begins so: of the window, or of the view's context menu over
    /// its current row.
    QAction *action(const QString &text) const;
    static QAction *menuAction(QTreeView *view, const QString &text);
    /// What to do with the next dialog, once it is painted. It has to close it.
    void onNextDialog(Reaction reaction) { m_reactions.push_back(std::move(reaction)); }
    /// One tick of the timer that fetches notifications.
    void tick() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void answer(QDialog *dialog);

    standin::Host *m_host = nullptr;
    QDialog *m_form = nullptr;
    QElapsedTimer m_clock;
    double m_openingTime = 0;
    std::deque<Reaction> m_reactions;
    /// The modal dialog that has been shown but not painted yet.
    QPointer<QDialog> m_appearing;
};

} // namespace bench
