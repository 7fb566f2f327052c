// Plays many whole matches, on all cores, and counts what goes wrong. A match's seed decides everything about it, the
// number of players and the player's colour included, so any one can be replayed alone.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace kestrune::sim {

struct SoakOptions {
  // Or "local"; "random" or "private": online, two to four phones met at random or by a room's code; "tutorial": a
  // new player takes the tutorial by taps; "monkey": ten minutes of random taps; or "devices": one account on two
  // phones that play apart, and at the same time, and meet again.
  std::string mode = "computer";
  int matches = 12;
  std::uint64_t seed = 1;
  // Kills the game at random moments, and resumes it. Online, also takes links down and up, slows them, and starts
  // the server afresh. The monkey is also killed right after coins or items change hands, and its link slowed and
  // its calendar moved on.
  bool faults = false;
};

// Prints each failure with the command that replays it, then the totals. True when nothing went wrong.
bool Soak(const SoakOptions& options, std::ostream& output);

}  // namespace kestrune::sim
