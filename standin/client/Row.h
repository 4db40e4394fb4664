#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

/// The bytes of one value, or nothing for a null. Numbers are in the machine's byte order.
using Value = std::optional<std::string_view>;

template <typename Number>
std::string_view bytesOf(const Number &number)
{
    return {reinterpret_cast<const char *>(&number), sizeof number};
}

/// Nothing for a null and for bytes of another size.
template <typename Number>
std::optional<Number> numberIn(const Value &value)
{
    Number number{};
    if (!value || value->size() != sizeof number)
        return {};
    std::memcpy(&number, value->data(), sizeof number);
    return number;
}

struct Cell
{
    Value value;
    /// To be sent by an update.
    bool marked = false;
};

/// The cells of one record in a single allocation, laid out as they are in a packed array. The row
/// does not know how many it has; its array does. A NUL follows every value.
class Row
{
public:
    explicit Row(std::string_view cells);
    static Row ofNulls(int count);
    /// Refers to cells that outlive the row, until one of them is set.
    static Row borrowing(const char *cells);

    Cell cell(int index) const;
    void setCell(int index, const Cell &cell, int count);
    std::string_view bytes(int count) const;

    static void appendCell(std::string &out, const Cell &cell);
    /// Takes one cell off untrusted bytes; nothing when they do not start with a whole one.
    static std::optional<Cell> takeCell(std::string_view &bytes);

private:
    Row() = default;

    const char *startOf(int index) const;

    std::unique_ptr<char[]> m_owned;
    const char *m_bytes = nullptr;
};

} // namespace standin
