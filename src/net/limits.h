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
// The messages that the WebSockets from one address may deliver, together: a device sends one or two a second, and
// a match's burst of taps and chat, or twenty devices on one network, are well within this. Beyond it they are read
// more slowly.
inline constexpr double kMessagesPerAddressEachSecond = 100, kMessagesPerAddressAtOnce = 50;

// For each step of opening or closing a connection, and for an HTTP exchange.
inline constexpr std::chrono::seconds kStepTimeout{10};
// A quiet WebSocket is pinged after half of this, and dropped after all of it.
inline constexpr std::chrono::seconds kSilenceTimeout{20};
// For the other side to take one message. A peer that sends but never reads would otherwise never be timed out.
inline constexpr std::chrono::seconds kSendTimeout{5};

}  // namespace kestrune::net
