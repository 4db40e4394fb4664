#pragma once

#include "client/ServerDatabase.h"

#include <optional>

namespace standin {

/// Runs exactly one statement and gives its rows as a packed array; nothing on failure.
std::optional<std::string> packedResult(ServerDatabase &database, const std::string &sql);

} // namespace standin
