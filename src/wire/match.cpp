/*
 * Packs a match's fee into a matchmaking variant and reads it back, both by way of decimal digits.
 */
#include "wire/match.h"

#include <charconv>
#include <limits>
#include <string>

namespace kestrune::wire::match {

std::optional<std::uint32_t> RandomVariant(std::int64_t fee) {
  if (fee < 0) return std::nullopt;
  const std::string digits = "1" + std::to_string(fee);
  std::uint32_t variant = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), variant);
  // The largest fee that fits is 999999999, giving 1999999999; 1000000000 gives eleven digits,
  // which from_chars reports as out of range.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return variant;
}

std::optional<std::int64_t> FeeOfVariant(std::uint32_t variant) {
  const std::string digits = std::to_string(variant);
  // kPrivateVariant, 20, stops here.
  if (digits.size() < 2 || digits.front() != '1') return std::nullopt;
  // "10" and "1050" would name fees that RandomVariant never writes that way.
  if (digits.size() > 2 && digits[1] == '0') return std::nullopt;
  return std::stoll(digits.substr(1));
}

}  // namespace kestrune::wire::match
