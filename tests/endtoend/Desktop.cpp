/*
 * Runs zex-host on a private X server and works it with a pointer moved by xdotool. start() comes
 * first and launches the server, the window manager and the host in that order, each with the
 * environment gathered so far. After that, a step asks the host over its standard input where a
 * thing is and moves the pointer there, repeating this through until() before it presses a button.
 * Each question gets one line as its answer, which is read before the next is sent.
 */
#include "Desktop.h"

#include <QDeadlineTimer>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>

namespace {

constexpr int kPatienceMs = 120'000;

QString readAnswer(QProcess &process)
{
    // waitForReadyRead() can return with only part of a line, hence the loop. After a timeout or
    // the end of the process the result may be empty.
    while (!process.canReadLine() && process.waitForReadyRead(kPatienceMs)) {
    }
    return QString::fromUtf8(process.readLine()).trimmed();
}

} // namespace

Desktop::Process::~Process()
{
    // Desktop's members are destroyed in reverse order, so the host is asked to end before the
    // window manager and the X server it needs.
    terminate();
    waitForFinished();
}

void Desktop::Process::setupChildProcess()
{
    prctl(PR_SET_PDEATHSIG, SIGTERM);
}

bool Desktop::start(const QString &workingFolder)
{
    // Nothing of the developer's own desktop may take part.
    for (const QString &name : m_environment.keys()) {
        if (name.startsWith("QT_") || name.startsWith("XDG_") || name == "SESSION_MANAGER")
            m_environment.remove(name);
    }
    m_environment.insert("HOME", m_home.path());
    m_environment.insert("XDG_RUNTIME_DIR", m_home.path());
    m_environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    launch(m_server, "Xvfb",
           {"-displayfd", "1", "-screen", "0", "1920x1200x24", "-nolisten", "tcp", "-noreset"});
    // The server picks a free display by itself and writes its number: 99 gives the DISPLAY ":99".
    const QString display = readAnswer(m_server);
    if (display.isEmpty())
        return false;
    m_environment.insert("DISPLAY", ':' + display);
    const QString ready = m_home.filePath("ready");
    launch(m_manager, "openbox", {"--sm-disable", "--startup", "touch '" + ready + '\''});
    if (!QTest::qWaitFor([&] { return QFile::exists(ready); }, kPatienceMs))
        return false;

    m_environment.insert("QT_QPA_PLATFORM", "xcb");
    m_environment.insert("QT_XCB_GL_INTEGRATION", "none");
    m_environment.insert("QT_PLUGIN_PATH", ZEX_PROBE_PATH);
    m_environment.insert("QT_QPA_GENERIC_PLUGINS", "zexprobe");
    launch(m_host, ZEX_HOST_PROGRAM, {workingFolder});
    return m_host.waitForStarted(kPatienceMs);
}

bool Desktop::click(const QStringList &thing, Button button)
{
    if (!until([&] { return approach(thing); }))
        return false;
    xdotool({"click", QString::number(button)});
    return true;
}

bool Desktop::dragRow(const QStringList &from, const QStringList &to)
{
    if (!until([&] { return approach(from); }))
        return false;
    xdotool({"mousedown", "1"});
    const bool arrived = until([&] {
        // It takes several moves to begin a drag, and those may have ended on the row.
        if (approach(to))
            xdotool({"mousemove_relative", "5", "0"});
        return ask({"drag"}).contains(to.last());
    });
    // Released also after a failure, so that the button does not stay down for the next step.
    xdotool({"mouseup", "1"});
    return arrived;
}

bool Desktop::waitFor(const QStringList &thing)
{
    return until([&] { return !ask(thing).isEmpty(); });
}

bool Desktop::confirm(const QString &text)
{
    if (!waitFor({"box"}))
        return false;
    if (const QString shown = ask({"box"}); shown != text) {
        qWarning("Another box is open: %s", qUtf8Printable(shown));
        return false;
    }
    return click({"button"}) && until([&] { return ask({"box"}) != text; });
}

bool Desktop::hostEndsWell()
{
    // The result is not used, because it is also false for a host that had ended already; the
    // state tells the two apart.
    m_host.waitForFinished(kPatienceMs);
    return m_host.state() == QProcess::NotRunning && m_host.exitStatus() == QProcess::NormalExit
           && m_host.exitCode() == 0;
}

void Desktop::launch(QProcess &process, const QString &program, const QStringList &arguments)
{
    process.setProcessEnvironment(m_environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
}

void Desktop::xdotool(const QStringList &arguments)
{
    Process process;
    launch(process, "xdotool", arguments);
    if (!process.waitForFinished(kPatienceMs) || process.exitCode() != 0)
        qFatal("xdotool %s failed", qUtf8Printable(arguments.join(' ')));
}

bool Desktop::until(const std::function<bool()> &condition)
{
    bool holds = false;
    const auto isSettled = [&] {
        // qWaitFor() may ask again after a success, and a condition can move the pointer, so a
        // success is remembered. A host that has ended stops the wait early but does not count as
        // one.
        holds = holds || condition();
        return holds || m_host.state() == QProcess::NotRunning;
    };
    return QTest::qWaitFor(isSettled, kPatienceMs) && holds;
}

QString Desktop::ask(const QStringList &question)
{
    m_host.write(question.join('\t').toUtf8() + '\n');
    return readAnswer(m_host);
}

bool Desktop::approach(const QStringList &thing)
{
    // Either "x y", "here" or empty. The x alternates by one pixel so that every call moves the
    // pointer: "100 50" leads to 101 first and to 100 the next time, both within the 2 pixels that
    // the probe accepts.
    const QStringList place = ask(thing).split(' ');
    // A pointer that stands still tells a window that has opened under it nothing.
    if (place.size() == 2)
        xdotool({"mousemove", QString::number(place[0].toInt() + ++m_moves % 2), place[1]});
    return place.first() == "here";
}
