/*
 * Drives the plug-in's window from inside its own event loop. An event filter on the application
 * notices each modal dialog and, after its first paint, queues an answer: Yes for a message box,
 * or else the next reaction in line. The main window is itself such a dialog, so a trial's whole
 * work runs as the first reaction, and dialogs that it opens are answered in nested loops.
 * Reactions must be queued before the action that opens their dialog, in the order of appearance.
 */
#include "bench/Driver.h"

#include "standin/host/ConfiguratorRun.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>

namespace bench {
namespace {

/// A change starts a delayed layout, which asks for a paint.
void settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
}

QAction *enabledAction(const QList<QAction *> &actions, const QString &text)
{
    const auto found = std::find_if(actions.begin(), actions.end(), [&](const QAction *action) {
        return action->isEnabled() && action->text().startsWith(text);
    });
    require(found != actions.end(), "there is no enabled action " + text);
    return *found;
}

} // namespace

void Driver::run(const QString &folder, const std::function<void(Driver &)> &work)
{
    Driver driver;
    // This first reaction is for the main window. The opening time is taken before anything else,
    // and rejecting the form at the end lets runConfigurator() return.
    driver.onNextDialog([&](QDialog *form) {
        driver.m_openingTime = millisecondsOf(driver.m_clock);
        driver.m_form = form;
        work(driver);
        // The reaction for the form has already left the queue, so whatever remains belongs to a
        // dialog that never came.
        require(driver.m_reactions.empty(), "an expected dialog did not open");
        form->reject();
    });
    qApp->installEventFilter(&driver);

    const QString fault = standin::runConfigurator({folder, {}, {}, [&](standin::Host &host) {
                                                        // The reaction above needs both the host and the
                                                        // running clock, so this has to be called before the
                                                        // form appears.
                                                        driver.m_host = &host;
                                                        driver.m_clock.start();
                                                    }});
    require(fault.isEmpty(), fault);
}

double Driver::timed(const std::function<void()> &operation)
{
    // Events left over from earlier steps are handled before the clock starts, so that they are
    // not charged to this operation. The second call brings its own layout and painting into the
    // time.
    settle();
    QElapsedTimer clock;
    clock.start();
    operation();
    settle();
    return millisecondsOf(clock);
}

void Driver::select(QTreeView *view, const QModelIndex &row)
{
    require(row.isValid(), view->objectName() + " lacks a row");
    view->setFocus();
    view->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
    view->scrollTo(row);
}

void Driver::select(QTreeView *view, const QString &text)
{
    const QAbstractItemModel *model = view->model();
    const Qt::MatchFlags how = Qt::MatchContains | Qt::MatchRecursive;
    // The search asks for one hit. With none, value(0) gives an invalid index, which the other
    // select() reports as a missing row.
    select(view, model->match(model->index(0, 0), Qt::DisplayRole, text, 1, how).value(0));
}

QAction *Driver::action(const QString &text) const
{
    QList<QAction *> actions;
    // An action that belongs to several widgets is listed several times, which does no harm, as
    // the first enabled match is taken.
    for (const QWidget *widget : m_form->findChildren<QWidget *>())
        actions += widget->actions();
    return enabledAction(actions, text);
}

QAction *Driver::menuAction(QTreeView *view, const QString &text)
{
    view->setFocus();
    view->scrollTo(view->currentIndex());
    // The signal is emitted directly at the middle of the current row. Its handler must return
    // with the menu still open, or no active popup is found.
    emit view->customContextMenuRequested(view->visualRect(view->currentIndex()).center());
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    require(menu, view->objectName() + " opens no menu");
    menu->close();
    return enabledAction(menu->actions(), text);
}

void Driver::tick() const
{
    // The event is sent directly, so the window handles it before this returns and no waiting for
    // the interval gets into a time. Exactly one timer must be running, or it would be unclear
    // which one to fire.
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(m_form);
    requireCount(timers.size(), 1, "timers of the window");
    QTimerEvent event(timers.first().timerId);
    QApplication::sendEvent(m_form, &event);
}

bool Driver::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        // Showing only marks the dialog. The first paint clears the mark, so later paints of the
        // same dialog do not queue a second answer.
        if (auto *dialog = qobject_cast<QDialog *>(watched); dialog && dialog->isModal())
            m_appearing = dialog;
    } else if (event->type() == QEvent::Paint && watched == m_appearing) {
        // Queued, so that its children have been painted too.
        QDialog *dialog = std::exchange(m_appearing, nullptr);
        QMetaObject::invokeMethod(
            this, [this, dialog] { answer(dialog); }, Qt::QueuedConnection);
    }
    return false;
}

void Driver::answer(QDialog *dialog)
{
    if (const auto *box = qobject_cast<QMessageBox *>(dialog)) {
        require(box->button(QMessageBox::Yes), "the plug-in says: " + box->text());
        box->button(QMessageBox::Yes)->click();
        return;
    }
    require(!m_reactions.empty(), "an unexpected dialog: " + dialog->windowTitle());
    // The reaction is taken out of the queue before it runs, because it may queue others and open
    // dialogs that are answered before it returns.
    const Reaction reaction = std::move(m_reactions.front());
    m_reactions.pop_front();
    reaction(dialog);
}

} // namespace bench
