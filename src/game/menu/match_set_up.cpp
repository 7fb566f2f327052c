/*
 * Takes the player from a mode button to a match. Random and private matches are handed to the
 * callbacks in online_, while the two offline modes open a panel where the number of players and
 * the colours are chosen. PlayerCount and CharacterSelect keep the choice both here, as a count,
 * and in GameManager, as tables by colour; StartGame checks the count, then pays through start_ or
 * offers a video. While start_ is locked, the handlers ignore presses, so the choice cannot change
 * under a start.
 */
#include "game/menu/match_set_up.h"

#include "game/audio/audio_manager.h"
#include "game/marketing/game_analytics_manager.h"
#include "game/marketing/social_analytics.h"
#include "game/menu/menu_shell.h"
#include "game/menu/offline_start.h"
#include "game/menu/reachability.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/game_manager.h"
#include "game/records/inventory.h"

namespace kestrune {
namespace {

constexpr const char* kOffline = "You are offline <br> Please Check Your Internet...";
constexpr std::int64_t kComputerFees[] = {50, 75, 100};  // For two, three and four.
constexpr std::int64_t kLocalFee = 25;
constexpr Seconds kShortfallTime = 1.5f, kFullTime = 2.5f, kChooseTime = 1;

void ReportModeClick(std::string_view click) {
  GameAnalyticsManager::Instance()->SendEvents("Game_Mode_Click", click);
  SocialAnalytics::LogAppEvent("Game_Mode_Click", {{"button", std::string(click)}});
}

std::string Shortfall(std::int64_t fee, std::int64_t coins) {
  return fmt::format("You need {} more coins to play!", fee - coins);
}

}  // namespace

// A local match costs 25 whatever the number. Against the computer three players give index 1, a
// fee of 75; a number outside 2 to 4 is clamped first, so the table is never read beyond its ends.
std::int64_t OfflineEntryFee(MatchMode mode, int players) {
  if (mode == MatchMode::kLocal) return kLocalFee;
  return kComputerFees[std::clamp(players, MatchSetUp::kFewestPlayers, MatchSetUp::kMostPlayers) -
                       MatchSetUp::kFewestPlayers];
}

// The seats of the computer only, counted in steps from the player's colour, so there is one fewer
// than there are players. Two players sit two steps apart.
std::vector<Colour> ComputerSeats(Colour mine, int players) {
  switch (players) {
    case 2: return {ColourAfter(mine, 2)};
    case 3: return {ColourAfter(mine, 2), ColourAfter(mine, 3)};
    case 4: return {ColourAfter(mine, 1), ColourAfter(mine, 2), ColourAfter(mine, 3)};
    default: Log::Error("Something went wrong! No seats for {} players", players); return {};
  }
}

std::vector<Colour> LocalColours(int players) {
  using enum Colour;
  switch (players) {
    case 2: return {kRed, kYellow};
    case 3: return {kRed, kYellow, kBlue};
    default: return {kRed, kGreen, kYellow, kBlue};
  }
}

MatchSetUp::MatchSetUp(Owner& whole, View view, MenuShell& shell, OfflineStart& start, OnlineEntry online)
    : Owner(PartOf{whole}), view_(std::move(view)), shell_(shell), start_(start), online_(std::move(online)) {
  // The mode's value is the index of its button, so the view's array must follow the order of the
  // enum.
  for (const MatchMode mode : {MatchMode::kRandom, MatchMode::kComputer, MatchMode::kLocal, MatchMode::kPrivate})
    Listen(view_.modes[static_cast<int>(mode)]->OnClick, [this, mode] { PlayButton(mode); });
  // Button 0 stands for two players, button 1 for three and so on.
  for (int i = 0; i < std::ssize(view_.playerCounts); ++i)
    Listen(view_.playerCounts[i].button->OnClick, [this, i] { PlayerCount(kFewestPlayers + i); });
  for (const Colour colour : kColours)
    Listen(view_.characters[colour].button->OnClick, [this, colour] { CharacterSelect(colour); });
  Listen(view_.play->OnClick, [this] { StartGame(); });
  Listen(view_.close->OnClick, [this] { CloseAI_Local_Panel(); });
}

bool MatchSetUp::Locked() const { return start_.locked(); }

void MatchSetUp::PlayButton(MatchMode gamemode) {
  if (Locked()) return;
  // Set before OpenOffline runs, because PlayerCount and CharacterSelect read it to choose the fee
  // and the rules of selection.
  gamemode_ = gamemode;
  PlayClick();
  if (!NetworkReachable()) shell_.AlertMessage(kOffline, 2);
  if (!MultiplayerManager::isSignIn()) {
    shell_.AlertMessage(kOffline, 2);
    shell_.ShowLoginPage(true);
    return;
  }
  switch (gamemode) {
    case MatchMode::kRandom: return PlayRandomMatch();
    case MatchMode::kComputer:
    case MatchMode::kLocal: return OpenOffline(gamemode);
    case MatchMode::kPrivate:
      online_.privateRoom();
      ReportModeClick("Private_Click");
      return;
  }
}

void MatchSetUp::PlayRandomMatch() {
  const std::int64_t fee = MultiplayerManager::Instance()->entryfee, coins = Inventory::Coins();
  // The server takes the fee; the device only checks that the player can pay it.
  if (coins < fee) {
    shell_.AlertMessage(Shortfall(fee, coins), kShortfallTime);
    // The offer waits as long as the message stays, so that it does not cover the shortfall at
    // once.
    After(kShortfallTime, [this] { online_.offerVideoForFee(AdsManager::AdType::PlayOnlineMatch); });
    return;
  }
  online_.randomMatch();
  ReportModeClick("Online_Click");
}

void MatchSetUp::OpenOffline(MatchMode mode) {
  view_.modeButtons->SetActive(false);
  view_.VsAI_localMode_Panel->SetActive(true);
  view_.title->SetText(mode == MatchMode::kComputer ? "Play the Computer" : "Pass & Play");
  // Does more than set a number: it also makes a first choice of colours and shows the fee, so the
  // panel opens ready to start.
  PlayerCount(mode == MatchMode::kComputer ? kMostPlayers : kFewestPlayers);
  ReportModeClick(mode == MatchMode::kComputer ? "QuickMatch_Click" : "Local_Click");
}

void MatchSetUp::CloseAI_Local_Panel() {
  if (Locked()) return;
  PlayClick();
  view_.VsAI_localMode_Panel->SetActive(false);
  view_.modeButtons->SetActive(true);
  shell_.PopPanelFromStack(*view_.VsAI_localMode_Panel);
}

// The count, the two tables and the marks describe one choice and must be cleared together. A
// colour left in UserTeam would make the next CharacterSelect take it off instead of choosing it.
void MatchSetUp::ClearChoice() {
  GameManager& game = *GameManager::Instance();
  selectioncount_ = 0;
  game.UserTeam = game.whosePlay = {};
  for (const Colour colour : kColours) Mark(colour, false);
}

void MatchSetUp::Mark(Colour colour, bool chosen) const {
  view_.characters[colour].marker->SetActive(chosen);
  // Hidden in either case: a colour that the player takes or gives up is not a computer's seat.
  view_.computerMarks[colour]->SetActive(false);
}

void MatchSetUp::PlayerCount(int n) {
  if (Locked() || n < kFewestPlayers || n > kMostPlayers) return;
  PlayClick();
  num_player_ = n;
  GameManager::Instance()->numplayer = n;
  for (int i = 0; i < std::ssize(view_.playerCounts); ++i)
    view_.playerCounts[i].marker->SetActive(kFewestPlayers + i == n);
  // Must come before the selections below, which toggle. Going from two to three local players,
  // red and yellow would otherwise be switched off.
  ClearChoice();
  if (gamemode_ == MatchMode::kComputer) {
    offlineEntryfee_ = OfflineEntryFee(gamemode_, n);
    CharacterSelect(Colour::kRed);
  } else if (gamemode_ == MatchMode::kLocal) {
    offlineEntryfee_ = OfflineEntryFee(gamemode_, n);
    for (const Colour colour : LocalColours(n)) CharacterSelect(colour);
  }
  view_.entryfeetxtOffline->SetText(std::to_string(offlineEntryfee_));
}

void MatchSetUp::CharacterSelect(Colour colour) {
  if (Locked()) return;
  GameManager& game = *GameManager::Instance();
  // Against the computer a press replaces the choice. After clearing, neither the toggle nor the
  // full check below can apply, so pressing the chosen colour again simply chooses it anew.
  if (gamemode_ == MatchMode::kComputer) ClearChoice();
  PlayClick();
  if (game.UserTeam[colour]) {
    selectioncount_ -= 1;
    game.UserTeam[colour] = game.whosePlay[colour] = false;
    Mark(colour, false);
    return;
  }
  // Reached in pass and play when all places are taken: with two of two chosen, a third colour is
  // refused until one is given up or the number is raised.
  if (selectioncount_ >= num_player_) {
    if (gamemode_ == MatchMode::kLocal) shell_.AlertMessage("Change Player Count to Select Character", kFullTime);
    return;
  }
  // UserTeam holds the colours played by people on this device, whosePlay all colours in the
  // match. One person against two computers gives one entry in the first and three in the second.
  game.UserTeam[colour] = game.whosePlay[colour] = true;
  if (gamemode_ == MatchMode::kComputer) {
    // One press fills every seat, the computers' included, so the count goes from 0 straight to
    // num_player_ and StartGame accepts it.
    selectioncount_ += num_player_;
    for (const Colour seat : ComputerSeats(colour, num_player_)) {
      game.whosePlay[seat] = true;
      view_.computerMarks[seat]->SetActive(true);
    }
  } else {
    selectioncount_ += 1;
  }
  Mark(colour, true);
}

void MatchSetUp::StartGame() {
  if (Locked()) return;
  PlayClick();
  // In pass and play the count falls short when a colour was given up and no other taken, for
  // example two chosen for three players.
  if (num_player_ != selectioncount_) {
    shell_.AlertMessage("Choose Your Character!", kChooseTime);
    return;
  }
  GameManager::Instance()->GameMode = gamemode_;
  GameAnalyticsManager::Instance()->SendEvents(
      "Game_Start_Event", gamemode_ == MatchMode::kLocal ? "Local_Start" : "QuickMatch_Start",
      fmt::format("{}P", num_player_));
  const std::int64_t coins = Inventory::Coins();
  // A video may stand in for the coins; the match then starts without taking any.
  if (coins < offlineEntryfee_) return online_.offerVideoForFee(AdsManager::AdType::PlayQuickMatch);
  start_.Pay(offlineEntryfee_);
}

}  // namespace kestrune
