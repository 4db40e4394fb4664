/*
 * Tests the host's tree of units, folders and tags from two sides: the function table that a
 * plug-in calls, and the methods of Host that set a scene up. Most tests build a tree with Host,
 * act through table() and compare what both sides then report. Calls that must abort run in a
 * child process. The last tests write a configuration to a file, read it back and feed the loader
 * broken variants of a good one.
 */
#include "standin/host/Host.h"

#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace standin;
using Kind = TCfgObjectType;
using Objects = QList<cfgObject>;

namespace {

Objects listed(Host &host, cfgObject object, Kind kind)
{
    // The count sizes the buffer for the second call, so both must ask for the same object and
    // kind. Without children the result is an empty list.
    std::vector<cfgObject> out(host.table()->CfgObjCount(object, kind));
    host.table()->CfgObjList(object, kind, out.data(), int(out.size()));
    return {out.begin(), out.end()};
}

bool writeInt(Host &host, cfgObject object, const char *name, int number)
{
    // Goes through the table and not through Host::set, so that type checks and planned refusals
    // apply. The result is false when the host refuses the write.
    cfgParamValue value{};
    value.type = TCfgPropType::Int;
    value.integer = number;
    return host.table()->CfgPropSetByName(object, name, &value);
}

/// What `action` prints in a child process, provided that it aborts there.
QByteArray abortMessage(const std::function<void()> &action)
{
    int ends[2];
    if (pipe(ends) != 0)
        return {};
    // The abort must end a process, so the action runs in a copy of this one. Its changes to the
    // host are lost with the child.
    const pid_t child = fork();
    if (child == 0) {
        // Sets the core file limit to zero, as these aborts are expected and need no dump.
        const rlimit noCore{};
        setrlimit(RLIMIT_CORE, &noCore);
        // The test framework may have its own handlers for signals and messages. With the defaults
        // back, the abort ends the child by SIGABRT and the message goes to standard error, which
        // is the pipe after dup2.
        std::signal(SIGABRT, SIG_DFL);
        qInstallMessageHandler(nullptr);
        qputenv("QT_FORCE_STDERR_LOGGING", "1");
        dup2(ends[1], STDERR_FILENO);
        action();
        // Reached only if the action did not abort. The plain exit makes the function give an
        // empty text, and _exit skips the cleanup that belongs to the parent.
        _exit(0);
    }
    // The parent's copy of the writing end must be closed, or readAll would wait for the end of
    // the data for ever.
    close(ends[1]);
    QFile output;
    output.open(ends[0], QIODevice::ReadOnly, QFile::AutoCloseHandle);
    // Reading comes before waitpid: a child with more output than the pipe holds would block, and
    // both processes would wait for each other.
    const QByteArray message = output.readAll();
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT ? message : QByteArray();
}

} // namespace

class HostTest : public QObject
{
    Q_OBJECT

private slots:
    void listsChildrenByFamily()
    {
        Host host;
        cfgObject unit = host.addUnit("A");
        cfgObject root = host.rootFolder(unit, Kind::pass);
        cfgObject first = host.addTag(root);
        cfgObject folder = host.addFolder(root, "F");
        cfgObject nested = host.addTag(folder);
        cfgObject last = host.addTag(root);

        QCOMPARE(listed(host, host.direction(), Kind::remoteunit), Objects{unit});
        QCOMPARE(listed(host, unit, Kind::f_pass), Objects{root});
        // Asking for tags or for folders of the family gives the same mixed list, in order of
        // creation. Another family gives nothing.
        QCOMPARE(listed(host, root, Kind::pass), (Objects{first, folder, last}));
        QCOMPARE(listed(host, root, Kind::f_pass), (Objects{first, folder, last}));
        QCOMPARE(listed(host, root, Kind::source), Objects());
        QCOMPARE(listed(host, first, Kind::pass), Objects());
        QCOMPARE(host.table()->CfgObjUnit(nested), unit);
        QCOMPARE(host.text(root, "caption"), QString("Передаваемые значения"));

        // The three refusals are a child of another family, a root folder made through this call,
        // and a child below a tag.
        QVERIFY(!host.table()->CfgObjCreate(root, Kind::source, 9, "Zex"));
        QVERIFY(!host.table()->CfgObjCreate(unit, Kind::f_pass, 9, "Zex"));
        QVERIFY(!host.table()->CfgObjCreate(first, Kind::pass, 9, "Zex"));

        // The link leads into the folder that goes next, so its deletion must also take the nested
        // tag and clear the link from the tag that stays.
        host.addLink(first, nested);
        host.table()->CfgObjDelete(folder);
        // Made before the checks below, so a deleted handle that is given out again would show up
        // as alive.
        cfgObject added = host.addTag(root);
        QVERIFY(!host.isAlive(folder) && !host.isAlive(nested));
        QCOMPARE(host.links(first), Objects());
        host.remove(first);
        QCOMPARE(listed(host, root, Kind::pass), (Objects{last, added}));
    }

