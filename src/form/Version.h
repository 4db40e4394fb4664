#pragma once

#include <cstdint>

/// Major, minor, release and build.
constexpr std::uint64_t kVersion[] = {2, 1, 0, 0};
constexpr char kAuthor[] = "Разработчики конфигуратора Zex";
