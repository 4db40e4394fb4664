#include "client/Compression.h"

#define ZLIB_CONST
#include <zlib.h>

namespace standin {

std::string compressed(std::string_view bytes)
{
    uLongf size = compressBound(bytes.size());
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef *>(out.data()), &size,
             reinterpret_cast<const Bytef *>(bytes.data()), bytes.size());
    out.resize(size);
    return out;
}

bool looksCompressed(std::string_view bytes)
{
    // The two bytes of the stream's header: its method, and a check over both.
    constexpr unsigned kDeflate = 0x78;
    constexpr unsigned kCheckDivisor = 31;
    return bytes.size() >= 2 && Byte(bytes[0]) == kDeflate
           && (kDeflate << 8 | Byte(bytes[1])) % kCheckDivisor == 0;
}

std::optional<std::string> decompressed(std::string_view bytes)
{
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef *>(bytes.data());
    stream.avail_in = uInt(bytes.size());

    std::string out;
    int result = inflateInit(&stream);
    while (result == Z_OK) {
        char chunk[16384];
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - stream.avail_out);
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END)
        return {};
    return out;
}

} // namespace standin
