#include "sim/table.h"

#include "game/match/control_manager.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/game_manager.h"
#include "game/scene_names.h"

namespace kestrune::sim {
namespace {

TokenState StateAt(int count) {
  if (count == kBase) return TokenState::InitState;
  if (count == kHomeCount) return TokenState::FinalState;
  return count <= kLastRingCount ? TokenState::NormalState : TokenState::SafeState;
}

}  // namespace

RejoinGameData Position(MatchMode mode, const std::vector<std::pair<Colour, Counts>>& players) {
  const Colour first = players.at(0).first;
  RejoinGameData position{.saved = true,
                          .myTeam = ColourIndex(first),
                          .WhoseTurn = TeamNumber(first),
                          .numPlayer = static_cast<int>(players.size()),
                          .gamemode = mode};
  for (int i = 0; i < kTokenCount; ++i)
    position.allTokens[i] = {.Team = i / kTokensPerColour + 1, .TeamPos = i % kTokensPerColour};
  for (const auto& [colour, counts] : players) {
    position.whosePlay[colour] = 1;
    position.UserTeam[colour] = colour == first || mode == MatchMode::kLocal;
    position.finalState[colour] = static_cast<int>(std::ranges::count(counts, kHomeCount));
    for (int i = 0; i < kTokensPerColour; ++i) {
      Tokens& token = position.allTokens[ColourIndex(colour) * kTokensPerColour + i];
      token.tokenstate = StateAt(counts[i]);
      token.currCount = std::max(counts[i], 0);
      token.InSafeZone = counts[i] != kBase && IsSafeSquare(counts[i]);
    }
  }
  return position;
}

std::string TokenName(Colour colour, int index) { return fmt::format("{}Token{}", kColourNames[colour], index); }

std::string OnSeat(Colour colour, std::string_view name) {
  return fmt::format("Seat{}/{}", PlacesBetween(Match().setup.myTeam, colour), name);
}

void Table::WaitForMenu() {
  simulator_.WaitUntil("the menu", [&] { return phone_.device().scenes().current().name == kMenuScene.name; });
  simulator_.Step();
}

void Table::StartMatch(MatchMode mode, int players, Colour colour) {
  WaitForMenu();
  phone_.Tap(kColourNames[colour]);
  phone_.Tap(fmt::format("{} Players", players));
  EnterBy(mode == MatchMode::kComputer ? "SetUp/Computer" : "SetUp/Local");
}

void Table::Resume() {
  phone_.Kill();
  phone_.Start();
  WaitForMenu();
  // A match may be played only by a player who has signed in, or its prize would find no wallet.
  simulator_.WaitUntil("signing in", [&] { return phone_.Inside([] { return MultiplayerManager::isSignIn(); }); });
  EnterBy("Resume");
}

void Table::Resume(const RejoinGameData& position) {
  phone_.Inside([&] {
    GameManager::Instance()->SaveRejoinGameData(position);
    Prefs().Flush();
  });
  Resume();
}

void Table::EnterBy(std::string_view button) {
  phone_.Tap(button);
  simulator_.WaitUntil("the match", [&] { return phone_.device().scenes().current().name == kMatchScene.name; });
  phone_.Inside([&] {
    Match().dice.draw = [rolls = rolls_, fair = Match().dice.draw](int low, int high) {
      if (rolls->empty()) return fair(low, high);
      const int roll = rolls->front();
      rolls->pop_front();
      return roll;
    };
  });
}

void Table::LoadDice(const std::vector<int>& rolls) { rolls_->assign(rolls.begin(), rolls.end()); }

void Table::Roll(int number) {
  LoadDice({number});
  simulator_.WaitUntil("a die to tap",
                       [&] { return phone_.Inside([] { return Match().dice.invites(*Match().turns.whoseTurn()); }); });
  TapOnSeat("Dice");
  simulator_.WaitUntil(
      "the roll", [&] { return rolls_->empty(); }, 1);
}

void Table::TapOnSeat(std::string_view name) {
  phone_.Tap(phone_.Inside([&] { return OnSeat(Match().turns.whoseTurn().value(), name); }));
}

void Table::UsePowerUp(int slot) {
  TapOnSeat(fmt::format("Slot{}", slot));
  simulator_.Wait(0.2f);
  phone_.Tap("Use");
  simulator_.Wait(0.2f);
}

}  // namespace kestrune::sim
