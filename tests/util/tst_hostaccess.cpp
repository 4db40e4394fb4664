/*
 * Exercises the `host::` access functions and the property, title and log helpers built for the
 * same host interface, with a `standin::Host` behind them. Before each test `init` makes a new
 * host holding one unit, its root folder and one tag, and points the global interface variables at
 * it. A test then prepares the host directly, calls the helpers, and checks either their answer or
 * the state the host ended up in. Failures are provoked by refusing single host calls or by
 * replacing entries of its function table.
 */
#include "standin/host/Host.h"
#include "util/HostInspection.h"
#include "util/PropertyRollback.h"
#include "util/cfgJub.h"

#include <QTest>

using standin::Call;
using Kind = TCfgObjectType;
using Objects = QList<cfgObject>;

class HostAccessTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<standin::Host> m_host;
    // These handles come from the current host, so `init` has to set them again whenever it
    // replaces `m_host`.
    cfgObject m_unit = nullptr;
    cfgObject m_root = nullptr;
    cfgObject m_tag = nullptr;

private slots:
    void init()
    {
        // The previous host is destroyed here, after `cleanup` has run. The globals below must be
        // reassigned at once, as they still hold what that host handed out.
        m_host = std::make_unique<standin::Host>();
        pGlobcfgInterface = m_host->table();
        pCfgDirect = m_host->direction();
        pCfgConfig = m_host->root();
        m_unit = m_host->addUnit("RTU1");
        m_root = m_host->rootFolder(m_unit);
        // Later tests rely on these values: 7 is read back as "tagid" and "key" as "mrid". The
        // "%s" in the caption shows that a property's text is not taken for a format.
        m_tag = m_host->addTag(m_root, {7, 3, "Ток %s", "key"});
    }

    void cleanup() { host::reset(); }

    void walksTheTree()
    {
        // The folder is added between two tags of the root, so the expected order proves that the
        // walk enters a folder at its place among its siblings.
        cfgObject nested = m_host->addTag(m_host->addFolder(m_root, "F"));
        cfgObject last = m_host->addTag(m_root);
        Objects visited;
        host::forEachTag(host::rootFolder(m_unit, Kind::source), Kind::source,
                         [&](cfgObject tag) { visited.append(tag); });
        QCOMPARE(visited, (Objects{m_tag, nested, last}));
        QCOMPARE(host::unitTags(m_unit, Kind::source), visited);
        QCOMPARE(host::units(), Objects{m_unit});
        QCOMPARE(host::unitByNumber(1), m_unit);

        // Refused last, because the walks above need this call to work.
        m_host->refuse(Call::CfgObjList);
        QVERIFY(!host::rootFolder(m_unit, Kind::source));
        QCOMPARE(host::children(nullptr, Kind::source), Objects());
    }

    void onlyZeroIsAFailedListing()
    {
        // Copied before the entries are replaced, otherwise the replacements would call
        // themselves. It is static so that lambdas without captures can reach it.
        static const cfgFormInterface real = *m_host->table();
        // Turns a successful non-zero answer negative; the helpers must still treat it as success.
        m_host->table()->CfgObjList = [](auto... all) { return -real.CfgObjList(all...); };
        m_host->table()->CfgObjTagList = [](auto... all) { return -real.CfgObjTagList(all...); };
        QCOMPARE(host::children(m_root, Kind::source), Objects{m_tag});
        QCOMPARE(host::unitTags(m_unit, Kind::source), Objects{m_tag});
    }

    void createsNothingWhenRefused()
    {
        // Fails each of the two host calls behind a creation in turn. The child list checked at
        // the end would reveal an object left over from either attempt.
        for (const Call call : {Call::CfgObjNewNum, Call::CfgObjCreate}) {
            m_host->refuseOnce(call);
            QVERIFY(!host::create(m_root, Kind::source, m_tag, "Zex"));
        }
        cfgObject tag = host::create(m_root, Kind::source, m_tag, "Zex");
        QCOMPARE(m_host->children(m_root), (Objects{m_tag, tag}));
    }

    void listsLinksByDirection()
    {
        cfgObject other = m_host->addTag(m_root);
        // Gives the tag one outgoing and one incoming link; direction 0 lists the former and 1 the
        // latter. Removing with direction 1 must leave the outgoing link in place.
        m_host->addLink(m_tag, other);
        m_host->addLink(m_unit, m_tag);
        QCOMPARE(host::linkedObjects(m_tag, 0), Objects{other});
        QCOMPARE(host::linkedObjects(m_tag, 1), Objects{m_unit});
        host::removeLink(m_tag, m_unit, 1);
        QCOMPARE(m_host->links(m_tag), Objects{other});
    }

    void readsAndWritesTypedValues()
    {
        QVERIFY(host::setProperty(m_tag, "deadband", 0.25));
        QVERIFY(host::property(m_tag, "deadband") == host::Value(0.25));
        QVERIFY(host::setChecked(m_tag, false) && !host::isChecked(m_tag));
        QVERIFY(host::setText(m_tag, "caption", "Ёж", host::TextLength::WithoutNul));
        QCOMPARE(m_host->text(m_tag, "caption"), QString("Ёж"));
        QVERIFY(host::textProperty(m_unit, "path") == QString()); // the host gives a null pointer
        // Types are not converted: an integer read as text, a text read as an integer and, below,
        // a text written to an integer property all fail.
        QVERIFY(!host::textProperty(m_tag, "tagid") && !host::intProperty(m_tag, "caption"));
        QVERIFY(!host::property(nullptr, "tagid") && !host::propertyIndex(m_tag, "missing"));
        QVERIFY(!host::setText(m_tag, "tagid", "8"));
        QVERIFY(host::keyValues(m_unit) == QList<host::Value>{QByteArray("RTU1")});
    }

    void rollsBackUnlessCommitted()
    {
        m_host->set(m_tag, "mrid", QByteArray("\xFF\xFE")); // would not survive a QString
        // The guard restores the values when it goes out of scope at the end of this lambda, so
        // the checks have to come after the call. Without a commit "tagid" goes from 7 to 8 and
        // back to 7. The unknown name "missing" must not hinder the other two.
        const auto change = [&](bool commit) {
            PropertyRollback rollback(m_tag, {"tagid", "missing", "mrid"});
            host::setProperty(m_tag, "tagid", 8);
            host::setText(m_tag, "mrid", "new");
            if (commit)
                rollback.commit();
        };
        change(false);
        QCOMPARE(m_host->integer(m_tag, "tagid"), 7);
        QVERIFY(host::property(m_tag, "mrid") == host::Value(QByteArray("\xFF\xFE")));
        change(true);
        QCOMPARE(m_host->integer(m_tag, "tagid"), 8);
    }

    void makesTitles()
    {
        QCOMPARE(GetTitle(m_tag), QString("7, Ток %s"));
        QCOMPARE(GetTitle(nullptr), QString());
        // An unknown property yields no value at all: with "missing,tagid" the 7 fills the first
        // "%s" and the second stays empty. At most five values are used, so of six names the last,
        // "mrid", does not appear in "7777true".
        const struct
        {
            const char *title, *format, *expected;
        } cases[] = {
            {" mrid ,, tagid ", "%s/%s", "key/7"},
            {"missing,tagid", "%s, %s %n 5%%", "7,  %n 5%"},
            {"tagid,tagid,tagid,tagid,using,mrid", "%s%s%s%s%s%s", "7777true"},
            {" tagid", "%s", "Unknow"},
            {nullptr, "%s", "Unknow"},
            {"tagid", nullptr, "NULLPTR"},
        };
        for (const auto &c : cases) {
            m_host->setTitle(m_tag, c.title, c.format);
            QCOMPARE(GetTitle(m_tag), QString(c.expected));
        }
    }

    void inspectsObjects()
    {
        // Shared by the reads below, whose order matters: the last one leaves "key" here, which is
        // then written to the unit's "path".
        QByteArray bytes;
        QCOMPARE(GetQByteArrfromObProb(m_tag, "missing", bytes), bytesNoProperty);
        QCOMPARE(GetQByteArrfromObProb(m_tag, "tagid", bytes), bytesNotText);
        QCOMPARE(GetQByteArrfromObProb(m_unit, "path", bytes), bytesEmpty);
        QCOMPARE(GetQByteArrfromObProb(m_tag, "mrid", bytes), bytesOk);
        QCOMPARE(SetQByteArrToObProb(m_unit, "path", bytes), bytesOk); // still the host's bytes
        QCOMPARE(m_host->text(m_unit, "path"), QString("key"));
        QCOMPARE(SetQByteArrToObProb(m_tag, "tagid", "8"), bytesRefused);

        m_host->set(m_root, "caption", "F");
        // Refuses the value of this one property; it still counts among the four and is listed as
        // "Unk".
        m_host->refuse(Call::CfgPropGetByIndex, "using");
        QCOMPARE(GetObjInfo(m_root),
                 QString("К-во свойств =4\r\n        number = 1\n        caption = F\n"
                         "        $CHECKED = true\n        using = Unk\n"));
    }

    void logsFormattedLines()
    {
        // The inserted text contains "%d" itself, and the 5 must still go to the format's own
        // "%d".
        host::log("Place", "%s=%d", "ключ %d", 5);
        QCOMPARE(m_host->logTexts("Place"), QStringList{"ключ %d=5"});
        QCOMPARE(m_host->log().first().level, 4);
    }
};

QTEST_GUILESS_MAIN(HostAccessTest)
#include "tst_hostaccess.moc"
