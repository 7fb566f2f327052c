// A number of coins in little room: 999, 1.3K, 2.0M. Halves are rounded away from zero.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>
#include <utility>

namespace kestrune {

inline std::string FormatCoinsValue(std::int64_t number) {
  constexpr std::pair<std::int64_t, char> kUnits[] = {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}};
  for (const auto& [unit, letter] : kUnits) {
    if (number < unit) continue;
    const std::int64_t tenths = (number / (unit / 20) + 1) / 2;
    return fmt::format("{}.{}{}", tenths / 10, tenths % 10, letter);
  }
  return std::to_string(number);
}

}  // namespace kestrune
