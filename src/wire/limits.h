// The bounds and the timing that both ends of a connection keep to.
#pragma once

#include <cstddef>

namespace kestrune::wire {

inline constexpr std::size_t kMostMessageBytes = 1 << 20;
inline constexpr std::size_t kMostNameBytes = 20, kLeastPasswordBytes = 8, kMostPasswordBytes = 256;

// In seconds. A signed-in device pings; either end gives a connection up when it has heard nothing for too long.
inline constexpr double kPingInterval = 2, kLongestSilence = 8;

}  // namespace kestrune::wire
