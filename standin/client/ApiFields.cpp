// The C interface: the fields of records, requests and messages.

#include "client/Control.h"
#include "client/RecordArray.h"
#include "client/Variant.h"
#include "host/VumZexExtra.h"

using namespace standin;

namespace {

bool isRecord(const void *owner)
{
    return *static_cast<const std::uint8_t *>(owner) == kRecordOwner;
}

// The casts go through the public type, which is what the caller's pointer points to.
Record &recordAt(const void *owner)
{
    return *static_cast<Record *>(static_cast<ZERData *>(const_cast<void *>(owner)));
}

Param &paramAt(const void *owner)
{
    return *static_cast<Param *>(static_cast<ZEXCliParam *>(const_cast<void *>(owner)));
}

/// -1 when the descriptor is not one of the owner's.
int indexOf(const ZERField *field, const void *owner)
{
    if (!field || !owner)
        return -1;
    const bool inRecord = isRecord(owner);
    const ZERField *first = inRecord ? recordAt(owner).array->fields : paramAt(owner).type->fields;
    const int count = inRecord ? recordAt(owner).array->fieldCount : Param::kFieldCount;
    const std::less<> before;
    return before(field, first) || !before(field, first + count) ? -1 : int(field - first);
}

Value valueAt(int index, const void *owner)
{
    return isRecord(owner) ? recordAt(owner).row.cell(index).value : paramAt(owner).value(index);
}

int setField(const char *function, const ZERField *field, void *owner, const Value &value)
{
    const int index = indexOf(field, owner);
    if (index < 0 || !fits(field->type, value))
        return zexBadParameters;
    if (const int result = refusal(function))
        return result;
    if (isRecord(owner)) {
        Record &record = recordAt(owner);
        RecordArray::of(record.array)
            .setCell(&record, index, {value, record.row.cell(index).marked});
    } else {
        paramAt(owner).values[index] = std::optional<std::string>(value);
    }
    return zexOk;
}

int setBytes(const char *function, const ZERField *field, void *owner, int length,
             const void *bytes)
{
    if (length < 0 || (length > 0 && !bytes))
        return zexBadParameters;
    return setField(function, field, owner,
                    std::string_view(static_cast<const char *>(bytes), length));
}

int setByte(const char *function, const ZERField *field, void *owner, std::uint8_t value)
{
    const std::int32_t wide = value;
    return setField(function, field, owner,
                    field && isInteger(field->type) ? bytesOf(wide) : bytesOf(value));
}

/// A field that holds nothing gives zexBadData.
int getBytes(const char *function, const ZERField *field, const void *owner, std::string_view &out)
{
    const int index = indexOf(field, owner);
    if (index < 0)
        return zexBadParameters;
    if (const int result = refusal(function, CallKind::Read))
        return result;
    const Value value = valueAt(index, owner);
    out = value.value_or(std::string_view());
    return value ? zexOk : zexBadData;
}

} // namespace

int ZERSetAsText(const ZERField *field, void *owner, int length, const void *bytes)
{
    return setBytes(__func__, field, owner, length, bytes);
}

int ZERSetAsInt32(const ZERField *field, void *owner, std::int32_t value)
{
    return setField(__func__, field, owner, bytesOf(value));
}

int ZERSetAsDouble(const ZERField *field, void *owner, double value)
{
    return setField(__func__, field, owner, bytesOf(value));
}

int ZERSetAsByte(const ZERField *field, void *owner, std::uint8_t value)
{
    return setByte(__func__, field, owner, value);
}

int ZERSetAsBool(const ZERField *field, void *owner, bool value)
{
    return setByte(__func__, field, owner, value);
}

int ZEXCliSetAsInt32(ZEXCliParam *param, const ZERField *field, std::int32_t value)
{
    return setField(__func__, field, param, bytesOf(value));
}

int ZEXCliSetBlob(ZEXCliParam *param, const ZERField *field, int length, const void *bytes, int)
{
    return setBytes(__func__, field, param, length, bytes);
}

int ZERSetVal(const ZERField *field, void *owner, const ZERVar *value)
{
    if (!field || !value || !isWellFormed(*value)
        || (!value->isNull && isText(value->type) != isText(field->type)))
        return zexBadParameters;
    return setField(__func__, field, owner, valueOf(*value));
}

int ZERGetAsInt32(const ZERField *field, const void *owner, int *out)
{
    std::string_view bytes;
    if (const int result = out ? getBytes(__func__, field, owner, bytes) : zexBadParameters)
        return result;
    const std::optional<int> number = numberIn<std::int32_t>(bytes);
    if (!number)
        return zexBadData;
    *out = *number;
    return zexOk;
}

int ZERGetTextPtr(const ZERField *field, const void *owner, const char **out)
{
    if (!out)
        return zexBadParameters;
    std::string_view bytes;
    const int result = getBytes(__func__, field, owner, bytes);
    *out = bytes.data();
    return result;
}

int ZERGetTextRef(const ZERField *field, const void *owner, const char **bytes, int *length)
{
    if (!bytes || !length)
        return zexBadParameters;
    std::string_view value;
    const int result = getBytes(__func__, field, owner, value);
    *bytes = value.data();
    *length = int(value.size());
    return result;
}

int ZERGetVal(const ZERField *field, const void *owner, ZERVar *out)
{
    const int index = indexOf(field, owner);
    if (index < 0 || !out)
        return zexBadParameters;
    *out = variantOf(field->type, valueAt(index, owner));
    return zexOk;
}

int ZERSetUser(const ZERField *field, ZERData *record, int on)
{
    const int index = indexOf(field, record);
    if (const int result = index < 0 ? zexBadParameters : refusal(__func__))
        return result;
    RecordArray::of(record->array)
        .setCell(&recordAt(record), index, {valueAt(index, record), on != 0});
    return zexOk;
}

int ZERSetFlags(ZERData *record, int flags)
{
    if (!record || (flags != 0 && flags != zerInsert && flags != zerUpdate))
        return zexBadParameters;
    if (const int result = refusal(__func__))
        return result;
    recordAt(record).flags = std::uint8_t(flags);
    return zexOk;
}

ZERField *ZERFldByName(const ZEArray *array, const char *name)
{
    const int index = array && name ? RecordArray::of(array).fieldIndex(name) : -1;
    return index < 0 ? nullptr : array->fields + index;
}
