#include "server/ServerFixture.h"

#include "host/VumZexExtra.h"
#include "server/ReplySlot.h"
#include "server/ZEXError.h"

using zexcontrol::Fault;
using zexcontrol::Posted;

namespace {

using Fields = QMap<int, QByteArray>;

// Joins the bytes of the arguments in order and without padding, so the type of each argument
// decides its length: raw(603, 601) is two ints in a row, and raw(1.5) is the eight bytes of a
// double. Passing 9 where 9.0 is meant gives another field.
template <typename... Numbers>
QByteArray raw(Numbers... numbers)
{
    return (QByteArray(reinterpret_cast<const char *>(&numbers), sizeof numbers) + ...);
}

/// Fields from 0 on; a null one is not sent.
Fields inOrder(const QByteArrayList &values)
{
    Fields fields;
    // The position stays the field number, so a null value leaves a gap: {none, "x"} gives field 1
    // alone. An empty but non-null value such as "" is kept as an empty field.
    for (int i = 0; i < values.size(); ++i) {
        if (!values[i].isNull())
            fields[i] = values[i];
    }
    return fields;
}

QByteArray compressed(const QByteArray &bytes)
{
    return qCompress(bytes).mid(4); // without Qt's own length prefix
}

// Builds an array with the fields "code" and "data" and one record per code, in which only "code"
// is set. The type of "data" can be changed to get a filter that SubEventExt() has to refuse, and
// an empty list gives the fields without records.
CZEArray makeFilter(const std::vector<int> &codes, ZERTypeCode second = ZERTypeCode::Binary)
{
    const ZEAFieldDef fields[] = {{"code", ZERTypeCode::Int32}, {"data", second}};
    CZEArray filter;
    ZEACreate(&filter.m_arr, 0);
    ZEAFldAdd(filter.m_arr, 2, fields);
    for (const int code : codes)
        filter.add({{"code", code}});
    return filter;
}

QByteArray packed(const CZEArray &array)
{
    char *bytes = nullptr;
    const int size = ZEAPack(array.m_arr, &bytes);
    // QByteArray copies the bytes here, so the library's buffer can be released before returning.
    const QByteArray copy(bytes, size);
    ZEMemFree(bytes);
    return copy;
}

// Says what a post must look like: a Message is no request and has no reply slot, a Request is one
// and has a slot, and RequestWithoutReply is a request without a slot.
enum Kind { Message, Request, RequestWithoutReply };

// One call and the post expected from it. Fields are listed by position, a null one meaning that
// it must be absent, while arrays are packed bytes under their names.
struct Wrapper
{
    const char *name;
    Kind kind;
    std::function<bool()> call;
    QByteArrayList fields;
    QMap<QByteArray, QByteArray> arrays = {};
};

} // namespace