    void keysFollowWritesAndDeletions()
    {
        Host host;
        const auto duplicate = host.table()->CfgKeyDup;
        cfgObject unit = host.addUnit("A");
        cfgObject other = host.addUnit("B");
        cfgObject folder = host.addFolder(host.rootFolder(unit), "F");
        host.addTag(folder, {7});
        host.addTag(folder);
        cfgObject tag = host.addTag(host.rootFolder(unit));
        // The second tag in the folder has no id either, so two tags with 0 do not count as
        // duplicates.
        QVERIFY(!duplicate(tag));
        // The id 7 is in use in the unit's other family, and below in another unit. Neither
        // clashes, as ids need to differ only within one family of one unit.
        QVERIFY(!duplicate(host.addTag(host.rootFolder(unit, Kind::pass), {7})));
        QVERIFY(!duplicate(host.addTag(host.rootFolder(other), {7})));
        // Now the id clashes with the 7 inside folder F, so nested folders count too. Removing
        // that folder must free the id again.
        QVERIFY(writeInt(host, tag, "tagid", 7));
        QVERIFY(duplicate(tag));
        host.remove(folder);
        QVERIFY(!duplicate(tag));

        QVERIFY(!duplicate(other));
        // For units the name is what must differ. A rename to B makes the other unit a duplicate
        // although that one was not touched.
        host.set(unit, "name", "B");
        QVERIFY(duplicate(other));
        // The search by number must follow the write: 40 finds the unit and 1 finds nothing.
        QVERIFY(writeInt(host, unit, "number", 40));
        QCOMPARE(host.table()->CfgObjFindByNum(host.root(), Kind::remoteunit, 40), unit);
        QVERIFY(!host.table()->CfgObjFindByNum(host.root(), Kind::remoteunit, 1));
        host.remove(unit);
        QVERIFY(!duplicate(other));
        QVERIFY(!host.table()->CfgObjFindByNum(host.root(), Kind::remoteunit, 40));
    }

    void isStrict()
    {
        Host host;
        cfgObject unit = host.addUnit("A");
        // The name is a text, so a number is refused and not converted.
        QVERIFY(!writeInt(host, unit, "name", 1));
        QVERIFY(!writeInt(host, unit, "missing", 1));

        // The returned text is good only until a later call. CfgObjType overwrites the same bytes,
        // so a caller that keeps the pointer reads number signs; QCOMPARE compares the characters,
        // not the pointers.
        const char *format = host.table()->CfgObjAttr(unit, "format");
        QCOMPARE(format, "%s, %s");
        host.table()->CfgObjType(unit);
        QCOMPARE(format, "######");

        host.remove(unit);
        // A call with a deleted or null object aborts and names the call and the reason. The child
        // process keeps this test running.
        QVERIFY(
            abortMessage([&] { host.table()->CfgKeyDup(unit); }).contains("CfgKeyDup: deleted"));
        QVERIFY(
            abortMessage([&] { host.table()->CfgObjType(nullptr); }).contains("CfgObjType: null"));
        // A fresh host does not know the objects of another one.
        QVERIFY(!Host().isAlive(host.line()));
    }

    void describesOneObjectDifferently()
    {
        Host host;
        cfgObject root = host.rootFolder(host.addUnit("A"));
        cfgObject tag = host.addTag(root, {7, 3, "Ток"});
        cfgObject plain = host.addTag(root, {7});
        host.removeProperty(tag, "number");
        // The new description holds for this tag alone: it has 2 choices below, while the plain
        // tag keeps 5.
        host.describe(tag, {"tagtype", "Вид", 0, "3=три;4=четыре", "3=4"});

        cfgPropDescRec record{};
        QVERIFY(host.table()->CfgPropDesc(tag, "tagtype", &record));
        QCOMPARE(int(record.enumCount), 2);
        QCOMPARE(QByteArray(+record.rangeText), QByteArray("3=4"));
        QVERIFY(host.table()->CfgPropDesc(plain, "tagtype", &record));
        QCOMPARE(int(record.enumCount), 5);
        QCOMPARE(host.table()->CfgPropIndex(tag, "number"), -1);
        // Neither the changed description nor the removed property touches stored values: the type
        // is still 3, and the id 7 still clashes with the plain tag.
        QCOMPARE(host.integer(tag, "tagtype"), 3);
        QVERIFY(host.table()->CfgKeyDup(tag));
    }

