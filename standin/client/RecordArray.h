#pragma once

#include "client/KeyOrder.h"

#include <QtGlobal>

namespace standin {

/// What stands behind a ZEArray. It owns its records, posted or not, and keeps the members that
/// callers read directly up to date. Operations that return an int give a ZEXResult.
class RecordArray : public ZEArray
{
public:
    RecordArray() : ZEArray{} {}
    ~RecordArray() { clear(); }
    Q_DISABLE_COPY_MOVE(RecordArray)

    static RecordArray &of(ZEArray *array) { return *static_cast<RecordArray *>(array); }
    static const RecordArray &of(const ZEArray *array)
    {
        return *static_cast<const RecordArray *>(array);
    }

    /// Only while there are no records.
    int addField(std::string_view name, ZERTypeCode type);
    /// The first field of this name in any letter case, or -1.
    int fieldIndex(const char *name) const;

    int addKeys(const ZEAKeyDef *definitions, int count);
    int removeKey(int key);
    /// Takes notice of a definition that the caller has rewritten.
    int resort(int key);
    /// Sorted on first use, since many keys are never asked for. Null when there is no such key.
    const KeyOrder *order(int key);
    Record *seek(int key, ZERTypeCode type, const Value &value, int *position);
    const KeyOrder &arrivals() const { return m_arrivals; }

    /// A record to be posted: a copy that will replace `original`, or a new one without it.
    Record *draft(Record *original);
    int post(Record *record);
    /// Fills an array without records. Each offset is that of a record's flags, which its cells
    /// follow.
    void adopt(std::string_view packed, const std::vector<std::uint32_t> &offsets);
    void setCell(Record *record, int field, const Cell &cell);
    void remove(Record *record);
    void clear();
    /// Drops the keys and the fields too.
    void reset();

private:
    struct Key
    {
        int field;
        std::optional<KeyOrder> order;
    };
    struct Draft
    {
        std::unique_ptr<Record> record;
        bool isCopy;
        /// Null once it is gone.
        Record *original;
    };

    int keyField(const ZEAKeyDef &definition) const;
    std::vector<Draft>::iterator draftOf(const Record *record);
    void link(Record *record);
    void unlink(const Record *record);
    void publish();

    std::vector<ZERField> m_fields;
    /// These two run in parallel; the first is what callers see.
    std::vector<ZEAKey> m_keyTable;
    std::vector<Key> m_keys;
    /// What was unpacked stays in one piece: the bytes, and the records that borrow them.
    std::string m_packed;
    std::vector<Record> m_unpacked;
    /// Owns the other stored records.
    KeyOrder m_arrivals;
    std::vector<Draft> m_drafts;
    std::uint32_t m_nextSerial = 0;
};

} // namespace standin