class RequestsTest : public QObject
{
    Q_OBJECT

private slots:
    void postsEachWrapperWholeOrNotAtAll()
    {
        ServerFixture server;
        ZEXService &s = server.service;
        ZEXCliParam *reply = nullptr;
        // The wrappers write the reply's address through this pointer, so reply has to outlive
        // each wait below.
        ZEXCliParam **r = &reply;
        const CZEArray x = makeFilter({1}), y = makeFilter({2}), z = makeFilter({3});
        const QMap<QByteArray, QByteArray> tables = {
            {"_TBL", packed(x)}, {"_TABLES", packed(y)}, {"_FIELDS", packed(z)}};
        // The zero byte inside blob shows whether a wrapper goes by the length it is given or
        // stops at the end of a C string. none is null and so stands for a field that is not sent.
        const QByteArray blob("a\0b", 3), none, a = raw(1.5), b = raw(-2), c = raw(2.5),
                                                id = raw(7);
        // Longer than the text that IcSave() sends: "Path=" and 506 characters make 511, and the
        // lines for IC and time no longer fit.
        const QByteArray longPath(600, 'p');
        const char *d = blob.constData();
        // The type picks the overload of TagWrite() and MeasWrite(): this one gives the BYTE
        // posts, a plain 9 the INTEGER ones and 9.0 the DOUBLE ones.
        const std::uint8_t byte = 200;
        // Unsorted and with a repeat on purpose. SubSet() is expected to post all three as 601,
        // 603, while EventRequest() posts the first two as they stand, 603, 601.
        const int codes[] = {603, 601, 603};

        // clang-format off
        const Wrapper wrappers[] = {
            {"EVENT_NEW", Message, [&] { return s.EventNew(1.5, 2.5, 7, "p", "q", "r", d, 3, "s"); },
             {id, a, c, "p", "q", "r", blob, "s"}},
            {"EVENT_NEW", Message, [&] { return s.EventNew(1.5, 2.5, 7, "", {}, "r", d, 0, "s"); },
             {id, a, c, "", none, "r", none, "s"}},
            {"EVENT_KWIT", Message, [&] { return s.EventKwit("t", 7); }, {"t", id}},
            {"EVENT_CODE", Request, [&] { return s.EventRequest(codes, 2, 1.5, 2.5, true, r); },
             {raw(603, 601), a, c, "\1"}},
            {"EVENT_REQUEST", Request, [&] { return s.EventRequest("t", r); }, {"t"}},
            {"EVENT_UPDATE", Request, [&] { return s.EventUpdate(x.m_arr, r); },
             {}, {{"_ARR", packed(x)}}},
            {"TAG_BYTE", Message, [&] { return s.TagWrite("t", 1.5, byte, -2, 2.5); },
             {"t", a, raw(byte), b, c}},
            {"TAG_INTEGER", Message, [&] { return s.TagWrite("t", 1.5, 9, -2, 2.5); },
             {"t", a, raw(9), b, c}},
            {"TAG_DOUBLE", Message, [&] { return s.TagWrite("t", 1.5, 9.0, -2, 2.5); },
             {"t", a, raw(9.0), b, c}},
            {"TAG_BLOB", Message, [&] { return s.TagWrite("t", 1.5, d, 3, -2, 2.5); },
             {"t", a, blob, b, c}},
            {"TAG_VALUES", Message, [&] { return s.TagWrite(d, 3); }, {blob}},
            {"MEAS_BYTE", Message, [&] { return s.MeasWrite(7, 1.5, byte, -2, 2.5); },
             {id, a, raw(byte), b, c}},
            {"MEAS_INTEGER", Message, [&] { return s.MeasWrite(7, 1.5, 9, -2, 2.5); },
             {id, a, raw(9), b, c}},
            {"MEAS_DOUBLE", Message, [&] { return s.MeasWrite(7, 1.5, 9.0, -2, 2.5); },
             {id, a, raw(9.0), b, c}},
            {"MEAS_BLOB", Message, [&] { return s.MeasWrite(7, 1.5, d, 3, -2, 2.5); },
             {id, a, blob, b, c}},
            {"MEAS_VALUES", Request, [&] { return s.MeasWrite(d, 3, r); }, {blob}},
            {"MANUAL_INPUT", Message, [&] { return s.ManualWrite(7, 1.5, -2, 2.5, byte); },
             {raw('\1', 7, 1.5, -2, 2.5, byte) + QByteArray(7, '\0')}},
            {"MEAS_READ1", Request, [&] { return s.MeasRead(7, 1.5, r); }, {id, a}},
            {"MEAS_READ2", Request, [&] { return s.MeasRead(7, 1.5, 2.5, r); }, {id, a, c}},
            {"MEAS_READ", Request, [&] { return s.MeasRead(d, 3, r); }, {blob}},
            {"SQL_REQUEST", Request, [&] { return s.SqlRequest("q", r, ""); }, {"q"}},
            {"SQL_REQUEST", Request, [&] { return s.SqlRequest("q", r, "t"); }, {"q", "t"}},
            {"SQL_UPDATE", Request, [&] { return s.SqlUpdate("t", x.m_arr, r); },
             {"t"}, {{"_ARR", packed(x)}}},
            {"SQL_EXEC", Request, [&] { return s.SqlExec("q", r); }, {"q"}},
            {"TBL_CREATE", Request, [&] { return s.TblCreate("t", x.m_arr, y.m_arr, z.m_arr, r); },
             {"t"}, tables},
            {"TBL_CHANGE", Request, [&] { return s.TblChange("t", x.m_arr, y.m_arr, z.m_arr, r); },
             {"t"}, tables},
            {"TBL_DELETE", Request, [&] { return s.TblDelete("t", r); }, {"t"}},
            {"OPERATION_PERMISSION", Request, [&] { return s.OperationRights("t", r); }, {"t"}},
            {"_PACKET", Request, [&] { return s.PacketExec("t", d, 3, r); }, {"t", blob}},
            {"TRAINING_SAVE_IC", Request, [&] { return s.IcSave("%n", "i", "t", r); },
             {none, "Path=%n\r\nIC=i\r\nTime=t"}},
            {"TRAINING_SAVE_IC", Request, [&] { return s.IcSave(longPath, "i", "t", r); },
             {none, "Path=" + longPath.left(506)}},
            {"TRAINING_LOAD_IC", Request, [&] { return s.IcLoad("p", "i", 7, -2, r); },
             {none, "Path=p\r\nIC=i\r\nModelTime=7\r\nNameIC=-2"}},
            {"TRAINING_CHANGE_STATUS", Request, [&] { return s.ChangeStatus(7, r); },
             {none, "NewStatus=7"}},
            {"CALC_EXEC", Request, [&] { return s.CalcExec("t", nullptr, r); }, {"t", "\2"}},
            {"FILE_LIST", Request, [&] { return s.FileList("d", "*", r, false); }, {"d", "*"}},
            {"FILE_GET", Request, [&] { return s.FileGet("d", "f", r, false); }, {"d", "f"}},
            {"FILE_DEL", RequestWithoutReply, [&] { return s.FileDel("d", "f", false); },
             {"d", "f"}},
            {"_PACKET", Request, [&] { return s.FileList("d", "*", r, true); }, {"FileList", "d;*"}},
            {"_PACKET", Request, [&] { return s.FileGet("", "f", r, true); }, {"FileGet", "f"}},
            {"_PACKET", RequestWithoutReply, [&] { return s.FileDel(nullptr, "f", true); },
             {"FileDel", "f"}},
            {"SUB_EVENT", Message, [&] { return s.SubSet(codes, 3, "SUB_EVENT"); }, {raw(601, 603)}},
            {"SUB_PARAM", Message, [&] { return s.SubSet(nullptr, 3, "SUB_PARAM"); }, {}},
            {"SUB_EVENT_EXT", Message, [&] { return s.SubEventExt(x.m_arr, 7); }, {id, packed(x)}},
        };
        // clang-format on

        zexcontrol::recordPosts();
        for (const Wrapper &wrapper : wrappers) {
            // Each of its library calls is refused in turn, until it gets through.
            int refused = 0;
            // The number of library calls in a wrapper need not be known. Call 1 is refused, then
            // call 2 on the next attempt, and so on; a wrapper that makes three calls fails three
            // times and succeeds on the fourth attempt.
            zexcontrol::failNthCall(1, Fault::Refuse);
            while (!wrapper.call()) {
                // A wrapper may fail only because of the injected fault, and has to leave an error
                // code behind when it does.
                QVERIFY2(zexcontrol::faultFired() && s.err != zexOk, wrapper.name);
                zexcontrol::failNthCall(++refused + 1, Fault::Refuse);
            }
            // Holds the posts of all attempts together, so the single post checked below also
            // proves that no refused attempt sent anything.
            const QVector<Posted> posts = zexcontrol::takePosted();
            zexcontrol::reset();
            // Recording is started again after the reset, ready for the next wrapper.
            zexcontrol::recordPosts();

            QVERIFY2(posts.size() == 1, wrapper.name);
            const Posted &post = posts.first();
            QCOMPARE(post.name, wrapper.name);
            QVERIFY2(post.isRequest == (wrapper.kind != Message), wrapper.name);
            QVERIFY2(post.hasReplySlot == (wrapper.kind == Request), wrapper.name);
            QVERIFY2(post.fields == inOrder(wrapper.fields), wrapper.name);
            QVERIFY2(post.arrays == wrapper.arrays, wrapper.name);
            if (wrapper.kind == Request) {
                // The reply is waited for before it is freed. The exchange sets reply back to
                // null, so the next wrapper starts with an empty slot.
                QCOMPARE(ZEXCliWaitResult(s.ses, r, kWaitForever), zexOk);
                ZEXCliPrmFree(std::exchange(reply, nullptr), s.ses);
            }
        }
    }

