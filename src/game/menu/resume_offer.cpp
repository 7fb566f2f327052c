/*
 * Describes the stored match on a panel and, if the player accepts, copies it into GameManager
 * before loading the match scene. The record is read again on accepting, and declining deletes it.
 */
#include "game/menu/resume_offer.h"

#include "game/audio/audio_manager.h"
#include "game/menu/match_set_up.h"
#include "game/menu/offline_start.h"
#include "game/menu/panel_stack.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/game_manager.h"
#include "game/scene_names.h"

namespace kestrune {

ResumeOffer::ResumeOffer(Owner& whole, MenuShell& shell, View view, PanelStack& stack)
    : Owner(PartOf{whole}), shell_(shell), view_(std::move(view)), stack_(stack) {
  Listen(view_.resume->OnClick, [this] { ReJoinGame(); });
  Listen(view_.discard->OnClick, [this] { CloseRejoinPanel(); });
}

void ResumeOffer::Offer() {
  const GameManager& game = *GameManager::Instance();
  if (!game.IsRejoinGamedataAvailable()) return;
  const RejoinGameData match = game.LoadRejoinGameData();
  // A stored team that matches no colour falls back to red, here and in ReJoinGame, so the text
  // and the resumed match agree.
  const Colour mine = ColourAt(match.myTeam).value_or(Colour::kRed);
  view_.details->SetText(match.gamemode == MatchMode::kLocal
                             ? fmt::format("A pass and play match of {} players awaits you.", match.numPlayer)
                             : fmt::format("Your {}-player match against the computer, as {}, is waiting for you.",
                                           match.numPlayer, kCharacterNames[mine]));
  view_.rejoinGamePanel->SetActive(true);
  stack_.Push(*view_.rejoinGamePanel);
}

void ResumeOffer::ReJoinGame() {
  PlayClick();
  // Returning here leaves the panel open and the record stored, so the player can try again after
  // signing in.
  if (!MultiplayerManager::isSignIn()) {
    shell_.AlertMessage("Please sign in to play.", 2);
    shell_.ShowLoginPage(true);
    return;
  }
  GameManager& game = *GameManager::Instance();
  const RejoinGameData match = game.LoadRejoinGameData();
  const Colour mine = ColourAt(match.myTeam).value_or(Colour::kRed);
  game.GameMode = match.gamemode;
  game.numplayer = match.numPlayer;
  // Both tables are cleared first because the computer branch only sets entries to true; colours
  // of an earlier match would otherwise stay marked.
  game.UserTeam = game.whosePlay = {};
  game.isTutorialActive = false;
  game.isOptedToRejoin = true;
  if (match.gamemode == MatchMode::kComputer) {
    game.UserTeam[mine] = game.whosePlay[mine] = true;
    // UserTeam marks the player's colour alone, whosePlay the computer's seats as well.
    for (const Colour seat : ComputerSeats(mine, match.numPlayer)) game.whosePlay[seat] = true;
  } else {
    // Pass and play takes both tables from the record, where 1 means true and any other value
    // false.
    for (const Colour colour : kColours) {
      game.UserTeam[colour] = match.UserTeam[colour] == 1;
      game.whosePlay[colour] = match.whosePlay[colour] == 1;
    }
  }
  OfflineStart::LoadLevel(kMatchScene.build_index);
}

void ResumeOffer::CloseRejoinPanel() {
  PlayClick();
  view_.rejoinGamePanel->SetActive(false);
  stack_.Pop(*view_.rejoinGamePanel);
  GameManager& game = *GameManager::Instance();
  game.isOptedToRejoin = false;
  game.DeleteRejoinGameData();
}

}  // namespace kestrune
