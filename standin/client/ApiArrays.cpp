// The C interface: record arrays.

#include "client/Control.h"
#include "client/PackedArray.h"
#include "client/Variant.h"
#include "host/VumZexExtra.h"

using namespace standin;

namespace {

/// Runs `work` on the array, unless there is none or a test has the call refused.
template <typename Work>
int withArray(const char *function, ZEArray *array, Work work)
{
    const int result = array ? refusal(function) : zexBadParameters;
    return result != zexOk ? result : work(RecordArray::of(array));
}

ZEArray *arrayOf(const ZERData *record)
{
    return record ? record->array : nullptr;
}

} // namespace

int ZEACreate(ZEArray **out, int)
{
    if (!out)
        return zexBadParameters;
    const int result = refusal(__func__);
    *out = result == zexOk ? new RecordArray : nullptr;
    return result;
}

int ZEADestroy(ZEArray *array)
{
    if (!array)
        return zexBadParameters;
    delete &RecordArray::of(array);
    return zexOk;
}

int ZEAFldAdd(ZEArray *array, int n, const ZEAFieldDef *fields)
{
    return withArray(__func__, array, [&](RecordArray &records) {
        int result = fields ? zexOk : zexBadParameters;
        for (int i = 0; i < n && result == zexOk; ++i) {
            const ZEAFieldDef &field = fields[i];
            result =
                records.addField({field.name, strnlen(field.name, sizeof field.name)}, field.type);
        }
        return result;
    });
}

int ZEXArrayUnPack(ZEArray *array, const char *packed, int)
{
    return withArray(__func__, array, [&](RecordArray &records) {
        return packed ? unpack(records, packed) : zexBadParameters;
    });
}

int ZEACopy(ZEArray *target, const ZEArray *source, int)
{
    return withArray(__func__, target, [&](RecordArray &copy) -> int {
        if (!source)
            return zexBadParameters;
        std::vector<ZEAKeyDef> keys(source->keyCount);
        for (size_t i = 0; i < keys.size(); ++i)
            keys[i] = source->keys[i].def;
        const int result = unpack(copy, pack(RecordArray::of(source)).c_str());
        return result != zexOk ? result : copy.addKeys(keys.data(), int(keys.size()));
    });
}

int ZEAKeyAdd(ZEArray *array, int n, const ZEAKeyDef *keys)
{
    return withArray(__func__, array, [&](RecordArray &records) {
        return keys && n > 0 ? records.addKeys(keys, n) : zexBadParameters;
    });
}

int ZEAKeyDel(ZEArray *array, int key)
{
    return withArray(__func__, array, [&](RecordArray &records) { return records.removeKey(key); });
}

int ZEARecSort(ZEArray *array, int key)
{
    return withArray(__func__, array, [&](RecordArray &records) { return records.resort(key); });
}

int ZEARecCount(const ZEArray *array)
{
    return array ? RecordArray::of(array).arrivals().size() : 0;
}

ZERData *ZEARec(ZEArray *array, int key, int position)
{
    const KeyOrder *order = array ? RecordArray::of(array).order(key) : nullptr;
    return order ? order->at(position) : nullptr;
}

ZERData *ZEARecSeekV(ZEArray *array, int key, const ZERVar *value, int *position)
{
    if (!array || !value || !isWellFormed(*value))
        return nullptr;
    return RecordArray::of(array).seek(key, value->type, valueOf(*value), position);
}

ZERData *ZEARecNew(ZEArray *array)
{
    return array && !refusal(__func__) ? RecordArray::of(array).draft(nullptr) : nullptr;
}

ZERData *ZEARecEdit(ZERData *record)
{
    auto *original = static_cast<Record *>(record);
    if (!original || !original->stored || refusal(__func__))
        return nullptr;
    return RecordArray::of(original->array).draft(original);
}

int ZEARecPost(ZERData *record, int *position)
{
    return withArray(__func__, arrayOf(record), [&](RecordArray &records) {
        auto *posted = static_cast<Record *>(record);
        const int result = records.post(posted);
        if (result == zexOk && position) {
            const KeyOrder *order = records.order(0);
            *position = (order ? *order : records.arrivals()).positionOf(posted);
        }
        return result;
    });
}

int ZEARecDel(ZERData *record)
{
    return withArray(__func__, arrayOf(record), [&](RecordArray &records) {
        records.remove(static_cast<Record *>(record));
        return zexOk;
    });
}

int ZEAClearRec(ZEArray *array)
{
    return withArray(__func__, array, [](RecordArray &records) {
        records.clear();
        return zexOk;
    });
}
