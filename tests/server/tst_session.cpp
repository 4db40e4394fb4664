#include "server/ServerFixture.h"

#include "server/ReplySlot.h"

using zexcontrol::Fault;

namespace {

constexpr char kObjects[] = "SELECT KeyLink, name_ FROM IdentifiedObject; ";

/// One row to be written.
struct Change
{
    const char *table;
    ZERFlags flags;
    CZEArray::Fields fields;
};

// Two rows in two tables under one key, so that a block applied by halves can be told from a whole
// one. The quotes in the name check that values are not pasted into SQL text unescaped.
const std::vector<Change> kNewRtu = {
    {"IdentifiedObject", zerInsert, {{"KeyLink", QString("k")}, {"name_", QString("Щит 'А'")}}},
    {"RemoteUnit", zerInsert, {{"KeyLink", QString("k")}, {"StateRtu", true}, {"SrvGroup", -7}}},
};

// Fetches a set for each change, adds the change to it as a pending record, and only then starts
// the block, so a change that cannot be added fails before anything is posted.
ZEXService::BlockResult write(ZEXService &service, const std::vector<Change> &changes)
{
    std::vector<CZEArray> sets;
    for (const Change &change : changes) {
        // The empty key is there to get the columns of the table without its rows. For Bay the
        // query becomes "SELECT Bay.*, Bay.KeyLink FROM Bay WHERE(((Bay.KeyLink) = '')); ".
        const QString query = "SELECT %1.*, %1.KeyLink FROM %1 WHERE(((%1.KeyLink) = '')); ";
        sets.push_back(service.DoSqlRequest(query.arg(change.table).toLatin1()));
        if (!sets.back().addPending(change.flags, change.fields))
            return {false, service.err};
    }
    const auto post = [&] {
        for (size_t i = 0; i < sets.size(); ++i) {
            // No reply is asked for each update, so an error in one that was posted comes to light
            // through the result of the block.
            if (!service.SqlUpdate(changes[i].table, sets[i].m_arr, nullptr))
                return false;
        }
        return true;
    };
    return service.runBlock(post, 5000);
}

// Gives 0 when nothing of kNewRtu was written and 2 when all of it was; 1 would mean half a block.
int rowsOfRtu(ServerDatabase &database)
{
    return database
        .value("SELECT (SELECT count(*) FROM IdentifiedObject) + (SELECT count(*) FROM RemoteUnit)")
        .toInt();
}

void subscribe(ZEXCliSes *ses, const std::vector<int> &codes)
{
    ZEXCliParam *message = nullptr;
    QCOMPARE(ZEXCliMessage(ses, "SUB_EVENT", &message), zexOk);
    // The codes go as plain ints, one after the other, into field 0. This goes past SubSet(), so
    // the service itself does not learn of the subscription.
    ZERSetAsText(paramField(message, 0), message, int(codes.size() * sizeof(int)), codes.data());
    QCOMPARE(ZEXCliPost(ses, message), zexOk);
}

/// "kind code text" of each waiting message.
QStringList poll(ZEXCliSes *ses)
{
    QStringList lines;
    ZEXCliParam *message = nullptr;
    // A timeout of 0 takes only what is there already, so the loop ends at the first call that
    // brings no message.
    while (ZEXCliGetMessage(ses, &message, 0) == zexOk && message) {
        int code = 0;
        const char *text = nullptr;
        ZERGetAsInt32(paramField(message, kEventCodeField), message, &code);
        ZERGetTextPtr(paramField(message, kEventTextField), message, &text);
        // The text is converted before the message it was read from is freed on the next line.
        lines += QString("%1 %2 ").arg(int(message->type->kind)).arg(code) + GetRusQStr(text);
        ZEXCliPrmFree(message, ses);
    }
    return lines;
}

} // namespace

class SessionTest : public QObject
{
    Q_OBJECT

private slots:
    void openingChecksAddressAndUser()
    {
        ServerFixture server;
        // Gives the error code only if the return value of open() agrees with the state of the
        // session, and otherwise -100, which matches none of the expected codes.
        const auto resultOf = [&](bool opened) {
            return opened == server.service.isEstablished() ? server.service.err : -100;
        };
        QCOMPARE(resultOf(server.open("127.0.0.1", 5000, "оператор", "Пароль")), zexBadLogin);
        QCOMPARE(resultOf(server.open("127.0.0.1", 5000, "гость")), zexBadLogin);
        QCOMPARE(resultOf(server.open("127.0.0.2")), zexConnectFailed);
        QCOMPARE(resultOf(server.open("127.0.0.1", 5001)), zexConnectFailed);
        // After a failed opening a request must be refused as well, with an error that names the
        // inactive session.
        QVERIFY(!server.service.DoSqlRequest(kObjects));
        QCOMPARE(server.service.err, zexSessionInactive);
        QCOMPARE(resultOf(server.open()), zexOk);

        const QString missing = server.folder.filePath("missing.db");
        qputenv("ZEX_STANDIN_DB", missing.toUtf8());
        QCOMPARE(resultOf(server.open()), zexConnectFailed);
        // Trying to open a missing database must not create it.
        QVERIFY(!QFile::exists(missing));
    }

