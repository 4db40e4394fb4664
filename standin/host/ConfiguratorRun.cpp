/*
 * Runs one session of the plug-in's dialog in a working folder. It loads the configuration,
 * settles the database path, opens the log, loads the library, enters the folder, opens the dialog
 * and saves. Each step returns its fault as text, and an empty string means success. Relative
 * paths are resolved before the current directory changes.
 */
#include "standin/host/ConfiguratorRun.h"

#include "host/PluginExports.h"
#include "standin/host/Demo.h"
#include "standin/host/DialogPhotographer.h"
#include "standin/host/Host.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include <dlfcn.h>
#include <optional>

namespace standin {
namespace {

constexpr char kDatabaseVariable[] = "ZEX_STANDIN_DB";
constexpr char kLogFile[] = "KyxConfig.log";
constexpr char kPluginBesideProgram[] = "/../lib/libCfgZex.so.2";

// Lets a unique_ptr unload the library on every way out. The deleter is not called for null, so a
// failed dlopen() never reaches dlclose().
struct LibraryCloser
{
    void operator()(void *library) const { dlclose(library); }
};
using Library = std::unique_ptr<void, LibraryCloser>;

QString absolute(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

// A path already in the environment wins and is not checked for existence; otherwise the folder's
// own database must be there.
QString chooseDatabase(const QDir &folder)
{
    QString path = qEnvironmentVariable(kDatabaseVariable);
    if (path.isEmpty()) {
        path = folder.filePath(kDatabaseFile);
        if (!QFile::exists(path))
            return path + ": the server's database is missing";
    }
    // Made absolute because the current directory changes later, which would give a relative path
    // another meaning.
    qputenv(kDatabaseVariable, QFile::encodeName(absolute(path)));
    return {};
}

void writeLine(QFile &log, const LogLine &line)
{
    const QString time = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    log.write(QString("%1 %2: %3\n").arg(time, line.place, line.text).toUtf8());
}

} // namespace

QString runConfigurator(const RunOptions &options)
{
    const QDir folder(absolute(options.folder));
    const QString configurationPath = folder.filePath(kConfigurationFile);
    // Declared before the host, whose log sink refers to it, so that the log is destroyed after
    // the host.
    QFile log(folder.filePath(kLogFile));
    Host host;
    QString fault;
    if (!host.load(configurationPath, &fault))
        return fault;
    if (fault = chooseDatabase(folder); !fault.isEmpty())
        return fault;

    // Unbuffered, so that the last lines before a crash are there.
    if (!log.open(QIODevice::Append | QIODevice::Unbuffered))
        return log.fileName() + ": " + log.errorString();
    host.setLogSink([&log](const LogLine &line) { writeLine(log, line); });

    const QString pluginPath = options.plugin.isEmpty()
                                   ? QCoreApplication::applicationDirPath() + kPluginBesideProgram
                                   : absolute(options.plugin);
    // RTLD_NOW resolves all functions at once, so a missing one is reported here and not in the
    // middle of the dialog. Being declared after the host, the library is unloaded before the host
    // is destroyed.
    const Library plugin(dlopen(QFile::encodeName(pluginPath).constData(), RTLD_NOW));
    if (!plugin)
        return "cannot load the plug-in: " + QFile::decodeName(dlerror());
    const auto get = reinterpret_cast<decltype(&CfgFormGet)>(dlsym(plugin.get(), "CfgFormGet"));
    const auto put = reinterpret_cast<decltype(&CfgFormPut)>(dlsym(plugin.get(), "CfgFormPut"));
    if (!get || !put)
        return pluginPath + " does not export CfgFormGet and CfgFormPut";

    std::optional<DialogPhotographer> photographer;
    if (!options.screenshot.isEmpty())
        photographer.emplace(absolute(options.screenshot));
    // The plug-in keeps its settings below the current directory.
    if (!QDir::setCurrent(folder.path()))
        return folder.path() + ": cannot enter the folder";

    // The plug-in insists on a unit but never looks into it, so any object will do.
    cfgObject unit = host.units().value(0, host.direction());
    if (options.beforeOpening)
        options.beforeOpening(host);
    const bool opened = get(host.table(), host.line(), unit, nullptr) != nullptr;
    // Called even when CfgFormGet gave null.
    put();

    // Saving comes before the check of `opened`, so changes made by beforeOpening or the plug-in
    // are kept even if no dialog appeared.
    if (!host.save(configurationPath, &fault))
        return fault;
    if (!opened)
        return "the configurator did not open; see " + log.fileName();
    if (photographer && !photographer->saved())
        return options.screenshot + ": the picture was not saved";
    return {};
}

} // namespace standin
