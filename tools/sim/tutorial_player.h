// Plays the tutorial by taps, as a new player would: it follows the pointer, rolls when its dice is offered, taps one
// of the tokens on offer, presses the power that is lit, and taps the screen to read on. A careless one also taps
// where nothing asks for it and pauses and resumes the match now and then; it never skips. Where the script leaves the
// choice between two tokens, the seed's lowest two bits choose, so that any four seeds in a row play every pair.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/random.h"
#include "sim/simulator.h"

namespace kestrune::sim {

// What the pointer guide points at, on the current device's screen, while its finger shows.
std::optional<Vec2> PointedAt();

class TutorialPlayer {
 public:
  TutorialPlayer(Simulator& simulator, Phone& phone, std::uint64_t seed, bool careless)
      : simulator_(simulator), phone_(phone), seed_(seed), random_(seed), careless_(careless) {}

  // While the tutorial's match is on.
  bool playing() const;
  // The number of the running step, 1..19, or none before the first and after the last.
  std::optional<int> step() const;
  // A moment's thought, then one tap.
  void Act() {
    Dawdle();
    Move();
  }
  void Dawdle();
  void Move();

 private:
  std::optional<Vec2> PointerTarget() const;
  void Fidget();

  Simulator& simulator_;
  Phone& phone_;
  std::uint64_t seed_;
  Random random_;
  bool careless_;
};

}  // namespace kestrune::sim
