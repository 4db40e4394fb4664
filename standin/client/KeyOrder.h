#pragma once

#include "client/Record.h"

#include <vector>

namespace standin {

/// Records ordered by one field: nulls first, texts by their bytes, equal ones by arrival. They are
/// kept in short blocks, so that inserting and erasing hardly depend on their number.
class KeyOrder
{
public:
    /// The order of arrival.
    KeyOrder() = default;
    /// Sorts the records of `arrivals` by a field of an integer or a text type.
    KeyOrder(const KeyOrder &arrivals, int field, ZERTypeCode type);

    int size() const { return m_size; }
    /// Null outside the range.
    Record *at(int position) const;
    /// The position of the first record with this value; -1 when there is none.
    int find(const Value &value) const;
    int positionOf(const Record *record) const;

    void insert(Record *record);
    /// The record's field must be as it was when it was inserted.
    void erase(const Record *record);

    template <typename Visit>
    void forEach(Visit visit) const
    {
        for (const Block &block : m_blocks) {
            for (const Entry &entry : block)
                visit(entry.record);
        }
    }

private:
    /// A number that orders like the start of the value settles most comparisons without a visit
    /// to the record.
    struct Key
    {
        std::uint64_t head;
        std::string_view text;
    };
    struct Entry
    {
        std::uint64_t head;
        Record *record;
    };
    using Block = std::vector<Entry>;
    struct Place
    {
        size_t block;
        int offset;
    };

    Key keyOf(const Value &value) const;
    Key keyOf(const Record *record) const;
    /// The first place that is not before this key and serial. There must be a block.
    Place lowerBound(const Key &key, std::uint32_t serial) const;
    void append(const Entry &entry);
    void grow(size_t block, int by);

    static constexpr int kByArrival = -1;

    int m_field = kByArrival;
    bool m_isText = false;
    int m_size = 0;
    /// None is empty.
    std::vector<Block> m_blocks;
    /// The position of each block's first record.
    std::vector<int> m_starts;
};

} // namespace standin
