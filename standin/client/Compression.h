#pragma once

// Compressed data is a plain zlib stream.

#include <optional>
#include <string>
#include <string_view>

namespace standin {

std::string compressed(std::string_view bytes);
bool looksCompressed(std::string_view bytes);
/// Nothing when the stream is damaged or cut short.
std::optional<std::string> decompressed(std::string_view bytes);

} // namespace standin
