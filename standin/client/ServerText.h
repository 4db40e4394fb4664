#pragma once

// The database holds UTF-8 and the interface speaks Windows-1251.

#include <QString>

#include <string>
#include <string_view>

namespace standin {

QString decodeText(std::string_view cp1251);
/// What the code page lacks and what is not UTF-8 becomes '?'. The result lies in `utf8` or in
/// `buffer`, which a caller with many texts reuses.
std::string_view encodeText(std::string_view utf8, std::string &buffer);

} // namespace standin
