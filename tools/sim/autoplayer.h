// Plays the people's turns of a match on one phone, by taps and at random. It looks inside the game to learn what there
// is to do, but can only do what a player could. It uses its power-ups, and now and then dawdles until its time is all
// but over.
#pragma once

#include <string>
#include <vector>

#include "sim/simulator.h"

namespace kestrune::sim {

class Autoplayer {
 public:
  Autoplayer(Simulator& simulator, Phone& phone, std::uint64_t seed)
      : simulator_(simulator), phone_(phone), random_(seed) {}

  // Whether a match is running and not yet over.
  bool playing() const;
  // A pause and, if there is anything to tap, a tap.
  void Act();
  // Until the match is over, or for at most `duration`.
  void Play(Seconds duration);

 private:
  Seconds Pause();
  static std::vector<std::string> Wishes();

  Simulator& simulator_;
  Phone& phone_;
  Random random_;
};

}  // namespace kestrune::sim