    void putsAFileAsOneRecord()
    {
        ServerFixture server;
        zexcontrol::recordPosts();
        for (const bool packet : {false, true}) {
            // The length is passed separately because the content has a zero byte in the middle.
            // Sent directly, the folder is field 0 and the record is named "f"; as a packet, field
            // 0 is "FilePut" and the name becomes "d;f".
            QVERIFY(server.service.FilePut("d", "f", "a\0b", 3, packet));
            const Posted post = zexcontrol::takePosted().value(0);
            QCOMPARE(post.name, packet ? "_PACKET" : "FILE_PUT");
            QCOMPARE(post.isRequest, packet);
            QCOMPARE(post.fields[0], packet ? "FilePut" : "d");

            // Only an array to unpack into; its own fields are not what the checks below read.
            CZEArray file = makeFilter({});
            QCOMPARE(ZEXArrayUnPack(file.m_arr, post.fields[1], 1), zexOk);
            QVERIFY(file.setKeys({"name"}) && file.RecCount() == 1);
            const ZERData *record = file.record(0);
            QCOMPARE(file.text(record, "name"), packet ? "d;f" : "f");
            QCOMPARE(file.integer(record, "size"), 3);
            QCOMPARE(file.text(record, "data").toLatin1(), QByteArray("a\0b", 3));
            // The time is not known beforehand, so it is only checked to be set.
            QVERIFY(!file.GetVal(record, "time").isNull);
        }
    }

