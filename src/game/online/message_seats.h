// The seats of a message from the game server, "playerdata", as its handlers walk them, and the numbers in them that
// name a colour, a token or a place.
#pragma once

#include <fmt/core.h>

#include <optional>

#include "engine/log.h"
#include "game/online/message_values.h"
#include "rules/board.h"
#include "rules/colour.h"
#include "wire/match.h"

namespace kestrune::message_seats {

using message_values::Json;

inline const Json* Seats(const Json& message) { return message_values::Member(&message, "playerdata"); }
inline const Json* Room(const Json& message) { return message_values::Member(&message, "gameroom"); }
inline const Json* Of(const Json& seat, std::string_view name) { return message_values::Member(&seat, name); }

// A seat's "name" as the lobby and the match show it: shortened to fit, with two dots.
inline constexpr int kShownNameLength = 8;
std::string ShownName(const Json& seat);
// A player's picture: the server names a picture of its own by its path, which the room's member of that participant
// id has as a web address. The server's own player has none, and a picture of no member is left as it is.
std::string WebPicture(std::string picture, const std::string& participant);
inline std::string SeatPicture(const Json& seat) {
  return WebPicture(message_values::TextOrEmpty(Of(seat, "profileicon")),
                    message_values::TextOrEmpty(Of(seat, "playerid")));
}

// Runs `work(i, seat)` for each seat from the first. A failure costs that seat alone: a warning with `fence`, the
// seat's index and what went wrong.
template <class Work>
void ForEachSeat(const Json& message, std::string_view fence, Work&& work) {
  const Json* const seats = Seats(message);
  for (int i = 0; i < message_values::Count(seats); ++i) {
    try {
      work(i, *message_values::Element(seats, i));
    } catch (const std::exception& failure) {
      Log::Warning("{}{}: {}", fence, i, message_values::Describe(failure));
    }
  }
}

// The first seat whose "playerid" is the id in `id`; null for none.
inline const Json* SeatWithId(const Json& message, const Json* id) {
  const Json* const seats = Seats(message);
  for (int i = 0; i < message_values::Count(seats); ++i) {
    const Json* const seat = message_values::Element(seats, i);
    if (message_values::SameId(Of(*seat, "playerid"), id)) return seat;
  }
  return nullptr;
}

// The seat on turn: the first whose "playerid" is the room's "whoseturn".
inline const Json* TurnSeat(const Json& message) {
  return SeatWithId(message, message_values::Member(Room(message), "whoseturn"));
}

// A team number 1..4 as a colour.
inline Colour TeamColour(int team, std::string_view what) {
  return kColours[message_values::InRange(team, 1, kColourCount, what) - 1];
}
inline int TokenIndex(int token, std::string_view what) {
  return message_values::InRange(token, 0, kTokensPerColour - 1, what);
}
// A token's place: a count up to home, or the base.
inline int Position(int place, std::string_view what) {
  return message_values::InRange(place, 0, wire::match::kInBase, what);
}

}  // namespace kestrune::message_seats
