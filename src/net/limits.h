// How much of the server's time and memory one connection may take.
#pragma once

#include <chrono>
#include <cstddef>

namespace kestrune::net {

inline constexpr std::size_t kLargestSendQueue = 8 << 20;
// What the unsent messages of all the server's connections may take together, unless its operator says otherwise.
inline constexpr std::size_t kUsualSendBudget = 64 << 20;
// A connection may always hold this much unsent, whatever its share of the budget: a few answers and events.
inline constexpr std::size_t kLeastSendShare = 64 << 10;
inline constexpr std::size_t kLargestHttpBody = 64 << 10;
inline constexpr std::size_t kMostConnectionsPerAddress = 128;
// The share of the server's time that the WebSockets from one address may take, together, and what they may take at
// once: twenty devices that play on one network take a few thousandths.
inline constexpr double kShareOfTimePerAddress = 0.02;
inline constexpr std::chrono::milliseconds kTimeAtOncePerAddress{50};

// For each step of opening or closing a connection, and for an HTTP exchange.
inline constexpr std::chrono::seconds kStepTimeout{10};
// A quiet WebSocket is pinged after half of this, and dropped after all of it.
inline constexpr std::chrono::seconds kSilenceTimeout{20};
// For the other side to take one message. A peer that sends but never reads would otherwise never be timed out.
inline constexpr std::chrono::seconds kSendTimeout{5};

}  // namespace kestrune::net
