// Each way of ending runs in a process of its own, which is this program started with "--end".

#include "standin/host/Demo.h"
#include "support/LoadedPlugin.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace {

// qFatal() aborts the process, so a condition that fails in the child reaches endsCleanly() as an
// abnormal end, with the reason on standard error.
void require(bool holds, const char *what)
{
    if (!holds)
        qFatal("Not so: %s", what);
}

/// Opens the dialogs that outlive their use, and leaves a listing and a property editor open.
void useTheDialogs(QDialog *form)
{
    User user;
    auto *units = form->findChild<QTreeView *>("tV_units");
    // Goes down the first branch to its first leaf, so that the actions below are triggered with a
    // unit selected that has no children.
    QModelIndex unit = units->model()->index(0, 0);
    while (units->model()->hasChildren(unit))
        unit = units->model()->index(0, 0, unit);
    units->setCurrentIndex(unit);

    // A set, because several widgets can share one action, which would then be triggered once for
    // each of them. It is filled before the first action runs, so actions of dialogs opened later
    // are not in it.
    QSet<QAction *> actions;
    for (const QWidget *widget : form->findChildren<QWidget *>()) {
        for (QAction *action : widget->actions())
            actions.insert(action);
    }
    for (const char *text : {"Изменить имя", "Добавить элемент", "Синхронизировать", "Заполнить",
                             "О программе", "Вывести список"}) {
        // A dialog opened for the previous text may have taken the focus, so the tree gets it back
        // each time.
        units->setFocus();
        for (QAction *action : qAsConst(actions)) {
            if (action->text().startsWith(text))
                action->trigger();
        }
    }
    for (const char *dialog : {"SetNciTag", "SelectTags", "SynchronTags", "SynchronKeyLinks",
                               "ListDifferentTags", "ListDifferentNoLinkTags", "FrmInfo"}) {
        // topLevelWidgets() also lists hidden windows, so a dialog that has been closed but not
        // deleted still counts. inherits() goes by class name, which spares this program the
        // plugin's own headers.
        const QWidgetList windows = QApplication::topLevelWidgets();
        require(std::any_of(windows.begin(), windows.end(),
                            [dialog](const QWidget *window) { return window->inherits(dialog); }),
                dialog);
    }

    auto *properties = form->findChild<QTreeView *>("tV_propTag");
    QModelIndex row = properties->model()->index(0, 0);
    // Walks down the visible rows until the second column can be edited. Below the last row
    // indexBelow() gives an invalid index, which ends the loop and fails the check that follows.
    while (row.isValid() && !(row.siblingAtColumn(1).flags() & Qt::ItemIsEditable))
        row = properties->indexBelow(row);
    require(row.isValid(), "a property can be edited");
    properties->edit(row.siblingAtColumn(1));
    form->grab();
}

void goOnWithoutThePlugin(LoadedPlugin &plugin)
{
    plugin.unload();
    require(!LoadedPlugin::isMapped(), "the library is unmapped");
    require(QApplication::allWidgets().size() <= 2, "only the desktop's widgets are left");

    // Whatever Qt has kept of the library would be called or read by one of these.
    for (int type = QMetaType::User; QMetaType::isRegistered(type); ++type)
        QMetaType::destroy(type, QMetaType::create(type));
    require(!QFile::exists(":/Link"), "the icons are gone");
    QMessageBox box(QMessageBox::Information, "Host", "Still here");
    box.show();
    require(QTest::qWaitForWindowExposed(&box, 120'000), "the host paints");
    box.grab();
    // processEvents() alone may leave deferred deletions waiting, so they are sent explicitly
    // while the library is already unmapped.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

int runToTheEnd(char **argv)
{
    const QByteArray ending = argv[2];
    const bool withPut = argv[3] == QByteArray("put");
    // Qt is shown only the program name, as the remaining arguments are for this function: the
    // ending, "put" or "no put", and the folder for the plugin.
    int argc = 1;
    const QApplication application(argc, argv);
    LoadedPlugin plugin(argv[4]);
    const auto work = [&] {
        const auto visit = [&](QDialog *form) {
            useTheDialogs(form);
            // std::exit() does not unwind the stack, so here the process ends while the form is
            // open and get() has not returned, with application and plugin never destroyed.
            if (ending == "exit from the dialog")
                std::exit(EXIT_SUCCESS);
        };
        require(plugin.get(visit), "the form opens");
        if (withPut)
            plugin.put();
    };

    work();
    // This ending goes through the whole cycle twice: use, unload, load again into the same host,
    // use again. The second unloading comes after the host is gone.
    if (ending == "dlclose") {
        goOnWithoutThePlugin(plugin);
        require(plugin.host->load(standin::kConfigurationFile), "the differences are back");
        plugin.load();
        work();
    }
    // From here on, a call to the host aborts.
    plugin.host.reset();
    if (ending == "dlclose")
        goOnWithoutThePlugin(plugin);
    // Unlike the return below, which destroys plugin and then application, this skips the
    // destructors of both and runs only those of static objects.
    if (ending == "exit")
        std::exit(EXIT_SUCCESS);
    return EXIT_SUCCESS;
}

} // namespace

class UnloadingTest : public QObject
{
    Q_OBJECT

private slots:
    void endsCleanly_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Three endings with and without put() make six rows. The seventh has only "no put", since
        // its process is over before put() could be called.
        for (const char *ending : {"dlclose", "return", "exit"}) {
            for (const char *put : {"put", "no put"})
                QTest::addRow("%s, %s", ending, put) << QStringList{ending, put};
        }
        QTest::newRow("exit from the dialog") << QStringList{"exit from the dialog", "no put"};
    }

    void endsCleanly()
    {
        QFETCH(QStringList, arguments);
        const QTemporaryDir folder;
        QProcess host;
        host.start(QCoreApplication::applicationFilePath(), QStringList("--end")
                                                                << arguments << folder.path());
        // Waits without a time limit, and also gives false if the process could not be started.
        QVERIFY(host.waitForFinished(-1));
        const QByteArray errors = host.readAllStandardError();
        // Both parts are needed, as the exit code means nothing after a crash.
        const bool isClean = host.exitStatus() == QProcess::NormalExit && host.exitCode() == 0;
        if (!isClean)
            std::fputs(errors.constData(), stderr);
        QVERIFY(isClean);
    }
};

int main(int argc, char **argv)
{
    // The count covers the program name, "--end", the two arguments of the data row and the
    // folder, as endsCleanly() passes them.
    if (argc == 5 && argv[1] == QByteArray("--end"))
        return runToTheEnd(argv);
    const QCoreApplication application(argc, argv);
    UnloadingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_unloading.moc"
