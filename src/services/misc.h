// Small helpers of the game-services client: byte arrays and argument checks.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/bridge/value.h"

namespace kestrune {

using bridge::Bytes;

class Misc {
 public:
  // Throws std::out_of_range, naming the argument at fault. The offset must lie inside the array.
  static Bytes GetSubsetBytes(const Bytes& array, int offset, int length) {
    if (offset < 0 || offset >= std::ssize(array)) throw std::out_of_range("offset");
    if (length < 0 || length > std::ssize(array) - offset) throw std::out_of_range("length");
    return {array.begin() + offset, array.begin() + offset + length};
  }

  // False when either is missing.
  static bool BuffersAreIdentical(const std::optional<Bytes>& a, const std::optional<Bytes>& b) { return a && a == b; }

  // Hands on a pointer or a function; throws std::invalid_argument for an empty one.
  template <class T>
  static T CheckNotNull(T value, const char* paramName = "value") {
    if (!value) throw std::invalid_argument(paramName);
    return value;
  }

  // A truth as the client's log lines spell it.
  static const char* ToText(bool truth) { return truth ? "True" : "False"; }
};

}  // namespace kestrune
