/*
 * Wraps one record array of the client library for lookup by key, typed field access and changes.
 * A lookup turns its value into a ZERVar and seeks it in the chosen key, so the array needs that
 * key beforehand. Field access finds the descriptor by name and then reads or writes through it.
 * add, edit and addPending get a record from the library and hand it to store, which sets the
 * fields one by one and finishes with RecPost. Keying, posting, deleting and clearing leave their
 * result in m_res.
 */
#include "server/CZEArray.h"

#include "util/ConvertStr.h"

namespace {

// Lies outside the library's own codes, which run from -4 to 7.
constexpr int kForeignRecord = -5;

ZERVar textVariant(const QByteArray &bytes, ZERTypeCode type)
{
    return {type, 0, bytes.size(), bytes.constData()};
}

bool holdsText(const ZERVar &value)
{
    return !value.isNull && value.type >= ZERTypeCode::String && value.type <= ZERTypeCode::Binary;
}

ZERData *seek(ZEArray *array, int key, const ZERVar &value, int *position)
{
    return array ? ZEARecSeekV(array, key, &value, position) : nullptr;
}

} // namespace

CZEArray::CZEArray(CZEArray &&other) noexcept
    : m_arr(std::exchange(other.m_arr, nullptr)), m_res(other.m_res)
{}

CZEArray &CZEArray::operator=(CZEArray &&other) noexcept
{
    // The old array goes to `other`, whose destructor frees it.
    std::swap(m_arr, other.m_arr);
    m_res = other.m_res;
    return *this;
}

CZEArray::~CZEArray()
{
    if (m_arr)
        ZEADestroy(m_arr);
}

int CZEArray::RecCount() const
{
    return m_arr && m_arr->keyCount > 0 ? int(m_arr->keys->recordCount) : 0;
}

bool CZEArray::hasField(const char *field) const
{
    return m_arr && ZERFldByName(m_arr, field);
}

bool CZEArray::setKeys(std::initializer_list<const char *> fields)
{
    if (!m_arr)
        return false;
    std::vector<ZEAKeyDef> keys;
    for (const char *field : fields)
        copyToField(keys.emplace_back().field, field);

    const int count = int(keys.size());
    m_res = ZEAKeyAdd(m_arr, count, keys.data());
    // The old keys go only after the new ones are in. With 1 old key and 2 new ones keyCount is 3,
    // so deleting key 0 once leaves the 2 new ones.
    while (m_res == zexOk && m_arr->keyCount > count)
        m_res = ZEAKeyDel(m_arr, 0);
    return m_res == zexOk;
}

ZERData *CZEArray::record(int position, int key) const
{
    // RecCount is 0 without an array or without keys, so ZEARec is not called with a null array.
    return position < RecCount() ? ZEARec(m_arr, key, position) : nullptr;
}

ZERData *CZEArray::find(const QString &value, int key) const
{
    int position = 0;
    return seek(m_arr, key, textVariant(toServerText(value), ZERTypeCode::Binary), &position);
}

ZERData *CZEArray::find(int value, int key) const
{
    int position = 0;
    return seek(m_arr, key, {ZERTypeCode::Int32, 0, value, nullptr}, &position);
}

std::vector<ZERData *> CZEArray::findAll(const QString &value, int key, const char *field) const
{
    const QByteArray bytes = toServerText(value);
    const auto matches = [&](const ZERData *rec) {
        const ZERVar held = GetVal(rec, field);
        return holdsText(held) && held.value == bytes.size()
               && std::equal(bytes.begin(), bytes.end(), held.text);
    };

    std::vector<ZERData *> records;
    int position = 0;
    ZERData *rec = seek(m_arr, key, textVariant(bytes, ZERTypeCode::Binary), &position);
    // Equal keys are neighbours, so the walk from the first match stops at the first record that
    // differs: hits at 3 and 4 and another value at 5 give two records.
    for (; rec && matches(rec); rec = record(++position, key))
        records.push_back(rec);
    return records;
}

