// The fixture for tests of a match: the real game on one simulated phone, played by taps from a made-up position. The
// phone's device is current, so a test can look inside. An error in the log fails the test.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "game/hud/in_game_ui_manager.h"
#include "game/match/control_manager.h"
#include "game/powerups/power_up_manager.h"
#include "game/powerups/power_up_script.h"
#include "game/records/game_manager.h"
#include "game/scene_names.h"
#include "game/tutorial/tutorial_manager.h"
#include "sim/table.h"

namespace kestrune {

class MatchTest : public testing::Test {
 protected:
  using enum Colour;
  static constexpr int kBase = sim::kBase, kHome = kHomeCount;
  static constexpr sim::Counts kInBase{kBase, kBase, kBase, kBase};

  explicit MatchTest(sim::SimulatorOptions options = {}) : simulator(std::move(options)) {
    phone.ports.log.least_level = LogLevel::kDebug;
    scope_.emplace(phone.device());
  }

  // Red, on turn, against Yellow, on whose side of the ring a count is 18 more.
  static RejoinGameData Duel(sim::Counts red, sim::Counts yellow = kInBase, MatchMode mode = MatchMode::kLocal) {
    return sim::Position(mode, {{kRed, red}, {kYellow, yellow}});
  }
  static RejoinGameData Holding(PowerUpType type, RejoinGameData position, Colour colour = kRed, int slot = 0) {
    position.powerUpSlots[colour][slot] = static_cast<int>(type);
    return position;
  }

  // A restarted phone builds its device in the same place, so it stays current.
  void Begin(const RejoinGameData& position) { table.Resume(position); }
  // As the online lobby and the tutorial will: Red is local, against Yellow.
  void BeginScripted(MatchMode mode, bool tutorial = false) {
    table.WaitForMenu();
    GameManager& game = *GameManager::Instance();
    game.GameMode = mode;
    game.numplayer = 2;
    game.whosePlay = {{true, false, true, false}};
    game.UserTeam = {{true}};
    game.isTutorialActive = tutorial;
    Scenes().Load(kMatchScene.build_index);
    simulator.Step();
  }

  // The tutorial's board without its steps: the director only hands out the first turn, to Red.
  void BeginTutorialBoard() {
    BeginScripted(MatchMode::kComputer, true);
    TutorialManager::Instance()->tutorialSteps.clear();
    Wait(0.6f);
  }

  void Wait(Seconds duration) { simulator.Wait(duration); }
  void TapToken(Colour colour, int index) { phone.Tap(sim::TokenName(colour, index)); }
  bool CanTapToken(Colour colour, int index) { return phone.CanTap(sim::TokenName(colour, index)); }
  void WaitForTurnOf(Colour colour) {
    simulator.WaitUntil("a turn", [=] { return Match().dice.invites(colour); });
  }
  // Each colour in turn skips until it is that one's turn.
  void SkipTo(Colour colour) {
    do {
      InGameUIManager::Instance()->lives.turnSkipCount = {};
      Match().turns.SkipTurnKnowlingly(OnTurn());
    } while (OnTurn() != colour && !Match().timer.isPowerUpAnimationPlaying());
  }

  static Colour OnTurn() { return Match().turns.whoseTurn().value(); }
  static const Piece& PieceOf(Colour colour, int index) { return Match().Token(colour, index).piece(); }
  static int CountOf(Colour colour, int index) {
    return PieceOf(colour, index).in_base() ? kBase : PieceOf(colour, index).count;
  }
  static int Skips(Colour colour) { return InGameUIManager::Instance()->lives.turnSkipCount[colour]; }
  static PlayerPowerUpHolder& Holder(Colour colour) { return PowerUpManager::Instance()->GetHolder(colour); }

  int TimesLogged(std::string_view part) const { return phone.ports.log.Count(part); }

  sim::Simulator simulator;
  sim::Phone& phone = simulator.phone();
  sim::Table table{simulator, phone};

 private:
  std::optional<Device::Scope> scope_;
};

}  // namespace kestrune
