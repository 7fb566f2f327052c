// Seeded random numbers that come out the same with every compiler, which the standard distributions do not promise.
#pragma once

#include <cstdint>

namespace kestrune {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t Next();
  // A whole number from `low` up to but not including `high`; `low` when there is none.
  int Range(int low, int high);
  // A number between `low` and `high`.
  float Between(float low, float high);

 private:
  std::uint64_t state_;
};

// The current device's numbers. Decoration that depends on being drawn keeps a Random of its own, so that looking at
// a run does not change it.
Random& Rng();

}  // namespace kestrune
