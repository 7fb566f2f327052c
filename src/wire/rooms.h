// What both ends know about real-time rooms.
#pragma once

#include <cstddef>
#include <string>

namespace kestrune::wire {

inline constexpr int kMostRoomSeats = 8;
inline constexpr std::size_t kMostRoomMessageBytes = 4096;

// Whom a room message can be for, besides one participant. The first is also the sender of the referee's messages.
inline constexpr char kToServer[] = "server", kToOthers[] = "others", kToAll[] = "all";

// The numbers travel, and are the status codes that the game sees.
enum class Membership { kInvited = 1, kJoined = 2 };

inline std::string ParticipantId(const std::string& room, const std::string& user) { return room + '_' + user; }

}  // namespace kestrune::wire
