#pragma once

#include "host/CfgRecords.h"

#include <utility>

/// A walker that takes the family first, bound to one family: the four names of a walk are one
/// walk.
template <auto Walker, TCfgObjectType Family>
inline constexpr auto inFamily = [](auto &&...arguments) {
    return Walker(Family, std::forward<decltype(arguments)>(arguments)...);
};
