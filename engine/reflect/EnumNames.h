#pragma once

#include <array>
#include <string_view>
#include <utility>

/// Gives reflection the names of an enumeration's members, for assets, tables and logs. It stands after the
/// enumeration, in the same namespace; for one inside a class, write `friend` before it.
///
///     TAVO_ENUM(SpaceMode, World, Local)
#define TAVO_ENUM(TEnum, ...)                                                      \
    inline auto DescribeEnum(TEnum) {                                              \
        using enum TEnum;                                                          \
        return std::pair(std::string_view(#__VA_ARGS__), std::array{__VA_ARGS__}); \
    }
