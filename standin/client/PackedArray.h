#pragma once

// A record array as it travels: a signature, the length of the rest, the fields, then for each
// record its flags and its cells. Keys stay behind.

#include "client/RecordArray.h"

namespace standin {

class Packer
{
public:
    /// Takes only the fields of `layout`.
    explicit Packer(const RecordArray &layout);

    void startRecord(std::uint8_t flags = 0);
    void addValue(const Value &value) { Row::appendCell(m_bytes, {value}); }
    void addCells(std::string_view cells) { m_bytes += cells; }
    std::string finish();

private:
    std::string m_bytes;
};

std::string pack(const RecordArray &array);
/// Replaces all that the array holds; damaged bytes leave it empty and give zexBadData.
int unpack(RecordArray &array, const char *packed);

} // namespace standin
