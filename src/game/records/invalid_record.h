// For checking a record that was read from the device or the network.
#pragma once

#include <stdexcept>

namespace kestrune {

class InvalidRecord : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline void Require(bool holds, const char* otherwise) {
  if (!holds) throw InvalidRecord(otherwise);
}

// Both ends included.
template <class T>
bool InRange(T value, T low, T high) {
  return value >= low && value <= high;
}

}  // namespace kestrune