ZERVar CZEArray::GetVal(const ZERData *rec, const char *field) const
{
    ZERVar value{};
    const ZERField *descriptor = m_arr && rec ? ZERFldByName(m_arr, field) : nullptr;
    // Gives a fresh variant on failure, so whatever ZERGetVal left in `value` is not passed on.
    if (!descriptor || ZERGetVal(descriptor, rec, &value) != zexOk)
        return {};
    return value;
}

QString CZEArray::text(const ZERData *rec, const char *field) const
{
    const ZERVar value = GetVal(rec, field);
    return holdsText(value) ? GetRusQStr(value.text, value.value) : QString();
}

int CZEArray::integer(const ZERData *rec, const char *field) const
{
    const ZERVar value = GetVal(rec, field);
    return value.type == ZERTypeCode::Int32 && !value.isNull ? int(value.value) : 0;
}

bool CZEArray::SetVal(ZERData *rec, const char *field, const ZERVar &value)
{
    const ZERField *descriptor = m_arr ? ZERFldByName(m_arr, field) : nullptr;
    return !descriptor || ZERSetVal(descriptor, rec, &value) == zexOk;
}

bool CZEArray::SetValF(ZERData *rec, const char *field, const ZERVar &value)
{
    if (!hasField(field))
        return true;
    return SetVal(rec, field, value) && ZERSetUser(ZERFldByName(m_arr, field), rec, 1) == zexOk;
}

ZERData *CZEArray::RecPost(ZERData *rec)
{
    // A record of another array is refused before the library sees it, and m_res stays as it was.
    if (!rec || rec->array != m_arr)
        return nullptr;
    int position = 0;
    m_res = ZEARecPost(rec, &position);
    if (m_res != zexOk)
        return nullptr;
    // The position is looked up in key 0; without keys the posted record itself is the answer.
    return m_arr->keyCount > 0 ? ZEARec(m_arr, 0, position) : rec;
}

bool CZEArray::add(const Fields &fields)
{
    return m_arr && store(ZEARecNew(m_arr), fields, false);
}

bool CZEArray::edit(ZERData *rec, const Fields &fields)
{
    return rec && store(ZEARecEdit(rec), fields, false);
}

bool CZEArray::remove(ZERData *rec)
{
    if (!rec)
        return false;
    m_res = rec->array == m_arr ? ZEARecDel(rec) : kForeignRecord;
    return m_res == zexOk;
}

bool CZEArray::addPending(ZERFlags flags, const Fields &fields)
{
    ZERData *rec = m_arr ? ZEARecNew(m_arr) : nullptr;
    return rec && ZERSetFlags(rec, flags) == zexOk && store(rec, fields, true);
}

bool CZEArray::clear()
{
    // Without an array there is nothing to clear, and that counts as success.
    m_res = m_arr ? ZEAClearRec(m_arr) : zexOk;
    return m_res == zexOk;
}

bool CZEArray::store(ZERData *rec, const Fields &fields, bool pending)
{
    if (!rec)
        return false;
    for (const Field &field : fields) {
        // Declared outside the branches because value.text points into it until the setter has
        // run.
        QByteArray bytes;
        ZERVar value{};
        if (const QString *text = std::get_if<QString>(&field.value)) {
            bytes = toServerText(*text);
            value = textVariant(bytes, pending ? ZERTypeCode::String : ZERTypeCode::Binary);
        } else if (const int *number = std::get_if<int>(&field.value)) {
            value = {ZERTypeCode::Int32, 0, *number, nullptr};
        } else {
            value = {ZERTypeCode::Bool, 0, std::get<bool>(field.value), nullptr};
        }
        if (!(pending ? SetValF(rec, field.name, value) : SetVal(rec, field.name, value)))
            return false;
    }
    return RecPost(rec) != nullptr;
}
