#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The names of the parameters that one of the server's events carries.
struct ParametersForKey
{
    ParametersForKey(uint32_t eventCode, std::vector<std::string> parameterNames);

    uint32_t key;
    std::vector<std::string> names;
};

/// Describes the protocol for users of the session. Not ordered by key, and 703 stands twice.
extern const std::vector<ParametersForKey> gEventsParameters;
extern const ParametersForKey gBlanksParameters;
