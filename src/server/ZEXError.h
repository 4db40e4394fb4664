#pragma once

#include <string>

/// The Russian text of a result of the client library, in UTF-8, and then " (<code>)".
std::string zex_error(int code);
