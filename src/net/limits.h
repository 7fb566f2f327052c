// How much of the server's time and memory one connection may take.
#pragma once

#include <chrono>
#include <cstddef>

namespace kestrune::net {

inline constexpr std::size_t kLargestSendQueue = 8 << 20;
inline constexpr std::size_t kLargestHttpBody = 64 << 10;
inline constexpr std::size_t kMostConnectionsPerAddress = 128;

// For each step of opening or closing a connection, and for an HTTP exchange.
inline constexpr std::chrono::seconds kStepTimeout{10};
// A quiet WebSocket is pinged after half of this, and dropped after all of it.
inline constexpr std::chrono::seconds kSilenceTimeout{20};

}  // namespace kestrune::net
