#include "client/Row.h"

namespace standin {
namespace {

// A cell starts with one byte: the mark, and below it 0 for a null, the length plus one, or
// kLongValue when the length follows in four bytes.
constexpr unsigned kMark = 0x80;
constexpr unsigned kNull = 0;
constexpr unsigned kLongValue = 0x7F;

unsigned lengthCode(const char *cell)
{
    return static_cast<unsigned char>(*cell) & ~kMark;
}

Cell readCell(const char *cell)
{
    const bool marked = static_cast<unsigned char>(*cell) & kMark;
    const unsigned code = lengthCode(cell);
    if (code == kNull)
        return {{}, marked};
    if (code != kLongValue)
        return {std::string_view(cell + 1, code - 1), marked};
    std::uint32_t length = 0;
    std::memcpy(&length, cell + 1, sizeof length);
    return {std::string_view(cell + 1 + sizeof length, length), marked};
}

size_t cellSize(const char *cell)
{
    const unsigned code = lengthCode(cell);
    if (code != kLongValue)
        return code + 1;
    std::uint32_t length = 0;
    std::memcpy(&length, cell + 1, sizeof length);
    return 1 + sizeof length + length + 1;
}

} // namespace

Row::Row(std::string_view cells) : m_owned(new char[cells.size()]), m_bytes(m_owned.get())
{
    cells.copy(m_owned.get(), cells.size());
}

Row Row::borrowing(const char *cells)
{
    Row row;
    row.m_bytes = cells;
    return row;
}

Row Row::ofNulls(int count)
{
    return Row(std::string(count, char(kNull)));
}

Cell Row::cell(int index) const
{
    return readCell(startOf(index));
}

void Row::setCell(int index, const Cell &cell, int count)
{
    std::string cells(bytes(index));
    appendCell(cells, cell);
    cells.append(startOf(index + 1), startOf(count));
    *this = Row(cells);
}

std::string_view Row::bytes(int count) const
{
    return {m_bytes, size_t(startOf(count) - m_bytes)};
}

const char *Row::startOf(int index) const
{
    const char *cell = m_bytes;
    for (; index > 0; --index)
        cell += cellSize(cell);
    return cell;
}

void Row::appendCell(std::string &out, const Cell &cell)
{
    const unsigned mark = cell.marked ? kMark : 0;
    if (!cell.value) {
        out += char(mark | kNull);
        return;
    }
    const auto length = std::uint32_t(cell.value->size());
    if (length + 1 < kLongValue) {
        out += char(mark | (length + 1));
    } else {
        out += char(mark | kLongValue);
        out += bytesOf(length);
    }
    out += *cell.value;
    out += '\0';
}

std::optional<Cell> Row::takeCell(std::string_view &bytes)
{
    if (bytes.empty()
        || (lengthCode(bytes.data()) == kLongValue && bytes.size() <= sizeof(std::uint32_t)))
        return {};
    const size_t size = cellSize(bytes.data());
    if (size > bytes.size() || (size > 1 && bytes[size - 1] != '\0'))
        return {};
    const Cell cell = readCell(bytes.data());
    bytes.remove_prefix(size);
    return cell;
}

} // namespace standin
