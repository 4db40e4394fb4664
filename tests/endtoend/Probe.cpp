// The eyes of the test inside zex-host: a generic Qt plug-in that answers each line of the standard
// input with one line. Apart from scrolling a row into view it changes nothing.
//
//   row VIEW TEXT | tab TEXT | action TEXT | button
//       "x y" of that thing on the screen, or "here" once the pointer is on it; empty while it is
//       not shown. A part of a text will do, and the button is the default one of the open box.
//   box     the text of the open message box
//   drag    the text of the row that a drag is over
//
// The words of a question are separated by tabs.

#include <QApplication>
#include <QDragMoveEvent>
#include <QGenericPlugin>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTabBar>
#include <QTreeView>
#include <QWindow>

#include <iostream>

namespace {

struct Spot
{
    QWidget *widget = nullptr;
    QRect rect = {};
};

template <class Widget>
QList<Widget *> shown()
{
    QList<Widget *> found;
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *match = qobject_cast<Widget *>(widget); match && match->isVisible())
            found.append(match);
    }
    return found;
}

Spot findRow(const QString &viewName, const QString &text)
{
    for (QTreeView *view : shown<QTreeView>()) {
        const QAbstractItemModel *model = view->model();
        if (view->objectName() != viewName)
            continue;
        for (const QModelIndex &row : model->match(model->index(0, 0), Qt::DisplayRole, text, 1,
                                                   Qt::MatchContains | Qt::MatchRecursive)) {
            view->scrollTo(row);
            return {view->viewport(), view->visualRect(row) & view->viewport()->rect()};
        }
    }
    return {};
}

Spot findTab(const QString &text)
{
    for (QTabBar *bar : shown<QTabBar>()) {
        for (int tab = 0; tab < bar->count(); ++tab) {
            if (bar->tabText(tab).contains(text))
                return {bar, bar->tabRect(tab)};
        }
    }
    return {};
}

template <class Menu>
Spot findAction(const QString &text)
{
    for (Menu *menu : shown<Menu>()) {
        for (QAction *action : menu->actions()) {
            if (action->isEnabled() && action->text().contains(text))
                return {menu, menu->actionGeometry(action)};
        }
    }
    return {};
}

class Probe : public QObject
{
public:
    Probe()
    {
        qApp->installEventFilter(this);
        auto *input = new QSocketNotifier(0, QSocketNotifier::Read, this);
        connect(input, &QSocketNotifier::activated, this, [this, input] {
            std::string line;
            input->setEnabled(bool(std::getline(std::cin, line)));
            std::cout << answer(QString::fromStdString(line).split('\t')).toStdString()
                      << std::endl;
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove && watched->isWindowType()) {
            m_pointerWindow = static_cast<QWindow *>(watched);
            m_pointer = static_cast<QMouseEvent *>(event)->pos();
        } else if (event->type() == QEvent::DragMove) {
            if (const auto *view = qobject_cast<QTreeView *>(watched->parent())) {
                const QPoint pos = static_cast<QDragMoveEvent *>(event)->pos();
                m_dragRow = view->indexAt(pos).data().toString();
            }
        } else if (event->type() == QEvent::Drop) {
            m_dragRow.clear();
        }
        return false;
    }

private:
    QString answer(const QStringList &words) const
    {
        const QString &question = words.first();
        const auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (question == "row")
            return locate(findRow(words.value(1), words.value(2)));
        if (question == "tab")
            return locate(findTab(words.value(1)));
        if (question == "action") {
            return locate(QApplication::activePopupWidget() ? findAction<QMenu>(words.value(1))
                                                            : findAction<QMenuBar>(words.value(1)));
        }
        if (question == "button" && box)
            return locate({box->defaultButton(), box->defaultButton()->rect()});
        if (question == "box" && box)
            return box->text().simplified();
        return question == "drag" ? m_dragRow : QString();
    }

    /// The window manager may still be moving the window, so "here" goes by what the window itself
    /// has been told about the pointer.
    QString locate(const Spot &spot) const
    {
        if (!spot.widget || spot.rect.isEmpty())
            return {};
        QWidget *window = spot.widget->window();
        const QPoint centre = spot.widget->mapTo(window, spot.rect.center());
        if (m_pointerWindow == window->windowHandle()
            && (m_pointer - centre).manhattanLength() <= 2)
            return "here";
        const QPoint onScreen = window->mapToGlobal(centre);
        return QString("%1 %2").arg(onScreen.x()).arg(onScreen.y());
    }

    QPointer<QWindow> m_pointerWindow;
    QPoint m_pointer;
    QString m_dragRow;
};

} // namespace

class ProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "Probe.json")

public:
    QObject *create(const QString &, const QString &) override { return new Probe; }
};

#include "Probe.moc"
