/*
 * Finds seats by player or by colour, counts those still playing and turns a token's place into
 * its number in the messages.
 */
#include "server/referee/match_state.h"

#include <algorithm>

#include "wire/match.h"

namespace kestrune::server {

Seat* MatchState::SeatOf(UserId user) {
  // Bots are passed over, as their user is 0. A seat that has left is still found, so `present`
  // needs its own test.
  const auto seat = std::ranges::find_if(seats, [&](const Seat& each) { return !each.bot && each.user == user; });
  return seat == seats.end() ? nullptr : &*seat;
}

Seat* MatchState::SeatOf(Colour colour) {
  // A seat without a colour never matches.
  const auto seat = std::ranges::find(seats, std::optional(colour), &Seat::colour);
  return seat == seats.end() ? nullptr : &*seat;
}

const Seat* MatchState::SeatOf(Colour colour) const { return const_cast<MatchState&>(*this).SeatOf(colour); }

int MatchState::Present() const { return static_cast<int>(std::ranges::count(seats, true, &Seat::present)); }

int WirePosition(const Piece& piece) { return piece.in_base() ? wire::match::kInBase : piece.count; }

}  // namespace kestrune::server
