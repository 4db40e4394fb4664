// The requests and messages that are posted and no more: the caller waits for any reply.

#include "host/VumZexExtra.h"
#include "server/RequestBuilder.h"
#include "server/ZEXService.h"

#include <QScopeGuard>

namespace {

constexpr int kMaxTrainingText = 511;

#pragma pack(push, 1)
struct ManualInput
{
    std::uint8_t marker;
    std::int32_t a;
    double b;
    std::int32_t c;
    double d;
    std::uint8_t e;
    std::uint8_t reserved26[7];
};
#pragma pack(pop)
static_assert(sizeof(ManualInput) == 33 && offsetof(ManualInput, a) == 1);
static_assert(offsetof(ManualInput, b) == 5 && offsetof(ManualInput, c) == 13);
static_assert(offsetof(ManualInput, d) == 17 && offsetof(ManualInput, e) == 25);

template <typename... Values>
bool sendMessage(ZEXService &service, const char *name, Values... values)
{
    return RequestBuilder(service, name).fields(values...).post();
}

template <typename... Values>
bool sendRequest(ZEXService &service, const char *name, ZEXCliParam **reply, Values... values)
{
    return RequestBuilder(service, name, reply).fields(values...).post();
}

bool sendTable(ZEXService &service, const char *request, const char *name, ZEArray *table,
               ZEArray *tables, ZEArray *fields, ZEXCliParam **reply)
{
    return RequestBuilder(service, request, reply)
        .fields(name)
        .array("_TBL", table)
        .array("_TABLES", tables)
        .array("_FIELDS", fields)
        .post();
}

bool sendTraining(ZEXService &service, const char *name, const QByteArray &text,
                  ZEXCliParam **reply)
{
    return sendRequest(service, name, reply, Bytes{}, text.left(kMaxTrainingText).constData());
}

QByteArray icLines(const char *path, const char *ic)
{
    return QByteArray("Path=") + path + "\r\nIC=" + ic + "\r\n";
}

} // namespace

bool ZEXService::EventNew(double a, double b, int code, const char *text1, const char *text2,
                          const char *text3, const void *data, int size, const char *text4)
{
    const Bytes bytes = data && size != 0 ? Bytes{data, size} : Bytes{};
    return sendMessage(*this, "EVENT_NEW", code, a, b, text1, text2, text3, bytes, text4);
}

bool ZEXService::EventKwit(const char *text, int code)
{
    return sendMessage(*this, "EVENT_KWIT", text, code);
}

bool ZEXService::EventRequest(const int *codes, int count, double a, double b, bool flag,
                              Reply reply)
{
    return sendRequest(*this, "EVENT_CODE", reply, Bytes{codes, count * int(sizeof *codes)}, a, b,
                       flag);
}

bool ZEXService::EventRequest(const char *text, Reply reply)
{
    return sendRequest(*this, "EVENT_REQUEST", reply, text);
}

bool ZEXService::EventUpdate(ZEArray *events, Reply reply)
{
    return RequestBuilder(*this, "EVENT_UPDATE", reply).array("_ARR", events).post();
}

bool ZEXService::TagWrite(const char *tag, double a, std::uint8_t value, int b, double c)
{
    return sendMessage(*this, "TAG_BYTE", tag, a, value, b, c);
}

bool ZEXService::TagWrite(const char *tag, double a, int value, int b, double c)
{
    return sendMessage(*this, "TAG_INTEGER", tag, a, value, b, c);
}

bool ZEXService::TagWrite(const char *tag, double a, double value, int b, double c)
{
    return sendMessage(*this, "TAG_DOUBLE", tag, a, value, b, c);
}

bool ZEXService::TagWrite(const char *tag, double a, const void *value, int size, int b, double c)
{
    return sendMessage(*this, "TAG_BLOB", tag, a, Bytes{value, size}, b, c);
}

bool ZEXService::TagWrite(const void *values, int size)
{
    return sendMessage(*this, "TAG_VALUES", Bytes{values, size});
}

bool ZEXService::MeasWrite(int id, double a, std::uint8_t value, int b, double c)
{
    return sendMessage(*this, "MEAS_BYTE", id, a, value, b, c);
}

