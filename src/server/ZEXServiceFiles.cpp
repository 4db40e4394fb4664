// The requests for the server's files.

#include "server/LibraryBuffer.h"
#include "server/RequestBuilder.h"
#include "server/ZEXService.h"

namespace {

struct FileRequest
{
    const char *name;
    const char *packetName;
};

enum FileField { kName, kTime, kSize, kData };

constexpr ZEAFieldDef kFileFields[] = {
    {"name", ZERTypeCode::Text},
    {"time", ZERTypeCode::Double},
    {"size", ZERTypeCode::Int32},
    {"data", ZERTypeCode::Binary},
};

/// A packet has no field for the directory.
QByteArray packetPath(const char *dir, const char *name)
{
    return dir && *dir ? QByteArray(dir) + ';' + name : QByteArray(name);
}

bool send(ZEXService &service, FileRequest request, const char *dir, const char *name,
          ZEXService::Reply reply, bool packet)
{
    if (!packet)
        return RequestBuilder(service, request.name, reply).fields(dir, name).post();
    const QByteArray path = packetPath(dir, name);
    return service.PacketExec(request.packetName, path.constData(), path.size(), reply);
}

/// Gives the library's result.
int packFile(const QByteArray &name, Bytes content, LibraryBuffer &packed)
{
    CZEArray file;
    int result = ZEACreate(&file.m_arr, 0);
    if (result == zexOk)
        result = ZEAFldAdd(file.m_arr, std::size(kFileFields), kFileFields);
    if (result != zexOk)
        return result;
    ZERData *record = ZEARecNew(file.m_arr);
    if (!record)
        return zexNoMemory;

    const ZERField *fields = file.m_arr->fields;
    int position = 0;
    result = ZERSetAsText(fields + kName, record, name.size(), name.constData());
    if (result == zexOk)
        result = ZERSetAsDouble(fields + kTime, record, CTimeNow());
    if (result == zexOk)
        result = ZERSetAsInt32(fields + kSize, record, content.size);
    if (result == zexOk)
        result = ZERSetAsText(fields + kData, record, content.size, content.data);
    if (result == zexOk)
        result = ZEARecPost(record, &position);
    return result == zexOk ? packed.pack(file.m_arr) : result;
}

} // namespace

bool ZEXService::FileList(const char *dir, const char *mask, Reply reply, bool packet)
{
    return send(*this, {"FILE_LIST", "FileList"}, dir, mask, reply, packet);
}

bool ZEXService::FileGet(const char *dir, const char *name, Reply reply, bool packet)
{
    return send(*this, {"FILE_GET", "FileGet"}, dir, name, reply, packet);
}

bool ZEXService::FileDel(const char *dir, const char *name, bool packet)
{
    return send(*this, {"FILE_DEL", "FileDel"}, dir, name, nullptr, packet);
}

bool ZEXService::FilePut(const char *dir, const char *name, const void *data, int size, bool packet)
{
    LibraryBuffer packed;
    err = packFile(packet ? packetPath(dir, name) : QByteArray(name), {data, size}, packed);
    if (err != zexOk)
        return false;
    if (packet)
        return PacketExec("FilePut", packed.data, packed.size, nullptr);
    return RequestBuilder(*this, "FILE_PUT").fields(dir, Bytes{packed.data, packed.size}).post();
}
