/*
 * Steps a 64-bit state and mixes it into each number; Range and Between take one number a call,
 * except that an empty Range takes none.
 */
#include "engine/random.h"

#include "engine/device.h"

namespace kestrune {

// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint64_t Random::Next() {
  std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return z ^ z >> 31;
}

int Random::Range(int low, int high) {
  if (high <= low) return low;
  // Widened before subtracting, since the full int range gives 4294967295, too big for an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
}

float Random::Between(float low, float high) {
  constexpr int kFloatBits = 24;
  // 24 bits fit a float exactly, so the share stays below 1.
  const float share = static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
  return low + (high - low) * share;
}

Random& Rng() { return Device::Current().random(); }

}  // namespace kestrune
