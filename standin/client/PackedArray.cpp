#include "client/PackedArray.h"

#include "client/LargeBuffers.h"

namespace standin {
namespace {

constexpr std::string_view kSignature = "ZEXARR1:";
constexpr size_t kHeaderSize = kSignature.size() + sizeof(std::uint32_t);

std::uint8_t takeByte(std::string_view &bytes)
{
    const auto byte = std::uint8_t(bytes.front());
    bytes.remove_prefix(1);
    return byte;
}

bool takeFields(RecordArray &array, std::string_view &bytes)
{
    if (bytes.empty())
        return false;
    for (int count = takeByte(bytes); count > 0; --count) {
        const Value name = Row::takeCell(bytes).value_or(Cell()).value;
        if (!name || bytes.empty() || array.addField(*name, ZERTypeCode(takeByte(bytes))) != zexOk)
            return false;
    }
    return true;
}

bool takeRecords(RecordArray &array, std::string_view &bytes)
{
    const std::string_view all = bytes;
    std::vector<std::uint32_t> offsets;
    while (!bytes.empty()) {
        offsets.push_back(std::uint32_t(all.size() - bytes.size()));
        takeByte(bytes);
        for (int i = 0; i < array.fieldCount; ++i) {
            const std::optional<Cell> cell = Row::takeCell(bytes);
            if (!cell || !fits(array.fields[i].type, cell->value))
                return false;
        }
    }
    array.adopt(all, offsets);
    return true;
}

} // namespace

Packer::Packer(const RecordArray &layout) : m_bytes(kSignature)
{
    m_bytes.resize(kHeaderSize);
    m_bytes += char(layout.fieldCount);
    for (int i = 0; i < layout.fieldCount; ++i) {
        addValue(layout.fields[i].name);
        m_bytes += char(layout.fields[i].type);
    }
}

void Packer::startRecord(std::uint8_t flags)
{
    // Memory costs only once it is touched, and each move of the bytes touches as much again.
    constexpr size_t kGrowth = 16;
    constexpr size_t kUsualRecord = 512;
    if (m_bytes.capacity() - m_bytes.size() < kUsualRecord)
        reserveLarge(m_bytes, (m_bytes.size() + kUsualRecord) * kGrowth);
    m_bytes += char(flags);
}

std::string Packer::finish()
{
    const auto length = std::uint32_t(m_bytes.size() - kHeaderSize);
    m_bytes.replace(kSignature.size(), sizeof length, bytesOf(length));
    return std::move(m_bytes);
}

std::string pack(const RecordArray &array)
{
    Packer packer(array);
    array.arrivals().forEach([&](const Record *record) {
        packer.startRecord(record->flags);
        packer.addCells(record->row.bytes(array.fieldCount));
    });
    return packer.finish();
}

int unpack(RecordArray &array, const char *packed)
{
    array.reset();
    // The interface passes no length, so the one behind a good signature has to be believed.
    if (std::strncmp(packed, kSignature.data(), kSignature.size()) != 0)
        return zexBadData;
    std::uint32_t length = 0;
    std::memcpy(&length, packed + kSignature.size(), sizeof length);

    std::string_view bytes(packed + kHeaderSize, length);
    if (takeFields(array, bytes) && takeRecords(array, bytes))
        return zexOk;
    array.reset();
    return zexBadData;
}

} // namespace standin
