// Gets a phone into a match by the way a player would: a new one, or one that is "resumed" from a position made up for
// the purpose. With loaded dice, that lets a test or the tour bring about any moment of the game.
#pragma once

#include <array>
#include <deque>
#include <memory>

#include "game/records/rejoin_game_data.h"
#include "sim/simulator.h"

namespace kestrune::sim {

inline constexpr int kBase = -1;
using Counts = std::array<int, kTokensPerColour>;

// The first colour is on turn and is the local one. Against the computer it is the only local one.
RejoinGameData Position(MatchMode mode, const std::vector<std::pair<Colour, Counts>>& players);

// The name by which a token, or a thing on a colour's seat, can be tapped. The second needs a running match.
std::string TokenName(Colour colour, int index);
std::string OnSeat(Colour colour, std::string_view name);

// The seven-day reward opens by itself on a launch once the daily records have come; this waits for them and closes
// it, as a player who wants the menu would, and turns down the tutorial's offer that would follow.
void CloseDailyReward(Simulator& simulator, Phone& phone);

class Table {
 public:
  // A returning player accepted the menu's terms long ago, so the menu signs in as soon as it opens. A new one sees the
  // terms first; both have answered the offer of the tutorial already. A first run is a fresh install in every way: the
  // terms, then the daily reward, then the offer.
  enum class Player { kReturning, kNew, kFirstRun };

  Table(Simulator& simulator, Phone& phone, Player player = Player::kReturning);

  // Accepts the terms if they are shown, and closes the daily reward.
  void WaitForMenu();
  void StartMatch(MatchMode mode, int players, Colour colour);
  // The stored match, or `position` in its place, by the offer to resume. The game is started afresh.
  void Resume();
  void Resume(const RejoinGameData& position);

  // The next rolls, whoever makes them. After them the dice are fair again.
  void LoadDice(const std::vector<int>& rolls);
  // Taps the die of the colour on turn as soon as that can be done, and waits for `number` to come up.
  void Roll(int number);
  void TapOnSeat(std::string_view name);
  // Through the info popup.
  void UsePowerUp(int slot);

 private:
  void EnterBy(std::string_view button);

  Simulator& simulator_;
  Phone& phone_;
  std::shared_ptr<std::deque<int>> rolls_ = std::make_shared<std::deque<int>>();
};

}  // namespace kestrune::sim
