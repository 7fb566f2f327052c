/*
 * Connects the parts of the match screen to the match and carries it from start to exit. Awake
 * subscribes to the events, Start sets the parts up for online or offline play, and OnGameStart
 * sets the clock going. OnMatchEnded quiets the parts that could disturb the results. The exits
 * meet in GoToMenuScene, which settles reports, room, tutorial and saved match before it loads the
 * menu.
 */
#include "game/hud/in_game_ui_manager.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/scene_manager.h"
#include "game/audio/audio_manager.h"
#include "game/hud/match_end_reports.h"
#include "game/hud/screenshot_sharing.h"
#include "game/match/control_manager.h"
#include "game/online/cloud_player_data.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/game_manager.h"
#include "game/scene_names.h"
#include "game/server_custom_data.h"

namespace kestrune {
namespace {

constexpr Seconds kXpFloatTime = 1.6f;
constexpr float kXpFloatHeight = 6;

}  // namespace

void InGameUIManager::Awake() {
  BecomeInstance();
  MatchScreen::PlugIn(*this);
  Listen(ControlManager::OnGameStart, &InGameUIManager::OnGameStart);
  alerts.Listen(ControlManager::ShowAlert, &AlertPanel::ShowAlert);
  alerts.Listen(Match().OnRejoinGameProgress, &AlertPanel::OnRejoinGameProgress);
  Listen(TokenScript::OnTokenKillXPAnim,
         [this](Vec3 pos, const std::string& text) { Run(TriggerXpAnimation(pos, text)); });
  Listen(view_.share->OnClick, PlayClick);
  Listen(view_.share->OnClick, [this] { Run(TakeScreenshotAndShare()); });
  for (const Ref<Button>& exit : view_.exits) {
    Listen(exit->OnClick, PlayClick);
    Listen(exit->OnClick, &InGameUIManager::GoToMenuScene);
  }
}

void InGameUIManager::Start() {
  settings.LoadSettings();
  view_.versionText->SetText("v " + ServerCustomData::ReturnVersionName());
  const MatchSetup& setup = Match().setup;
  // Comes before LoadGifts, which hides the button of the player's own seat; the other way round
  // this loop would show it again.
  for (const Colour colour : kColours) Match().seats.Of(colour).emojiBtn->SetActive(setup.online());
  if (setup.online()) {
    chat.LoadChatMessages();
    gifts.LoadGifts();
  } else {
    chat.Hide();
  }
}

void InGameUIManager::Update() {
  if (Input().KeyWentDown(Key::kBack) && !Match().turns.finalGameoverState) pause.OnBackKey();
}

void InGameUIManager::OnGameStart() {
  clock.StartGameTimer(0);
  if (Match().setup.online()) connection.WatchForFirstTurn();
}

void InGameUIManager::OnMatchEnded() {
  connection.Stop();
  clock.StopTimer();
  pause.Retire();
  chat.Hide();
  gifts.Retire();
}

// The text is taken by value because the routine goes on after the caller's string may be gone.
Routine InGameUIManager::TriggerXpAnimation(Vec3 pos, std::string text) {
  Label& label = *view_.xpAnimationText;
  label.SetText("+" + text + "xp");
  // Turned like the camera, so that the text faces it.
  label.node().SetWorldRotation(view_.virtualCamera->node().WorldRotation()).SetActive(true);
  co_await Over(kXpFloatTime, [&](float t) {
    label.SetAlpha(1 - t);
    // Halfway, at t = 0.5, the text is 3 units up and half transparent.
    label.node().SetWorldPosition(pos + kUp * (kXpFloatHeight * t));
  });
  label.SetActive(false);
}

void InGameUIManager::GoToMenuScene() {
  // A button, the countdown and a lost room can all ask to leave; a second request would report
  // the drop and leave the room twice.
  if (std::exchange(leaving_, true)) return;
  GameManager& game = *GameManager::Instance();
  const MatchSetup& setup = Match().setup;
  // A match without a result counts as dropped, with the clock's text as its length.
  if (!results.isGameover()) ReportDrop(setup.gameMode, clock.text());
  if (setup.online()) MultiplayerManager::Instance()->LeaveRoom();
  // Cleared for the next match, while the old value still decides the two steps below. Leaving the
  // tutorial marks it completed, even before its end.
  const bool tutorial = std::exchange(game.isTutorialActive, false);
  if (tutorial) {
    game.playerdata.IsTutorialCompleted = 1;
    CloudPlayerData::Instance()->SaveGameData();
  }
  // The saved data of an unfinished match is kept, so that it can be rejoined.
  if (results.isGameover() && !tutorial) game.DeleteRejoinGameData();
  // The scene lives to the end of this frame, and a menu that is still moving would stop the time again.
  pause.Retire();
  Scenes().Load(kMenuScene.name);
}

void InGameUIManager::SaveInto(RejoinGameData& saved) const {
  saved.turnSkipCount = {lives.turnSkipCount.begin(), lives.turnSkipCount.end()};
  saved.gameTime = clock.game_timer();
}

void InGameUIManager::RestoreFrom(const RejoinGameData& saved) {
  // Copies without a bounds check, so the saved list must not hold more counts than there are
  // colours.
  std::ranges::copy(saved.turnSkipCount, lives.turnSkipCount.begin());
  // The hearts are drawn from the counts, so they are redrawn after the copy.
  lives.UpdateLivesUI();
  clock.StartGameTimer(saved.gameTime);
}

}  // namespace kestrune
