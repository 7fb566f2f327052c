// Who plays a match, and how.
#pragma once

#include <vector>

#include "game/records/match_mode.h"
#include "rules/colour.h"

namespace kestrune {

struct MatchSetup {
  bool online() const { return IsOnline(gameMode); }
  bool pass_and_play() const { return gameMode == MatchMode::kLocal; }

  // The colours that take part, in the order of their turns.
  std::vector<Colour> activePlayer() const {
    std::vector<Colour> colours;
    for (const Colour colour : kColours) {
      if (whosePlaying[colour]) colours.push_back(colour);
    }
    return colours;
  }

  MatchMode gameMode = MatchMode::kComputer;
  PerColour<bool> whosePlaying;
  PerColour<bool> UserTeam;      // Played by a person on this device.
  Colour myTeam = Colour::kRed;  // The first of those.
};

}  // namespace kestrune
