/*
 * Reads the command line and then either writes a demo configuration or opens the configurator on
 * the working folder. Every step reports by a fault text that is empty on success; main() skips
 * the work once there is one, prints it and derives the exit code from it. The QCoreApplication of
 * readCommandLine() must be gone before openDialog() builds the QApplication, because a process
 * can have only one application object at a time.
 */
#include "standin/host/ConfiguratorRun.h"
#include "standin/host/Demo.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>

namespace {

constexpr char kDescription[] = R"(
A stand-in for the configuration program of the I/O server. It opens the configurator
plug-in on the working folder DIR, and saves the configuration when the dialog closes.

  DIR/config.json    the configuration: line, units, folders and tags
  DIR/server.db      the server's database, unless ZEX_STANDIN_DB names another
  DIR/KyxConfig.log  the plug-in's log
  DIR/INI/           the plug-in's settings)";

struct Command
{
    standin::RunOptions run;
    bool makeDemo = false;
    int signalCount = 0; ///< 0: the small substation
    QString fault;
};

/// Exits by itself on --help and on an unknown option.
Command readCommandLine(int argc, char **argv)
{
    const QCoreApplication application(argc, argv); // unlike QApplication, it needs no display
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption makeDemo(
        "make-demo", "Write a demo configuration and database into DIR, and exit.");
    const QCommandLineOption signalCount(
        "signals", "With --make-demo: N signals, 500 to an RTU, and as many linked tags.", "N");
    const QCommandLineOption plugin(
        "plugin", "Load FILE instead of ../lib/libCfgZex.so.2 beside this program.", "FILE");
    const QCommandLineOption screenshot(
        "screenshot", "Save a picture of the dialog and close it. Needs no display.", "FILE");
    QCommandLineParser parser;
    parser.setApplicationDescription(kDescription);
    parser.addOptions({help, makeDemo, signalCount, plugin, screenshot});
    parser.addPositionalArgument("DIR", "The working folder.");
    parser.process(application);
    // showHelp() prints the text and ends the process, so --help works without a DIR.
    if (parser.isSet(help))
        parser.showHelp();

    Command command;
    command.run = {parser.positionalArguments().value(0), parser.value(plugin),
                   parser.value(screenshot)};
    command.makeDemo = parser.isSet(makeDemo);
    // toInt() gives 0 for a text that is no number, so "--signals abc" fails below just as
    // "--signals 0" does. Without the option, 0 selects the small demo.
    command.signalCount = parser.value(signalCount).toInt();
    if (parser.positionalArguments().size() != 1 || command.run.folder.isEmpty())
        command.fault = "name one working folder; see --help";
    else if (parser.isSet(signalCount) && (!command.makeDemo || command.signalCount <= 0))
        command.fault = "--signals goes with --make-demo and takes a positive number";
    return command;
}

QString makeDemo(const Command &command)
{
    QString fault;
    if (command.signalCount > 0)
        standin::makePlant(command.run.folder, {command.signalCount}, &fault);
    else
        standin::makeDemo(command.run.folder, &fault);
    return fault;
}

QString openDialog(const standin::RunOptions &options, int argc, char **argv)
{
    // Checked before the QApplication is built, since that ends the process when it can reach no
    // display. A platform already set in the environment is left alone.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (options.screenshot.isEmpty())
            return "there is no display; --screenshot works without one";
        // QApplication reads the variable while it is constructed, so it must be set before.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QApplication application(argc, argv);
    // Lives until the dialog has closed, as the application uses an installed translator without
    // owning it. When the file cannot be loaded, Qt's own texts stay untranslated.
    QTranslator russian;
    if (russian.load("qtbase_ru", QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&russian);
    return standin::runConfigurator(options);
}

} // namespace

int main(int argc, char **argv)
{
    const Command command = readCommandLine(argc, argv);
    QString fault = command.fault;
    // Qt is shown no options: it would take --plugin for its own.
    if (fault.isEmpty())
        fault = command.makeDemo ? makeDemo(command) : openDialog(command.run, 1, argv);
    if (fault.isEmpty())
        return EXIT_SUCCESS;
    std::fprintf(stderr, "zex-host: %s\n", qUtf8Printable(fault));
    return EXIT_FAILURE;
}