bool ZEXService::MeasWrite(int id, double a, int value, int b, double c)
{
    return sendMessage(*this, "MEAS_INTEGER", id, a, value, b, c);
}

bool ZEXService::MeasWrite(int id, double a, double value, int b, double c)
{
    return sendMessage(*this, "MEAS_DOUBLE", id, a, value, b, c);
}

bool ZEXService::MeasWrite(int id, double a, const void *value, int size, int b, double c)
{
    return sendMessage(*this, "MEAS_BLOB", id, a, Bytes{value, size}, b, c);
}

bool ZEXService::MeasWrite(const void *values, int size, Reply reply)
{
    return sendRequest(*this, "MEAS_VALUES", reply, Bytes{values, size});
}

bool ZEXService::ManualWrite(int a, double b, int c, double d, std::uint8_t e)
{
    const ManualInput input{1, a, b, c, d, e, {}};
    return sendMessage(*this, "MANUAL_INPUT", Bytes{&input, sizeof input});
}

bool ZEXService::MeasRead(int id, double time, Reply reply)
{
    return sendRequest(*this, "MEAS_READ1", reply, id, time);
}

bool ZEXService::MeasRead(int id, double from, double to, Reply reply)
{
    return sendRequest(*this, "MEAS_READ2", reply, id, from, to);
}

bool ZEXService::MeasRead(const void *request, int size, Reply reply)
{
    return sendRequest(*this, "MEAS_READ", reply, Bytes{request, size});
}

bool ZEXService::SqlExec(const char *statement, Reply reply)
{
    return sendRequest(*this, "SQL_EXEC", reply, statement);
}

bool ZEXService::TblCreate(const char *name, ZEArray *table, ZEArray *tables, ZEArray *fields,
                           Reply reply)
{
    return sendTable(*this, "TBL_CREATE", name, table, tables, fields, reply);
}

bool ZEXService::TblChange(const char *name, ZEArray *table, ZEArray *tables, ZEArray *fields,
                           Reply reply)
{
    return sendTable(*this, "TBL_CHANGE", name, table, tables, fields, reply);
}

bool ZEXService::TblDelete(const char *name, Reply reply)
{
    return sendRequest(*this, "TBL_DELETE", reply, name);
}

bool ZEXService::OperationRights(const char *operation, Reply reply)
{
    return sendRequest(*this, "OPERATION_PERMISSION", reply, operation);
}

bool ZEXService::PacketExec(const char *name, const void *data, int size, Reply reply)
{
    return sendRequest(*this, "_PACKET", reply, name, Bytes{data, size});
}

bool ZEXService::CalcExec(const char *name, const CVar *arguments, Reply reply)
{
    if (!arguments) {
        CVar none{};
        err = CVarInit(&none, 1);
        if (err != zexOk)
            return false;
        const auto clear = qScopeGuard([&] { CVarClear(&none, 1); });
        err = CVarSetArr(&none, 0);
        return err == zexOk && CalcExec(name, &none, reply);
    }

    const int size = CVarToBuff(arguments, nullptr, 0);
    const std::unique_ptr<char[]> buffer(size > 0 ? new (std::nothrow) char[size] : nullptr);
    if (!buffer || CVarToBuff(arguments, buffer.get(), size) <= 0) {
        err = size > 0 && !buffer ? zexNoMemory : zexBadParameters;
        return false;
    }
    return sendRequest(*this, "CALC_EXEC", reply, name, Bytes{buffer.get(), size});
}

bool ZEXService::IcSave(const char *path, const char *ic, const char *time, Reply reply)
{
    return sendTraining(*this, "TRAINING_SAVE_IC", icLines(path, ic) + "Time=" + time, reply);
}

bool ZEXService::IcLoad(const char *path, const char *ic, int modelTime, int nameIc, Reply reply)
{
    const QByteArray text = icLines(path, ic) + "ModelTime=" + QByteArray::number(modelTime)
                            + "\r\nNameIC=" + QByteArray::number(nameIc);
    return sendTraining(*this, "TRAINING_LOAD_IC", text, reply);
}

bool ZEXService::ChangeStatus(int status, Reply reply)
{
    return sendTraining(*this, "TRAINING_CHANGE_STATUS", "NewStatus=" + QByteArray::number(status),
                        reply);
}
