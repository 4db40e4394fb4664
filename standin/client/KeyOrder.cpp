#include "client/KeyOrder.h"

#include <algorithm>

namespace standin {
namespace {

/// A block is filled up to this and split at twice as many.
constexpr size_t kBlockSize = 256;
constexpr size_t kHeadBytes = 7;

} // namespace

KeyOrder::KeyOrder(const KeyOrder &arrivals, int field, ZERTypeCode type)
    : m_field(field), m_isText(isText(type))
{
    std::vector<Entry> entries;
    entries.reserve(arrivals.size());
    arrivals.forEach([&](Record *record) { entries.push_back({keyOf(record).head, record}); });

    const auto byHead = [](const Entry &a, const Entry &b) { return a.head < b.head; };
    const auto byText = [this](const Entry &a, const Entry &b) {
        return keyOf(a.record).text < keyOf(b.record).text;
    };
    std::stable_sort(entries.begin(), entries.end(), byHead);
    // Equal heads mostly mean equal texts, and then one pass over the run is enough.
    for (auto run = entries.begin(); m_isText && run != entries.end();) {
        const auto end = std::find_if(run, entries.end(),
                                      [&](const Entry &entry) { return entry.head != run->head; });
        if (!std::is_sorted(run, end, byText))
            std::stable_sort(run, end, byText);
        run = end;
    }
    for (const Entry &entry : entries)
        append(entry);
}

Record *KeyOrder::at(int position) const
{
    if (position < 0 || position >= m_size)
        return nullptr;
    const auto start = std::upper_bound(m_starts.begin(), m_starts.end(), position) - 1;
    return m_blocks[start - m_starts.begin()][position - *start].record;
}

int KeyOrder::find(const Value &value) const
{
    if (m_size == 0)
        return -1;
    const Key wanted = keyOf(value);
    const auto [block, offset] = lowerBound(wanted, 0);
    if (size_t(offset) == m_blocks[block].size())
        return -1;
    const Key found = keyOf(m_blocks[block][offset].record);
    return found.head == wanted.head && found.text == wanted.text ? m_starts[block] + offset : -1;
}

int KeyOrder::positionOf(const Record *record) const
{
    const auto [block, offset] = lowerBound(keyOf(record), record->serial);
    return m_starts[block] + offset;
}

void KeyOrder::insert(Record *record)
{
    const Key key = keyOf(record);
    if (m_size == 0 || m_blocks.back().back().head < key.head) {
        append({key.head, record});
        return;
    }
    const auto [index, offset] = lowerBound(key, record->serial);
    Block &block = m_blocks[index];
    block.insert(block.begin() + offset, {key.head, record});
    grow(index, 1);
    if (block.size() < 2 * kBlockSize)
        return;
    Block upperHalf(block.begin() + kBlockSize, block.end());
    block.resize(kBlockSize);
    m_blocks.insert(m_blocks.begin() + index + 1, std::move(upperHalf));
    m_starts.insert(m_starts.begin() + index + 1, m_starts[index] + int(kBlockSize));
}

void KeyOrder::erase(const Record *record)
{
    const auto [index, offset] = lowerBound(keyOf(record), record->serial);
    Block &block = m_blocks[index];
    block.erase(block.begin() + offset);
    grow(index, -1);
    if (block.empty()) {
        m_blocks.erase(m_blocks.begin() + index);
        m_starts.erase(m_starts.begin() + index);
    }
}

KeyOrder::Key KeyOrder::keyOf(const Value &value) const
{
    if (!value)
        return {0, {}};
    if (!m_isText)
        return {std::uint64_t(numberIn<std::int32_t>(value).value_or(0) + (1LL << 32)), {}};
    std::uint64_t head = 1;
    for (size_t i = 0; i < kHeadBytes; ++i)
        head = head << 8 | (i < value->size() ? static_cast<unsigned char>((*value)[i]) : 0);
    return {head, *value};
}

KeyOrder::Key KeyOrder::keyOf(const Record *record) const
{
    return m_field == kByArrival ? Key{record->serial, {}} : keyOf(record->row.cell(m_field).value);
}

KeyOrder::Place KeyOrder::lowerBound(const Key &key, std::uint32_t serial) const
{
    const auto isBefore = [&](const Entry &entry) {
        if (entry.head != key.head)
            return entry.head < key.head;
        const int order = keyOf(entry.record).text.compare(key.text);
        return order != 0 ? order < 0 : entry.record->serial < serial;
    };
    const auto block = std::partition_point(m_blocks.begin(), m_blocks.end() - 1,
                                            [&](const Block &b) { return isBefore(b.back()); });
    const auto entry = std::partition_point(block->begin(), block->end(), isBefore);
    return {size_t(block - m_blocks.begin()), int(entry - block->begin())};
}

void KeyOrder::append(const Entry &entry)
{
    if (m_blocks.empty() || m_blocks.back().size() >= kBlockSize) {
        m_blocks.emplace_back();
        m_starts.push_back(m_size);
    }
    m_blocks.back().push_back(entry);
    ++m_size;
}

void KeyOrder::grow(size_t block, int by)
{
    for (size_t i = block + 1; i < m_starts.size(); ++i)
        m_starts[i] += by;
    m_size += by;
}

} // namespace standin
