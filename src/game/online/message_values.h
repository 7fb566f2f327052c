// How the handlers of the game server's messages read a value. A member that is missing is a null pointer, never an
// error by itself: the strict readings throw BadValue for it, the lenient ones give their zero. Every number that then
// picks a colour, a seat, a token or a slot is checked against its range before it is used.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrune::message_values {

using Json = nlohmann::json;

// A value that a strict reading could not take, or a number out of its range.
class BadValue : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The member of that name, or null when the value is no object or lacks it.
const Json* Member(const Json* object, std::string_view name);
// The k-th element, or null past the end or for a value that is no array.
const Json* Element(const Json* array, int k);
// The number of elements; 0 for anything but an array.
int Count(const Json* array);

// A string's own text; a number's shortest decimal text of up to 15 digits (3, 2.5); "True" or "False"; nothing for a
// missing value.
std::optional<std::string> Text(const Json* value);
std::string TextOrEmpty(const Json* value);

// Strict readings of the text: a decimal integer, a decimal number, or true or false in any case. White space around
// it is allowed. Each names `what` in the BadValue it throws.
int StrictInt(const Json* value, std::string_view what);
float StrictDecimal(const Json* value, std::string_view what);
bool StrictBool(const Json* value, std::string_view what);

// Lenient readings: a number, or a text that reads as one, cut toward zero; 0 for anything else.
int LenientInt(const Json* value);
float LenientDecimal(const Json* value);
// True for true, for any number (0 too) and for any text but "false" and the empty one; false when missing.
bool LenientBool(const Json* value);

// Two ids are the same when both are missing, or both strings with the same characters.
bool SameId(const Json* a, const Json* b);
// An id and the device's own text: the same string, or missing while the text is empty.
bool SameId(const Json* a, std::string_view text);

// `value` if it lies in [lowest, highest]; otherwise a BadValue that names `what`.
int InRange(int value, int lowest, int highest, std::string_view what);

// What a failure was, for the log: its kind and its message.
std::string Describe(const std::exception& failure);

}  // namespace kestrune::message_values
