/*
 * Reads single values out of parsed JSON for the message handlers. Member and Element give
 * pointers into the message, which must outlive them, and pass a null pointer on, so lookups can
 * be chained without a check at each step. The strict readings turn a value into text first and
 * then parse that text, so a number and the same number in quotes read alike. The lenient ones
 * look at the JSON type directly and fall back to a default.
 */
#include "game/online/message_values.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <typeinfo>

namespace kestrune::message_values {
namespace {

// Gives a view into the caller's text, not a copy. For " 12 " the first kept index is 1 and the
// last is 2, so the length is 2 - 1 + 1 = 2.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits, with a sign, a fraction and an exponent as allowed; the whole text or nothing.
std::optional<double> Number(std::string_view text, bool fraction_allowed) {
  // The form is checked by hand before from_chars, which would also take words such as "inf" and
  // stop quietly at the first character it cannot use.
  text = Trimmed(text);
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  const std::size_t digits_from = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  // A digit on either side of the point is enough: ".5" and "5." pass where a fraction is allowed,
  // "." does not.
  bool any_digit = at > digits_from;
  if (fraction_allowed && at < text.size() && text[at] == '.') {
    const std::size_t fraction_from = ++at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    any_digit = any_digit || at > fraction_from;
  }
  if (!any_digit) return std::nullopt;
  if (fraction_allowed && at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t exponent_from = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    // An exponent mark needs digits after it, so "1e" and "1e+" are refused.
    if (at == exponent_from) return std::nullopt;
  }
  // Anything left over refuses the whole text, as in "12abc" or "1 2".
  if (at != text.size()) return std::nullopt;
  // from_chars takes no leading plus.
  const std::string_view unsigned_part = text.front() == '+' ? text.substr(1) : text;
  double value = 0;
  const auto [end, error] = std::from_chars(unsigned_part.data(), unsigned_part.data() + unsigned_part.size(), value);
  // A number too large for a double, such as 1e999, is an error here and reads as no number.
  if (error != std::errc() || end != unsigned_part.data() + unsigned_part.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// 2.9 gives 2, -2.9 gives -2 and 1e10 gives 2147483647. The clamp must come before the cast, since
// converting a double outside int's range is undefined.
int Truncated(double value) {
  if (!std::isfinite(value)) return 0;
  constexpr double kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::trunc(value), kLowest, kHighest));
}

// Booleans, nulls, arrays and objects are no numbers here, so true reads leniently as 0.
std::optional<double> NumericValue(const Json* value) {
  if (!value) return std::nullopt;
  if (value->is_number()) return value->get<double>();
  if (value->is_string()) return Number(value->get_ref<const std::string&>(), true);
  return std::nullopt;
}

[[noreturn]] void Fail(std::string_view what, const Json* value, std::string_view wanted) {
  throw BadValue(fmt::format("\"{}\" is {}, not {}", what, value ? value->dump() : "missing", wanted));
}

}  // namespace

const Json* Member(const Json* object, std::string_view name) {
  if (!object || !object->is_object()) return nullptr;
  const auto found = object->find(name);
  return found == object->end() ? nullptr : &*found;
}

const Json* Element(const Json* array, int k) {
  // The const operator[] does not check its index, so the range is tested first.
  if (!array || !array->is_array() || k < 0 || k >= static_cast<int>(array->size())) return nullptr;
  return &(*array)[static_cast<std::size_t>(k)];
}

int Count(const Json* array) { return array && array->is_array() ? static_cast<int>(array->size()) : 0; }

// A JSON null counts as missing. Objects and arrays come back as their JSON text, which the strict
// readings then refuse.
std::optional<std::string> Text(const Json* value) {
  if (!value || value->is_null()) return std::nullopt;
  if (value->is_string()) return value->get<std::string>();
  if (value->is_boolean()) return value->get<bool>() ? "True" : "False";
  // Fifteen digits hold every int exactly. A whole value loses its fraction, so 3.0 becomes "3".
  if (value->is_number()) return fmt::format("{:.15g}", value->get<double>());
  return value->dump();
}

std::string TextOrEmpty(const Json* value) { return Text(value).value_or(""); }

// The number 3.0 passes, as its text is "3", but the text "3.0" or "1e3" is refused. The range is
// checked before the cast.
int StrictInt(const Json* value, std::string_view what) {
  const std::optional<std::string> text = Text(value);
  const std::optional<double> number = text ? Number(*text, false) : std::nullopt;
  if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
    Fail(what, value, "an integer");
  return static_cast<int>(*number);
}

float StrictDecimal(const Json* value, std::string_view what) {
  const std::optional<std::string> text = Text(value);
  const std::optional<double> number = text ? Number(*text, true) : std::nullopt;
  if (!number || std::abs(*number) > std::numeric_limits<float>::max()) Fail(what, value, "a number");
  return static_cast<float>(*number);
}

bool StrictBool(const Json* value, std::string_view what) {
  // The trimmed view points into a temporary that lives until the end of this statement, so it is
  // copied into a string at once.
  std::string text{Trimmed(Text(value).value_or(""))};
  // The lambda takes an unsigned char because tolower is undefined for negative values other than
  // EOF.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  if (text != "true" && text != "false") Fail(what, value, "true or false");
  return text == "true";
}

int LenientInt(const Json* value) { return Truncated(NumericValue(value).value_or(0)); }

float LenientDecimal(const Json* value) {
  const double number = NumericValue(value).value_or(0);
  // A number too large for a float becomes 0, where LenientInt would clamp it to the nearest
  // limit.
  return std::abs(number) > std::numeric_limits<float>::max() ? 0.f : static_cast<float>(number);
}

bool LenientBool(const Json* value) {
  if (!value || value->is_null()) return false;
  if (value->is_boolean()) return value->get<bool>();
  // Numbers, arrays and objects all count as true. Text is not trimmed below, so " false" with its
  // space is true as well.
  if (!value->is_string()) return true;
  std::string text = value->get<std::string>();
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return !text.empty() && text != "false";
}

// The null test is on the pointers: a JSON null is present but is no string, so it matches
// nothing, not even another null. Ids sent as numbers do not match either.
bool SameId(const Json* a, const Json* b) {
  if (!a || !b) return !a && !b;
  return a->is_string() && b->is_string() && *a == *b;
}

bool SameId(const Json* a, std::string_view text) {
  if (!a) return text.empty();
  return a->is_string() && a->get_ref<const std::string&>() == text;
}

// Both ends are allowed, and the value is handed back so that the check can stand inside an
// expression. A colour of 5 in 1..4 throws "colour 5 is outside 1..4".
int InRange(int value, int lowest, int highest, std::string_view what) {
  if (value < lowest || value > highest)
    throw BadValue(fmt::format("{} {} is outside {}..{}", what, value, lowest, highest));
  return value;
}

std::string Describe(const std::exception& failure) {
  int status = 0;
  // The demangled name is allocated with malloc, so it is released with free. typeid on the
  // reference gives the type that was really thrown, and its raw name is used if demangling fails.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(typeid(failure).name(), nullptr, nullptr, &status), &std::free);
  return fmt::format("{}: {}", status == 0 && name ? name.get() : typeid(failure).name(), failure.what());
}

}  // namespace kestrune::message_values
