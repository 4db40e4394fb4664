// The further requests that wait for their reply and read it.

#include "server/LibraryBuffer.h"
#include "server/ReplySlot.h"
#include "server/RequestBuilder.h"
#include "server/ZEXService.h"

namespace {

/// The reply to "MEAS_READ" has no result field.
constexpr int kMeasValuesField = 0;

enum class Compression { Always, Optional };

/// Gives the library's result.
int readBytes(const ZEXCliParam *reply, int field, Compression compression, QByteArray &out)
{
    const char *bytes = nullptr;
    int size = 0;
    bool isCompressed = true;
    int result = ZERGetTextRef(paramField(reply, field), reply, &bytes, &size);
    if (result == zexOk && compression == Compression::Optional)
        result = ZEXDataIsCompress(bytes, size, &isCompressed);
    if (result != zexOk)
        return result;

    LibraryBuffer plain;
    if (isCompressed)
        result = ZEXDataDeCompress(bytes, size, &plain.size, &plain.data);
    if (result == zexOk)
        out = isCompressed ? QByteArray(plain.data, plain.size) : QByteArray(bytes, size);
    return result;
}

bool readNumber(const QByteArray &text, const char *key, int &number)
{
    bool isNumber = false;
    number = ZEXService::GetParamFromName(text, key).value_or("").toInt(&isNumber);
    return isNumber;
}

int readVersion(const ReplySlot &slot, ZEXService::Version *out)
{
    QByteArray text;
    int result = slot.result();
    if (result == zexOk)
        result = readBytes(slot.reply(), kReplyDataField, Compression::Optional, text);
    if (result != zexOk)
        return result;

    ZEXService::Version version;
    if (!readNumber(text, "MAJOR", version.majorNumber)
        || !readNumber(text, "MINOR", version.minorNumber)
        || !readNumber(text, "RELEASE", version.release))
        return zexBadData;
    if (out)
        *out = version;
    return zexOk;
}

} // namespace

int ZEXService::GetSrvVersion(Version *version)
{
    // Freeing the reply, at the end of this scope, can still set `err`.
    {
        ReplySlot slot(*this);
        if (RequestBuilder(*this, "SRV_VERSION", slot.address()).post() && slot.wait())
            err = readVersion(slot, version);
        else if (err == zexOk)
            err = zexBadData;
    }
    return err;
}

bool ZEXService::OperationRights(const char *operation)
{
    ReplySlot slot(*this);
    return OperationRights(operation, slot.address()) && slot.wait() && slot.result() == zexOk;
}

std::optional<QByteArray> ZEXService::DoMeasRequest(const MeasValRead &request)
{
    ReplySlot slot(*this);
    if (!MeasRead(request.data, request.size, slot.address()) || !slot.wait())
        return {};
    QByteArray values;
    err = readBytes(slot.reply(), kMeasValuesField, Compression::Always, values);
    if (err != zexOk)
        return {};
    return values;
}

std::optional<QByteArray> ZEXService::GetParamFromName(const QByteArray &text, const char *key)
{
    const QByteArray label = QByteArray(key) + '=';
    const int found = text.indexOf(label);
    if (found < 0)
        return {};
    const char *value = text.constData() + found + label.size();
    const char *end = std::find_if(value, text.constEnd(),
                                   [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
    return QByteArray(value, int(end - value));
}
