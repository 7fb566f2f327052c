// What the match asks of its screen, which lies above it: the turns that each seat has skipped, which its row of
// lives shows, and the screen's share of a resumed match, the lives and the clock. The screen's front plugs itself
// in when it wakes.
#pragma once

#include "game/plugged.h"
#include "rules/colour.h"

namespace kestrune {

struct RejoinGameData;

class MatchScreen : public Plugged<MatchScreen> {
 public:
  virtual int Skips(Colour colour) const = 0;
  // Shown by the next UpdateLivesUI.
  virtual void SetSkips(Colour colour, int skips) = 0;
  virtual void UpdateLivesUI() = 0;

  virtual void SaveInto(RejoinGameData& saved) const = 0;
  virtual void RestoreFrom(const RejoinGameData& saved) = 0;

 protected:
  ~MatchScreen() = default;
};

}  // namespace kestrune
