#include "client/RecordArray.h"

#include "client/LargeBuffers.h"

#include <algorithm>
#include <limits>

#include <strings.h>

namespace standin {
namespace {

void dispose(Record *record)
{
    if (!record->unpacked)
        delete record;
}

} // namespace

int RecordArray::addField(std::string_view name, ZERTypeCode type)
{
    const bool isKnownType = isText(type) || isInteger(type) || type == ZERTypeCode::Double;
    if (!isKnownType || m_arrivals.size() > 0 || !m_drafts.empty()
        || fieldCount == std::numeric_limits<decltype(fieldCount)>::max())
        return zexBadParameters;
    ZERField &field = m_fields.emplace_back();
    name.copy(field.name, sizeof field.name - 1);
    field.type = type;
    publish();
    return zexOk;
}

int RecordArray::fieldIndex(const char *name) const
{
    // Callers ask for every value they read; the first letter spares most of the comparisons.
    constexpr char kCaseBit = 0x20;
    for (int i = 0; i < fieldCount; ++i) {
        const char *candidate = m_fields[i].name;
        if ((*candidate | kCaseBit) == (*name | kCaseBit) && strcasecmp(candidate, name) == 0)
            return i;
    }
    return -1;
}

int RecordArray::addKeys(const ZEAKeyDef *definitions, int count)
{
    if (std::any_of(definitions, definitions + count,
                    [this](const ZEAKeyDef &definition) { return keyField(definition) < 0; }))
        return zexNameNotFound;
    for (int i = 0; i < count; ++i) {
        m_keys.push_back({keyField(definitions[i]), {}});
        m_keyTable.emplace_back().def = definitions[i];
    }
    publish();
    return zexOk;
}

int RecordArray::removeKey(int key)
{
    if (key < 0 || key >= keyCount)
        return zexBadParameters;
    m_keys.erase(m_keys.begin() + key);
    m_keyTable.erase(m_keyTable.begin() + key);
    publish();
    return zexOk;
}

int RecordArray::resort(int key)
{
    if (key < 0 || key >= keyCount)
        return zexBadParameters;
    const int field = keyField(m_keyTable[key].def);
    if (field < 0)
        return zexNameNotFound;
    m_keys[key] = {field, {}};
    return zexOk;
}

const KeyOrder *RecordArray::order(int key)
{
    if (key < 0 || key >= keyCount)
        return nullptr;
    auto &[field, order] = m_keys[key];
    return order ? &*order : &order.emplace(m_arrivals, field, m_fields[field].type);
}

Record *RecordArray::seek(int key, ZERTypeCode type, const Value &value, int *position)
{
    const KeyOrder *records = order(key);
    if (!records || (value && isText(type) != isText(m_fields[m_keys[key].field].type)))
        return nullptr;
    const int found = records->find(value);
    if (position)
        *position = found;
    return records->at(found);
}

Record *RecordArray::draft(Record *original)
{
    Row row = original ? Row(original->row.bytes(fieldCount)) : Row::ofNulls(fieldCount);
    auto record = std::make_unique<Record>(this, std::move(row));
    record->flags = original ? original->flags : 0;
    m_drafts.push_back({std::move(record), original != nullptr, original});
    return m_drafts.back().record.get();
}

int RecordArray::post(Record *record)
{
    if (record->stored)
        return zexOk;
    const auto draft = draftOf(record);
    if (draft->isCopy && !draft->original)
        return zexBadParameters;
    record->serial = draft->original ? draft->original->serial : m_nextSerial++;
    if (draft->original)
        remove(draft->original);
    link(draft->record.release());
    m_drafts.erase(draft);
    return zexOk;
}

void RecordArray::adopt(std::string_view packed, const std::vector<std::uint32_t> &offsets)
{
    reserveLarge(m_packed, packed.size());
    m_packed = packed;
    reserveLarge(m_unpacked, offsets.size());
    for (const std::uint32_t offset : offsets) {
        Record &record =
            m_unpacked.emplace_back(this, Row::borrowing(m_packed.data() + offset + 1));
        record.flags = std::uint8_t(m_packed[offset]);
        record.serial = m_nextSerial++;
        record.unpacked = true;
        link(&record);
    }
}

void RecordArray::setCell(Record *record, int field, const Cell &cell)
{
    const bool stored = record->stored;
    if (stored)
        unlink(record);
    record->row.setCell(field, cell, fieldCount);
    if (stored)
        link(record);
}

void RecordArray::remove(Record *record)
{
    if (!record->stored) {
        m_drafts.erase(draftOf(record));
        return;
    }
    for (Draft &draft : m_drafts) {
        if (draft.original == record)
            draft.original = nullptr;
    }
    unlink(record);
    dispose(record);
}

void RecordArray::clear()
{
    m_drafts.clear();
    m_arrivals.forEach(dispose);
    m_arrivals = {};
    m_unpacked = std::vector<Record>();
    std::string().swap(m_packed);
    for (Key &key : m_keys)
        key.order.reset();
    publish();
}

void RecordArray::reset()
{
    m_keys.clear();
    m_keyTable.clear();
    m_fields.clear();
    clear();
}

int RecordArray::keyField(const ZEAKeyDef &definition) const
{
    const std::string name(definition.field, strnlen(definition.field, sizeof definition.field));
    const int field = fieldIndex(name.c_str());
    return field >= 0 && m_fields[field].type != ZERTypeCode::Double ? field : -1;
}

std::vector<RecordArray::Draft>::iterator RecordArray::draftOf(const Record *record)
{
    return std::find_if(m_drafts.begin(), m_drafts.end(),
                        [record](const Draft &draft) { return draft.record.get() == record; });
}

void RecordArray::link(Record *record)
{
    record->stored = true;
    m_arrivals.insert(record);
    for (Key &key : m_keys) {
        if (key.order)
            key.order->insert(record);
    }
    publish();
}

void RecordArray::unlink(const Record *record)
{
    m_arrivals.erase(record);
    for (Key &key : m_keys) {
        if (key.order)
            key.order->erase(record);
    }
    publish();
}

void RecordArray::publish()
{
    fields = m_fields.data();
    fieldCount = std::uint8_t(m_fields.size());
    keys = m_keyTable.data();
    keyCount = int(m_keyTable.size());
    for (ZEAKey &key : m_keyTable)
        key.recordCount = m_arrivals.size();
}

} // namespace standin
