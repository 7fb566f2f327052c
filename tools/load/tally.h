// What the players of one thread have seen, gathered without locks, and what all of them share.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kestrune::load {

// Shared by every thread, read by the run as it goes.
struct Census {
  std::atomic<int> signed_in{0}, signed_up{0};
  std::atomic<int> done{0};  // Players who only sign up, and have finished.
  std::atomic<int> in_matches{0};
  // While it is set, dice taps are timed.
  std::atomic<bool> measuring{false};
};

// Kept by one thread, read once it has stopped.
struct Tally {
  std::vector<float> tap_milliseconds;  // Of the taps sent while measuring, as they were answered.
  std::int64_t unanswered_taps = 0;     // Sent while measuring, and the turn moved on or the run ended without it.
  std::int64_t taps = 0, choices = 0, moves = 0, matches_begun = 0, matches_over = 0;
  // Faults: each by what it was, such as "room.send refused (8)" or "link lost".
  std::map<std::string, std::int64_t> faults;

  void Add(const Tally& other) {
    tap_milliseconds.insert(tap_milliseconds.end(), other.tap_milliseconds.begin(), other.tap_milliseconds.end());
    unanswered_taps += other.unanswered_taps;
    taps += other.taps;
    choices += other.choices;
    moves += other.moves;
    matches_begun += other.matches_begun;
    matches_over += other.matches_over;
    for (const auto& [what, count] : other.faults) faults[what] += count;
  }
};

}  // namespace kestrune::load