    void refusesChosenCalls()
    {
        Host host;
        cfgObject tag = host.addTag(host.rootFolder(host.addUnit("A")));
        // The refusal waits for a write of this property. The write of the type passes and leaves
        // it pending, the first write of the id uses it up, and the next one passes.
        host.refuseOnce(Call::CfgPropSetByName, "tagid");
        QVERIFY(writeInt(host, tag, "tagtype", 1) && !host.refusalFired());
        QVERIFY(!writeInt(host, tag, "tagid", 1) && host.refusalFired());
        QCOMPARE(host.integer(tag, "tagid"), 0);
        QVERIFY(writeInt(host, tag, "tagid", 1));

        // Makes one read and two writes after arming the refusal. The digits are their results in
        // that order, 0 for the refused one.
        const auto outcomes = [&](int n, Fallible which) {
            host.refuseNth(n, which);
            cfgParamValue value{};
            QString text = QString::number(host.table()->CfgPropGetByName(tag, "tagid", &value));
            text += QString::number(writeInt(host, tag, "tagid", 2));
            text += QString::number(writeInt(host, tag, "tagid", 3));
            return text + (host.refusalFired() ? " fired" : "");
        };
        // The read does not count as a change, so the first write is refused and the result is
        // 101. With n = 3 the two writes never reach the count, and with reads counted the read
        // itself is refused. Arming also clears the earlier "fired".
        QCOMPARE(outcomes(1, Fallible::Changes), QString("101 fired"));
        QCOMPARE(outcomes(3, Fallible::Changes), QString("111"));
        QCOMPARE(outcomes(1, Fallible::ChangesAndReads), QString("011 fired"));
    }

    void savesAndLoads()
    {
        Configuration original;
        // The password has a quote, a brace and a backslash, which would break the file if they
        // were written as they are.
        original.setConnection("10.0.0.1", 7, "инженер", "a\"}\\");
        cfgObject root = original.rootFolder(original.addUnit("A", "Шкаф", "ПС|ОРУ"));
        // An empty caption must come back empty and not as the default one.
        original.set(root, "caption", "");
        cfgObject first = original.addTag(root, {7, 3, "Ток, [А]:\n", "ab"});
        // Both tags have the id 7, so loading must also rebuild the knowledge of duplicates, which
        // the last line checks.
        cfgObject second = original.addTag(original.addFolder(root, "F"), {7});
        const QByteArray unlinked = original.snapshot();
        original.addLink(first, second);
        // The snapshot must show links, or the comparison after loading could not notice a lost
        // one.
        QVERIFY(original.snapshot() != unlinked);
        original.set(first, "deadband", 2.0);
        original.set(first, "$CHECKED", false);

        const QTemporaryDir dir;
        QVERIFY(original.save(dir.filePath("c.json")));
        Host loaded;
        QString error;
        QVERIFY2(loaded.load(dir.filePath("c.json"), &error), qPrintable(error));
        QCOMPARE(loaded.snapshot(), original.snapshot());
        QCOMPARE(loaded.text(loaded.line(), "password"), QString("a\"}\\"));
        const Objects tags = loaded.tags(loaded.unit("A"));
        QCOMPARE(loaded.links(tags[0]), Objects{tags[1]});
        QCOMPARE(loaded.value(tags[0], "deadband"), QVariant(2.0));
        QVERIFY(!loaded.flag(tags[0], "$CHECKED") && loaded.table()->CfgKeyDup(tags[0]));
    }

    void rejectsBrokenFiles_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("reason");
        // The snapshot of an empty configuration loads as it is, so one replacement is the sole
        // cause of a refusal. If the searched text were absent, the file would load and the row
        // would fail.
        const QByteArray good = Configuration().snapshot();
        const auto row = [&](const char *from, const char *to, const char *reason) {
            // The copy keeps the good text unchanged for the next row. The reason is both the
            // row's name and a part of the expected message.
            QTest::newRow(reason) << QByteArray(good).replace(from, to) << reason;
        };
        row("]}]}", "]}", "ends too early");
        row("]}]}", "]}]}x", "after the end");
        row("\"line\"", "\"source\"", "line 3: an object of kind \"source\" cannot stand here");
        row("\"line\"", "\"remoteunit\"", "no direction with a line");
        row("\"line\"", "\"line\",\"linksTo\":[4]", "unknown id 4");
        row("\"number\":1", "\"number\":1.5", "wrong type");
        row("\"number\"", "\"colour\"", "\"colour\" is unknown");
        row("\"number\":1", "\"number\":", "line 2: ");
    }

    void rejectsBrokenFiles()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, reason);
        const QTemporaryDir dir;
        QFile file(dir.filePath("c.json"));
        // The file stays open, so it must be flushed before load reads it by name.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) > 0 && file.flush());

        Configuration configuration;
        // This unit must survive, as a failed load may not leave the configuration emptied or half
        // replaced.
        cfgObject unit = configuration.addUnit("A");
        QString error;
        QVERIFY(!configuration.load(file.fileName(), &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(configuration.units(), Objects{unit});
    }
};

QTEST_GUILESS_MAIN(HostTest)
#include "tst_host.moc"
