// The C interface: buffers that the caller frees, argument lists and the time.

#include "client/Compression.h"
#include "client/Control.h"
#include "client/PackedArray.h"
#include "host/VumZexExtra.h"

#include <QDateTime>

using namespace standin;

namespace {

/// The stand-in's variants are empty or an empty list, and travel as that one byte.
enum VariantKind : std::uint8_t { kNoVariant, kEmptyVariant, kListVariant };

char *handOver(const std::string &bytes)
{
    auto *buffer = new char[bytes.size() + 1];
    std::memcpy(buffer, bytes.c_str(), bytes.size() + 1);
    return buffer;
}

int setKind(CVar *variant, VariantKind kind)
{
    if (!variant)
        return zexBadParameters;
    *variant = {{kind}};
    return zexOk;
}

} // namespace

int ZEAPack(const ZEArray *array, char **bytes)
{
    if (!array || !bytes || refusal(__func__))
        return 0;
    const std::string packed = pack(RecordArray::of(array));
    *bytes = handOver(packed);
    return int(packed.size());
}

int ZEXDataIsCompress(const void *bytes, int length, bool *out)
{
    if (!bytes || length < 0 || !out)
        return zexBadParameters;
    *out = looksCompressed({static_cast<const char *>(bytes), size_t(length)});
    return zexOk;
}

int ZEXDataDeCompress(const void *bytes, int length, int *outLength, char **out)
{
    if (!bytes || length < 0 || !outLength || !out)
        return zexBadParameters;
    if (const int result = refusal(__func__))
        return result;
    const auto plain = decompressed({static_cast<const char *>(bytes), size_t(length)});
    if (!plain)
        return zexBadData;
    *out = handOver(*plain);
    *outLength = int(plain->size());
    return zexOk;
}

int ZEMemFree(void *buffer)
{
    delete[] static_cast<char *>(buffer);
    return zexOk;
}

int CVarInit(CVar *variant, int)
{
    const int result = refusal(__func__);
    return result != zexOk ? result : setKind(variant, kEmptyVariant);
}

int CVarSetArr(CVar *variant, int count)
{
    const int result = count == 0 ? refusal(__func__) : zexBadParameters;
    return result != zexOk ? result : setKind(variant, kListVariant);
}

int CVarToBuff(const CVar *variant, void *buffer, int size)
{
    if (!variant || variant->reserved[0] == kNoVariant || (buffer && size < 1) || refusal(__func__))
        return 0;
    if (buffer)
        std::memcpy(buffer, variant->reserved, 1);
    return 1;
}

int CVarClear(CVar *variant, int)
{
    return setKind(variant, kNoVariant);
}

double CTimeNow()
{
    return double(QDateTime::currentMSecsSinceEpoch()) / 1000;
}
