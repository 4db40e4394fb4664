/*
 * Loads the built plugin as a host does and tests its exported functions, above all when
 * CfgFormGet opens a session, loads data and keeps its form. Each test gets a fresh folder and a
 * freshly loaded plugin, and the plugin is unloaded afterwards. One helper sums up a call as a
 * short text, taken from the host's log and the identity of the form, while another notes what the
 * form holds as it is shown. Tests cause failures by changing the server's tables or the host's
 * connection settings between calls or while the form is shown.
 */
#include "support/LoadedPlugin.h"

#include <QDirIterator>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <array>
#include <optional>

namespace {

// A file that cannot be opened reads as empty.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Asks nm for bare names, one per line. The option chooses between the symbols that the plugin
// defines and those it needs from elsewhere.
QStringList dynamicSymbols(const char *which)
{
    QProcess nm;
    nm.start("nm", {"--dynamic", "--format=just-symbols", which, ZEX_PLUGIN});
    nm.waitForFinished(-1);
    return QString(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

class EntryTest : public QObject
{
    Q_OBJECT

    std::optional<QTemporaryDir> m_folder;
    std::optional<LoadedPlugin> m_plugin;
    // Becomes null when the form is destroyed. A new form that happens to get the old address is
    // therefore still told apart from it.
    QPointer<QDialog> m_form;
    // What the form showed during the last call
    QStringList m_labels;
    int m_rtuRows = 0;
    int m_unitRows = 0;

    /// One CfgFormGet: whether it opened a session and loaded, and which form it gave.
    QString call(cfgObject tag = nullptr)
    {
        // Without this, messages of an earlier call would count as this call's opening or loading.
        m_plugin->host->clearLog();
        QDialog *form = m_plugin->get([this](QDialog *shown) { look(shown); }, tag);
        const QStringList log = m_plugin->host->logTexts();
        QString outcome = log.contains("ZEXService_my.Open() выполнена") ? "opened, " : "";
        outcome += log.contains("Информация из БД получена!") ? "loaded, " : "";
        // Returns before m_form is replaced, so after a failed call the next one is still compared
        // with the last form that was given.
        if (!form)
            return outcome + "null";
        return outcome + (std::exchange(m_form, form) == form ? "same form" : "new form");
    }

    void look(const QDialog *form)
    {
        m_labels.clear();
        for (const QLabel *label : form->findChildren<QLabel *>())
            m_labels.append(label->text());
        m_rtuRows = form->findChild<QTreeView *>("tV_RTU")->model()->rowCount();
        m_unitRows = form->findChild<QTreeView *>("tV_units")->model()->rowCount();
    }

    void setLine(const char *property, const QVariant &value)
    {
        m_plugin->host->set(m_plugin->host->line(), property, value);
    }

private slots:
    // Replacing the folder deletes the one of the previous test.
    void init() { m_plugin.emplace(m_folder.emplace().path()); }

    void cleanup()
    {
        m_plugin->unload();
        m_plugin.reset();
        // Leaves the temporary folder, so that the current directory is not one that is about to
        // be deleted.
        QDir::setCurrent(QDir::rootPath());
    }

    void exportsItsInterfaceAndNothingElse()
    {
        // The list is exact: a helper that becomes visible by accident fails the test just as a
        // missing function does.
        QStringList defined = dynamicSymbols("--defined-only");
        defined.sort();
        QCOMPARE(defined, QStringList({"CfgFormGet", "CfgFormPut", "CfgVersion", "GetCfgDirect",
                                       "GetConfig", "_ZEX_LogDebug", "nameProtocol"}));
        // The client functions must be left for the host to supply, and nothing of the test's own
        // server may be built in. "N7standin" is how a mangled C++ name spells the seven-letter
        // namespace standin, and "N10zexcontrol" is formed likewise.
        QVERIFY(dynamicSymbols("--undefined-only").contains("ZEXCliOpen"));
        const QByteArray library = contents(ZEX_PLUGIN);
        for (const char *foreign : {"sqlite3", "ZEX_STANDIN_DB", "N7standin", "N10zexcontrol"})
            QVERIFY2(!library.contains(foreign), foreign);
    }

    void reportsItsVersion()
    {
        // Taking the type from the declaration keeps the call in step with the header.
        const auto version =
            reinterpret_cast<decltype(&CfgVersion)>(m_plugin->symbol("CfgVersion"));
        // The nines show which numbers were written. With just the second pointer given, {9, 9, 9,
        // 9} must become {9, 1, 9, 9}.
        std::array<std::uint64_t, 4> n{9, 9, 9, 9};
        const char *author = nullptr;
        version(nullptr, &n[1], nullptr, nullptr, nullptr);
        QCOMPARE(n, (std::array<std::uint64_t, 4>{9, 1, 9, 9}));
        version(&n[0], &n[1], &n[2], &n[3], &author);
        QCOMPARE(n, (std::array<std::uint64_t, 4>{2, 1, 0, 0}));
        QVERIFY(qstrlen(author) > 0);
    }

    void missingArgumentsGiveNull()
    {
        standin::Host &host = *m_plugin->host;
        const auto get = reinterpret_cast<decltype(&CfgFormGet)>(m_plugin->symbol("CfgFormGet"));
        QVERIFY(!get(nullptr, host.line(), host.direction(), nullptr));
        QVERIFY(!get(host.table(), nullptr, host.direction(), nullptr));
        QVERIFY(!get(host.table(), host.line(), nullptr, nullptr));
        m_plugin->put();
        QCOMPARE(host.logTexts(), QStringList());
    }

    void keepsTheFormForTheSameObjectsOnly()
    {
        standin::Host &host = *m_plugin->host;
        QCOMPARE(call(), "opened, loaded, new form");
        QVERIFY(m_labels.contains(" Error Load 0. FlFirst = 0"));

        // Between the calls the host is free to change its side.
        for (cfgObject unit : host.units().mid(1))
            host.remove(unit);
        QCOMPARE(call(), "same form");
        QCOMPARE(m_unitRows, 1);

        // Another tag makes another form. After CfgFormPut the form is gone, so even the same tag
        // starts anew.
        cfgObject tag = host.tags(host.direction()).first();
        QCOMPARE(call(tag), "opened, loaded, new form");
        m_plugin->put();
        QVERIFY(!m_form);
        QCOMPARE(call(tag), "opened, loaded, new form");
    }

    void aChangedConnectionReloads()
    {
        QCOMPARE(call(), "opened, loaded, new form");
        // The server has to know the new password before the host's settings name it. The changed
        // settings alone bring a new session and a new load, while the form stays.
        QVERIFY(m_plugin->db.addUser("admin", "пароль"));
        setLine("password", "пароль");
        QCOMPARE(call(), "opened, loaded, same form");
        QVERIFY(m_labels.contains(" Error Load 0"));

        QVERIFY(m_plugin->db.execute("UPDATE Server SET port = 5001"));
        setLine("srvport", 5001);
        QCOMPARE(call(), "opened, loaded, same form");
        QVERIFY(m_labels.contains(" IP=127.0.0.1 port=5001 "));
    }

    void aLostSessionIsReopened()
    {
        User user;
        // Uses the plugin directly and not call(), because the server has to fail while the form
        // is shown.
        m_form = m_plugin->get([this](QDialog *form) {
            m_plugin->db.execute("UPDATE Server SET up = 0");
            // One tick to meet the loss while polling, and one to report it.
            for (int tick = 0; tick < 2; ++tick) {
                QTimerEvent event(0);
                // Delivers the timer event at once, so the test need not wait for a real timer.
                QCoreApplication::sendEvent(form, &event);
            }
        });
        QCOMPARE(user.takeSeen(),
                 QStringList{"Связь с сервером нарушена Войдите в конфигуратор Zex заново."});
        QCOMPARE(call(), "null");
        QVERIFY(m_plugin->db.execute("UPDATE Server SET up = 1"));
        QCOMPARE(call(), "opened, loaded, same form");
        QVERIFY(m_labels.contains("Связь с сервером установлена"));
    }

    void aFailedLoadIsRepeated()
    {
        QCOMPARE(call(), "opened, loaded, new form");
        // With the folder table away, the session opens but the load fails. The new port is what
        // makes the plugin load again at all.
        QVERIFY(m_plugin->db.execute("ALTER TABLE RemoteUnitFolder RENAME TO Away;"
                                     "UPDATE Server SET port = 5001"));
        setLine("srvport", 5001);
        QCOMPARE(call(), "opened, same form");
        QVERIFY(m_labels.contains(" Error Load 65536"));
        // Nothing of the earlier or the broken load may stay in the view.
        QCOMPARE(m_rtuRows, 0);

        QVERIFY(m_plugin->db.execute("ALTER TABLE Away RENAME TO RemoteUnitFolder"));
        // The connection settings are the same as in the last call, so it is the failed load that
        // makes the plugin open and load again.
        QCOMPARE(call(), "opened, loaded, same form");
        QVERIFY(m_rtuRows > 0);
    }

    void aFailedOpenWarnsWithoutThePassword_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("password");
        // The wrong password contains the right one, so the single search at the end finds either.
        QTest::newRow("refused") << "127.0.0.1"
                                 << "s3cret-wrong";
        // The address looks like format placeholders and must appear in the warning exactly as
        // given.
        QTest::newRow("unreachable") << "%s%n%1"
                                     << "s3cret";
    }

    void aFailedOpenWarnsWithoutThePassword()
    {
        QFETCH(QString, address);
        QFETCH(QString, password);
        standin::Host &host = *m_plugin->host;
        User user;
        QVERIFY(m_plugin->db.addUser("инженер", "s3cret"));
        host.setConnection(address, 5000, "инженер", password);
        QCOMPARE(call(), "null");
        QCOMPARE(user.takeSeen(),
                 QStringList{"Не удается получить информацию из БД (IP=" + address
                             + ", port=5000, login=инженер)! Проверьте связь с сервером."});
        // Taken now, since the next call clears the log.
        QStringList said = host.logTexts();

        host.setConnection("127.0.0.1", 5000, "инженер", "s3cret");
        QCOMPARE(call(), "opened, loaded, new form");
        said += host.logTexts() + m_labels;
        QVERIFY(QFile::exists("INI/Zex.ini"));
        // Searches the files under the current folder. Dropping the zero bytes turns plain letters
        // stored as UTF-16 into ordinary text, so that a password kept that way is found too.
        for (QDirIterator file(".", QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
            said += QString::fromLatin1(contents(file.next()).replace('\0', ""));
        QVERIFY(!said.join('\n').contains("s3cret"));
    }
};

QTEST_MAIN(EntryTest)
#include "tst_entry.moc"
