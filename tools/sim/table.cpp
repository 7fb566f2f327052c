/*
 * Builds match positions by hand and takes a phone through the menu into a match, where the next
 * rolls can be fixed. Position turns plain counts into a saved game, which Resume stores before it
 * restarts the game and takes the menu's offer. StartMatch goes through the set-up panel instead,
 * and both ways end in EnterBy, which hooks the dice of the new match to the table's queue of
 * rolls. The game's own state is reached through Phone::Inside, while taps are made from outside
 * it.
 */
#include "sim/table.h"

#include "game/economy/daily_task_manager.h"
#include "game/match/control_manager.h"
#include "game/menu/match_set_up.h"
#include "game/menu/terms_gate.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/game_manager.h"
#include "game/scene_names.h"
#include "game/tutorial/tutorial_offer.h"

namespace kestrune::sim {
namespace {

// The two exact values are tested first: kBase is -1, so the comparison with the ring's end would
// take it for a token in play.
TokenState StateAt(int count) {
  if (count == kBase) return TokenState::InitState;
  if (count == kHomeCount) return TokenState::FinalState;
  return count <= kLastRingCount ? TokenState::NormalState : TokenState::SafeState;
}

// The colour first, then the seats across the table from it.
std::vector<Colour> Seated(Colour colour, int players) {
  std::vector<Colour> seated = ComputerSeats(colour, players);
  seated.insert(seated.begin(), colour);
  return seated;
}

}  // namespace

RejoinGameData Position(MatchMode mode, const std::vector<std::pair<Colour, Counts>>& players) {
  const Colour first = players.at(0).first;
  RejoinGameData position{.saved = true,
                          .myTeam = ColourIndex(first),
                          .WhoseTurn = TeamNumber(first),
                          .numPlayer = static_cast<int>(players.size()),
                          .gamemode = mode};
  // Every token gets its identity, also those of colours that do not play. With four tokens to a
  // colour, token 6 becomes Team 2, TeamPos 2.
  for (int i = 0; i < kTokenCount; ++i)
    position.allTokens[i] = {.Team = i / kTokensPerColour + 1, .TeamPos = i % kTokensPerColour};
  for (const auto& [colour, counts] : players) {
    position.whosePlay[colour] = 1;
    position.UserTeam[colour] = colour == first || mode == MatchMode::kLocal;
    position.finalState[colour] = static_cast<int>(std::ranges::count(counts, kHomeCount));
    for (int i = 0; i < kTokensPerColour; ++i) {
      Tokens& token = position.allTokens[ColourIndex(colour) * kTokensPerColour + i];
      token.tokenstate = StateAt(counts[i]);
      // A token in base is stored with count 0, the same as one on its first square, so only
      // tokenstate tells the two apart.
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

Table::Table(Simulator& simulator, Phone& phone, Player player) : simulator_(simulator), phone_(phone) {
  if (player == Player::kFirstRun) return;
  phone_.Inside([player] {
    if (player == Player::kReturning) Prefs().SetInt(TermsGate::kPrivacyKey, 1);
    Prefs().SetInt(TutorialOffer::kFirstTimeKey, 0);
    Prefs().Flush();
  });
}

void CloseDailyReward(Simulator& simulator, Phone& phone) {
  constexpr Seconds kSettle = 5;
  const auto loaded = [&] {
    return phone.Inside([] {
      const Ref<Node> node = Scenes().root().Find("DailyTaskManager");
      const Ref<DailyTaskManager> daily = node ? node->Get<DailyTaskManager>() : Ref<DailyTaskManager>();
      return MultiplayerManager::isSignIn() && daily && daily->loaded();
    });
  };
  // Nor does such a player want the tutorial, whose offer would come next.
  phone.Inside([] {
    Prefs().SetInt(TutorialOffer::kFirstTimeKey, 0);
    Prefs().Flush();
  });
  // The preference above is written even when the server takes no guests; only the wait for the
  // daily records is skipped then.
  if (!simulator.options().server.guests) return;
  // Gives up quietly after kSettle, so a caller that needs the sign-in or the records must still
  // wait for them itself.
  for (Seconds waited = 0; waited < kSettle && !loaded(); waited += Simulator::kFrame) simulator.Step();
  simulator.Step();
  if (constexpr std::string_view kClose = "DailyRewardPanel/Card/Close"; phone.CanTap(kClose)) phone.Tap(kClose);
}

void Table::WaitForMenu() {
  simulator_.WaitUntil("the menu", [&] { return phone_.device().scenes().current().name == kMenuScene.name; });
  simulator_.Step();
  // Must come before CloseDailyReward, which waits for a sign-in that a new player gets only by
  // accepting the terms.
  if (phone_.CanTap("Terms/Card/Accept")) phone_.Tap("Terms/Card/Accept");
  CloseDailyReward(simulator_, phone_);
}

void Table::StartMatch(MatchMode mode, int players, Colour colour) {
  WaitForMenu();
  simulator_.WaitUntil("signing in", [&] { return phone_.Inside([] { return MultiplayerManager::isSignIn(); }); });
  phone_.Tap(mode == MatchMode::kComputer ? "Modes/Computer" : "Modes/Local");
  phone_.Tap(fmt::format("{} Players", players));
  if (mode == MatchMode::kComputer) {
    phone_.Tap(fmt::format("Characters/{}", kColourNames[colour]));
  } else {
    // A local match starts with some colours chosen: these taps make it `colour` and the seats across from it.
    // A full choice takes no more, so the colours that are not wanted go first.
    const std::vector<Colour> wanted = Seated(colour, players), chosen = LocalColours(players);
    const auto tap_where = [&](const std::vector<Colour>& in, const std::vector<Colour>& not_in) {
      for (const Colour other : in) {
        if (std::ranges::count(not_in, other) == 0) phone_.Tap(fmt::format("Characters/{}", kColourNames[other]));
      }
    };
    // Colours in both lists are left alone, since a tap would drop them. With red and green chosen
    // and red and blue wanted, this taps green away and the next line adds blue.
    tap_where(chosen, wanted);
    tap_where(wanted, chosen);
  }
  EnterBy("SetUp/Card/Play");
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
    // Stored and flushed while the game still runs, because Resume begins by killing it.
    GameManager::Instance()->SaveRejoinGameData(position);
    Prefs().Flush();
  });
  Resume();
}

void Table::EnterBy(std::string_view button) {
  phone_.Tap(button);
  simulator_.WaitUntil("the match", [&] { return phone_.device().scenes().current().name == kMatchScene.name; });
  phone_.Inside([&] {
    // Done anew on each entry, as each match has its own dice. The lambda shares ownership of the
    // queue, so LoadDice reaches a match that is already running, and it keeps the match's own
    // draw for when the queue is empty.
    Match().dice.LoadDraw([rolls = rolls_, fair = Match().dice.draw](int low, int high) {
      if (rolls->empty()) return fair(low, high);
      const int roll = rolls->front();
      rolls->pop_front();
      return roll;
    });
  });
}

// Replaces whatever rolls were left over; it does not add to them.
void Table::LoadDice(const std::vector<int>& rolls) { rolls_->assign(rolls.begin(), rolls.end()); }

void Table::Roll(int number) {
  LoadDice({number});
  simulator_.WaitUntil("a die to tap",
                       [&] { return phone_.Inside([] { return Match().dice.invites(*Match().turns.whoseTurn()); }); });
  TapOnSeat("Dice");
  // An empty queue shows that the match has drawn the number. The move that follows is not waited
  // for.
  simulator_.WaitUntil(
      "the roll", [&] { return rolls_->empty(); }, 1);
}

void Table::TapOnSeat(std::string_view name) {
  phone_.Tap(phone_.Inside([&] { return OnSeat(Match().turns.whoseTurn().value(), name); }));
}

// Slots count from 0. This ends with the tap on Use, so choosing a target is left to the caller.
void Table::UsePowerUp(int slot) {
  TapOnSeat(fmt::format("Slot{}", slot));
  simulator_.Wait(0.2f);
  phone_.Tap("Use");
  simulator_.Wait(0.2f);
}

}  // namespace kestrune::sim
