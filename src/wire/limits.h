// The bounds and the timing that both ends of a connection keep to.
#pragma once

#include <cstddef>

namespace kestrune::wire {

inline constexpr std::size_t kMostMessageBytes = 1 << 20;
// Of the keys, values and brackets in a message. Reading costs their square, so the server takes few.
inline constexpr int kMostRequestTokens = 500, kMostAnswerTokens = 20'000;
inline constexpr std::size_t kMostNameBytes = 20, kLeastPasswordBytes = 8, kMostPasswordBytes = 256;

// In seconds. A signed-in device pings; either end gives a connection up when it has heard nothing for too long.
inline constexpr double kPingInterval = 2, kLongestSilence = 8;

}  // namespace kestrune::wire
