#pragma once

#include <QProcess>
#include <QTemporaryDir>

/// An X server of its own with a window manager and zex-host on it, and a mouse to work it with.
/// Things on the screen are named by the questions of Probe.cpp. Every step waits for its
/// condition, and is false only when that has not come true in a generous time.
class Desktop
{
public:
    enum Button { Left = 1, Right = 3 };

    bool start(const QString &workingFolder);

    bool click(const QStringList &thing, Button button = Left);
    bool dragRow(const QStringList &from, const QStringList &to);
    bool waitFor(const QStringList &thing);
    /// Waits for a box with this text and presses its default button.
    bool confirm(const QString &text);
    bool hostEndsWell();

private:
    /// Ends with its owner, also when that crashes.
    class Process : public QProcess
    {
    public:
        ~Process() override;

    protected:
        void setupChildProcess() override;
    };

    void launch(QProcess &process, const QString &program, const QStringList &arguments);
    void xdotool(const QStringList &arguments);
    bool until(const std::function<bool()> &condition);
    QString ask(const QStringList &question);
    /// True when the pointer is on the thing already; otherwise it is sent there.
    bool approach(const QStringList &thing);

    QTemporaryDir m_home;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    Process m_server, m_manager, m_host;
    int m_moves = 0;
};