    void readsCyrillicRowsInKeyOrder()
    {
        ServerFixture server;
        // Long enough to show a reply that is cut short: 4000 letters of two bytes each in UTF-8.
        const QString longName(4000, QChar(u'я'));
        QVERIFY(server.database.run("INSERT INTO IdentifiedObject(KeyLink, name_) VALUES"
                                    "('d', ?), ('b', 'Ёж №1 😀'), ('c', NULL), ('a', ''),"
                                    "('e', CAST(x'41d041e284' AS TEXT))",
                                    {longName}));
        const CZEArray rows = server.service.DoSqlRequest(kObjects);
        QStringList names;
        for (int i = 0; i < rows.RecCount(); ++i)
            names += rows.text(rows.record(i), "name_");
        // Rows come back by key, not in the order of insertion. Characters the server's text
        // cannot hold turn into "?", and so does each broken UTF-8 sequence: in row e the lone
        // byte d0 and the unfinished pair e2 84 give one "?" each.
        QCOMPARE(names, QStringList({"", "Ёж №1 ?", "", longName, "A?A?"}));
        // text() gives an empty string for both the empty and the missing name; only isNull tells
        // them apart.
        QVERIFY(!rows.GetVal(rows.find("a"), "name_").isNull);
        QVERIFY(rows.GetVal(rows.find("c"), "name_").isNull);

        // A column becomes the key by its name in any case of letters, but only if it holds text.
        QCOMPARE(int(server.service.DoSqlRequest("SELECT 'a' AS keylink").m_arr->keyCount), 1);
        QCOMPARE(int(server.service.DoSqlRequest("SELECT 1 AS KeyLink").m_arr->keyCount), 0);
    }

    void failedQueryGivesNoArray()
    {
        ServerFixture server;
        QVERIFY(!server.service.DoSqlRequest("SELECT * FROM Nowhere"));
        QVERIFY(!server.service.DoSqlRequest("SELECT 1; DELETE FROM Users"));
        // A successful result without an array must still be reported as bad data, and the session
        // has to stay usable for the next request.
        zexcontrol::supplyReply("SQL_REQUEST", zexOk, "no array");
        QVERIFY(!server.service.DoSqlRequest(kObjects));
        QCOMPARE(server.service.err, zexBadData);
        QVERIFY(server.service.DoSqlRequest(kObjects));
    }

    void commitsABlockAndUpdatesOnlyMarkedFields()
    {
        ServerFixture server;
        QVERIFY(write(server.service, kNewRtu).done);
        // Only StateRtu is set in this update, so SrvGroup has to keep its -7 and the folder key,
        // never written, stays null.
        QVERIFY(write(server.service,
                      {{"RemoteUnit", zerUpdate, {{"KeyLink", QString("k")}, {"StateRtu", false}}}})
                    .done);
        QCOMPARE(server.database.query("SELECT name_, StateRtu, SrvGroup, RemoteUnitFolderKey "
                                       "FROM IdentifiedObject JOIN RemoteUnit USING(KeyLink)"),
                 QVector<QVariantList>({{"Щит 'А'", 0, -7, QVariant()}}));
    }

    void failingBlockLeavesNothing()
    {
        ServerFixture server;
        const CZEArray::Fields key = {{"KeyLink", QString("k")}};
        // Each bad change follows a good one in the same block: a second insert under the same
        // key, an update of a row that does not exist, and an insert without a key. The good row
        // must vanish with it.
        for (const Change &bad : {Change{"IdentifiedObject", zerInsert, key},
                                  Change{"Bay", zerUpdate, key}, Change{"Bay", zerInsert, {}}}) {
            const ZEXService::BlockResult result = write(server.service, {kNewRtu[0], bad});
            QVERIFY(!result.done && result.code != zexOk && result.code != zexSessionInactive);
        }

        for (const char *table : {"Users", "Bay"}) {
            // WHERE 0 gives the two columns without rows, so a set with KeyLink and login can be
            // sent to either table. Both have to answer that a name was not found.
            CZEArray rows =
                server.service.DoSqlRequest("SELECT '' AS KeyLink, '' AS login WHERE 0");
            QVERIFY(rows.addPending(zerInsert, {key[0], {"login", QString("guest")}}));
            const auto post = [&] { return server.service.SqlUpdate(table, rows.m_arr, nullptr); };
            QCOMPARE(server.service.runBlock(post, 5000).code, zexNameNotFound);
        }
        QCOMPARE(rowsOfRtu(server.database), 0);
        // Undoing a block has to take its log entries back too, or changes that never happened
        // would be announced.
        QCOMPARE(server.database.value("SELECT count(*) FROM ChangeLog").toInt(), 0);
    }