    void remembersOnlySubscriptionsThatWerePosted()
    {
        ServerFixture server;
        ZEXService &s = server.service;
        const int codes[] = {603, 601, 5};
        // The same array serves both lists: 603 and 601 become events, and 5 becomes a parameter.
        QVERIFY(s.SubSet(codes, 2, "SUB_EVENT") && s.SubSet(codes + 2, 1, "SUB_PARAM"));
        zexcontrol::failCall("ZEXCliPost", Fault::Refuse);
        // Code 5 is refused as an event, so it must stay out of the event list although the
        // parameter list has it.
        QVERIFY(!s.SubSet(codes + 2, 1, "SUB_EVENT"));
        QVERIFY(s.EventInSub(601) && s.EventInSub(603) && !s.EventInSub(5));
        QVERIFY(s.ParamInSub(5) && !s.ParamInSub(601));

        const CZEArray filter = makeFilter({1}), empty = makeFilter({});
        // Refused are an identifier of 0 and, on the next line, a filter whose second field is
        // text instead of binary.
        QVERIFY(!s.SubEventExt(filter.m_arr, 0));
        QVERIFY(!s.SubEventExt(makeFilter({1}, ZERTypeCode::Text).m_arr, 7));
        QVERIFY(s.SubEventExt(filter.m_arr, 7));
        zexcontrol::recordPosts();
        zexcontrol::failCall("ZEXCliPost", Fault::Refuse);
        // An empty filter takes back the one set for 7. Since this post is refused, the filter
        // must still be remembered, so that the next attempt can take it back; after that there is
        // nothing left to remove and a third attempt fails.
        QVERIFY(!s.SubEventExt(empty.m_arr, 7));
        QVERIFY(s.SubEventExt(empty.m_arr, 7));
        QVERIFY(!s.SubEventExt(empty.m_arr, 7));
        // Taking a filter back posts the identifier alone, without an array.
        QCOMPARE(zexcontrol::takePosted().value(0).fields, inOrder({raw(7)}));

        s.Close();
        QVERIFY(!s.EventInSub(601) && !s.ParamInSub(5));
    }

