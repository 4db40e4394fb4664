/*
 * Loads the built plug-in with dlopen and calls its form functions by name, with a demo as the
 * data. The constructor writes the demo, loads it into the host and sets the environment before
 * the library comes in. During get, a Visitor watches the application for the form, lets the test
 * act on it and closes it, so that the call can return.
 */
#include "support/LoadedPlugin.h"

#include "standin/host/Demo.h"

#include <QApplication>
#include <QDir>

#include <dlfcn.h>

namespace {

class Visitor : public QObject
{
public:
    explicit Visitor(LoadedPlugin::Visit visit) : m_visit(std::move(visit))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Skips show events from the window system, such as a restored window. The form is known
        // by its class name, as its type lives in the library.
        if (event->type() != QEvent::Show || event->spontaneous()
            || !watched->inherits("FormCfgZex"))
            return false;
        const auto visitAndClose = [this, form = static_cast<QDialog *>(watched)] {
            if (m_visit)
                m_visit(form);
            form->close();
        };
        // Queued, because the form's own loop is not running yet during its show event. If the
        // Visitor goes first, the call is dropped.
        QMetaObject::invokeMethod(this, visitAndClose, Qt::QueuedConnection);
        return false;
    }

private:
    LoadedPlugin::Visit m_visit;
};

} // namespace

LoadedPlugin::LoadedPlugin(const QString &folder)
{
    const QDir dir(folder);
    const QString database = dir.filePath(standin::kDatabaseFile);
    // The order matters: makeDemo writes the files that the next two calls read.
    if (!standin::makeDemo(folder) || !host->load(dir.filePath(standin::kConfigurationFile))
        || !db.open(database) || !QDir::setCurrent(folder))
        qFatal("Cannot set the demo up in %s", qUtf8Printable(folder));
    qputenv("ZEX_STANDIN_DB", QFile::encodeName(database));
    load();
}

void LoadedPlugin::load()
{
    m_library = dlopen(ZEX_PLUGIN, RTLD_NOW);
    if (!m_library)
        qFatal("%s", dlerror());
}

void LoadedPlugin::unload()
{
    dlclose(std::exchange(m_library, nullptr));
}

bool LoadedPlugin::isMapped()
{
    // dlclose only gives up one reference and may leave the library in memory, so the process's
    // own map is asked.
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libCfgZex.so");
}

void *LoadedPlugin::symbol(const char *name) const
{
    return dlsym(m_library, name);
}

QDialog *LoadedPlugin::get(const Visit &visit, cfgObject tag)
{
    const Visitor visitor(visit);
    // The header gives the function's type without linking to it; the address comes from dlsym.
    const auto call = reinterpret_cast<decltype(&CfgFormGet)>(symbol("CfgFormGet"));
    return static_cast<QDialog *>(call(host->table(), host->line(), host->units().first(), tag));
}

void LoadedPlugin::put()
{
    reinterpret_cast<decltype(&CfgFormPut)>(symbol("CfgFormPut"))();
}