    void noFaultPassesForSuccess()
    {
        for (const Fault fault : {Fault::Refuse, Fault::TimeOut, Fault::LoseSession}) {
            ServerFixture server;
            // Fails library call n of one complete write and moves on to the next, until a write
            // finishes without reaching call n. The check that n is above 1 makes sure that at
            // least one fault really fired.
            for (int n = 1;; ++n) {
                zexcontrol::failNthCall(n, fault);
                const bool done = write(server.service, kNewRtu).done;
                if (!zexcontrol::faultFired()) {
                    QVERIFY(done && n > 1);
                    break;
                }
                QVERIFY2(!done, QByteArray::number(n));
                QCOMPARE(rowsOfRtu(server.database), 0);
                // Only a lost session has to be opened again; after a refusal or a timeout the
                // same session goes on to the next round.
                QCOMPARE(server.service.isEstablished(), fault != Fault::LoseSession);
                if (fault == Fault::LoseSession)
                    QVERIFY(server.open());
            }
        }
    }

    // The sanitizers see a reply that lands in a dead slot or is never freed.
    void lateReplyIsHarmless()
    {
        ServerFixture server;
        // The block is carried out but its reply comes too late, so write() reports a timeout
        // while the row is there. A timeout therefore does not tell that nothing was written.
        zexcontrol::failCall("ZEXCliBlockEnd", Fault::LateReply);
        QCOMPARE(write(server.service, kNewRtu).code, zexTimeout);
        QCOMPARE(server.service.DoSqlRequest(kObjects).RecCount(), 1);

        zexcontrol::failCall("ZEXCliWaitResult", Fault::LateReply);
        QVERIFY(!server.service.DoSqlRequest(kObjects));
        QCOMPARE(server.service.err, zexTimeout);
        QVERIFY(server.open());
    }

    void announcesChangesSinceOpeningInOrder()
    {
        ServerFixture server;
        // Taken before the session is opened again and used afterwards, so open() has to keep the
        // same session object.
        ZEXCliSes *ses = server.service.ses;
        QVERIFY(server.database.execute("INSERT INTO Bay(KeyLink) VALUES('old')"));
        QVERIFY(server.open());
        QVERIFY(server.database.execute("INSERT INTO Line(KeyLink) VALUES('я')"));
        // Nothing is subscribed yet, so the new row in Line is not delivered. It is not lost
        // either, and comes first once the subscription is made. The row in Bay from before the
        // opening is never announced.
        QCOMPARE(poll(ses), QStringList());

        subscribe(ses, {EVN_NCI_ROWNEW, EVN_NCI_ROWUPD, EVN_NCI_ROWDEL, EVN_NCI_TBLUPD});
        // Rows written through bulkFill() are not announced, so Region does not appear in the list
        // below.
        QVERIFY(server.database.bulkFill(
            [&] { return server.database.run("INSERT INTO Region(KeyLink) VALUES('quiet')"); }));
        QVERIFY(write(server.service, {kNewRtu[0]}).done);
        QVERIFY(server.database.execute("UPDATE Bay SET VoltageLevelKey = 'v'; DELETE FROM Bay;"
                                        "INSERT INTO ChangeLog(code, tbl) VALUES(608, 'Bay')"));
        // A message sent this way arrives although its code was not subscribed to.
        zexcontrol::notify(3, 999, "raw");
        QCOMPARE(poll(ses),
                 QStringList({"10 601 TBL=Line,REC=я", "10 601 TBL=IdentifiedObject,REC=k",
                              "10 602 TBL=Bay,REC=old", "10 603 TBL=Bay,REC=old",
                              "10 608 TBL=Bay,REC=", "3 999 raw"}));

        // A wanted event is found behind any number of unwanted ones.
        subscribe(ses, {EVN_NCI_ROWDEL});
        // Puts 1500 insertions in front of a single deletion. poll() has to get past all of them
        // at once, although it does not wait for messages.
        QVERIFY(server.database.execute(
            "WITH n(i) AS (SELECT 1 UNION SELECT i + 1 FROM n LIMIT 1500) "
            "INSERT INTO Analog SELECT i FROM n; DELETE FROM Analog WHERE KeyLink = '7'"));
        QCOMPARE(poll(ses), QStringList("10 603 TBL=Analog,REC=7"));
    }

    void pollNoticesTheServerGoingDown()
    {
        ServerFixture server;
        QVERIFY(server.database.execute("UPDATE Server SET up = 0"));
        // The messages do not matter here; the polling itself has to notice that the server is
        // down, end the session and drop its poll state.
        poll(server.service.ses);
        QVERIFY(!server.service.isEstablished() && !server.service.ses->pollState);
        QVERIFY(!server.open());
        QCOMPARE(server.service.err, zexConnectFailed);
    }
};

QTEST_GUILESS_MAIN(SessionTest)
#include "tst_session.moc"