    void readsRepliesAndRefusesDamagedOnes()
    {
        ServerFixture server;
        ZEXService &s = server.service;
        QCOMPARE(s.GetSrvVersion(), zexOk);
        ZEXService::Version version;
        // The lines are out of order and end in different ways, yet have to give version 4.15
        // release 3.
        const QByteArray text = "RELEASE=3\nMAJOR=4\r\nMINOR=15";
        zexcontrol::supplyReply("SRV_VERSION", zexOk, text);
        QCOMPARE(s.GetSrvVersion(&version), zexOk);
        QCOMPARE(raw(version.majorNumber, version.minorNumber, version.release), raw(4, 15, 3));
        // In turn: no fields at all, a good result without text, an error result with good text, a
        // line without a value, and compressed text with its end cut off.
        for (const Fields &damaged : {Fields(), inOrder({raw(0)}), inOrder({raw(5), "", text}),
                                      inOrder({raw(0), "", "MAJOR\nMINOR=1\nRELEASE=2"}),
                                      inOrder({raw(0), "", compressed(text).chopped(6)})}) {
            zexcontrol::supplyReplyFields("SRV_VERSION", damaged);
            QVERIFY(s.GetSrvVersion() != zexOk);
        }

        QVERIFY(s.OperationRights("edit"));
        // A reply without a result must not count as permission.
        zexcontrol::supplyReplyFields("OPERATION_PERMISSION", {});
        QVERIFY(!s.OperationRights("edit"));

        const QByteArray values(100000, 'v');
        // The values arrive compressed and have to come back at their full 100000 bytes.
        zexcontrol::supplyReplyFields("MEAS_READ", {{0, compressed(values)}});
        QCOMPARE(s.DoMeasRequest({"r", 1}).value_or(""), values);
        // The supplied reply has been used up by now, and without it the request gives no value.
        QVERIFY(!s.DoMeasRequest({"r", 1}));
    }

    void standInCarriesOutOnlyWhatItCan()
    {
        ServerFixture server;
        ZEXService &s = server.service;
        // The exact parameter types in the member pointer select the overload that takes a reply
        // slot. A result of -100 means that the request was not posted or its reply did not come,
        // which keeps this apart from the results expected below.
        const auto resultOf = [&](bool (ZEXService::*request)(const char *, ZEXService::Reply),
                                  const char *text) {
            ReplySlot slot(s);
            return (s.*request)(text, slot.address()) && slot.wait() ? slot.result() : -100;
        };
        QCOMPARE(resultOf(&ZEXService::SqlExec, "INSERT INTO Analog VALUES('a')"), zexOk);
        // The first statement is valid by itself but must not take effect, as the second one
        // fails; the row count at the end shows that the row is still there.
        QCOMPARE(resultOf(&ZEXService::SqlExec, "DELETE FROM Analog; nonsense"), zexBadData);
        QCOMPARE(resultOf(&ZEXService::TblDelete, "Analog"), zexNameNotFound);
        QCOMPARE(ZEARecCount(s.SqlRequest("SELECT * FROM Analog").m_arr), 1);
    }

    void namesErrors()
    {
        // The text comes first and the number in brackets. Success has an empty text, which leaves
        // the leading space, and an unknown code still shows its number.
        QCOMPARE(zex_error(zexOk).c_str(), " (0)");
        QCOMPARE(zex_error(-4).c_str(), "Нарушение структуры данных (-4)");
        QCOMPARE(zex_error(99).c_str(), "? Неизвестная ошибка (99)");
    }
};

QTEST_GUILESS_MAIN(RequestsTest)
#include "tst_requests.moc"
