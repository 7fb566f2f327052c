#include "game/hud/lives.h"

#include "game/match/control_manager.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/game_manager.h"

namespace kestrune {

Lives::Lives(Owner& whole, const View& view) : Owner(PartOf{whole}), view_(view) {
  Listen(ControlManager::OnTurnSkip, &Lives::OnTurnSkip);
  Listen(MultiplayerManager::kickedFromRoom, &Lives::KickedFromRoom);
}

void Lives::UpdateLivesUI() const {
  for (const Colour colour : kColours) {
    const auto& hearts = Match().seats.Of(colour).lives;
    for (int i = 0; i < kLives; ++i)
      hearts[i]->SetOverrideSprite(i < kLives - turnSkipCount[colour] ? Sprite() : view_.lostlivesprite);
  }
}

void Lives::OnTurnSkip(Colour colour) {
  if (turnSkipCount[colour] <= kLives) {
    ++turnSkipCount[colour];
    return UpdateLivesUI();
  }
  KickedFromRoom("You have been kicked out as being inactive for too long!");
  GameManager::Instance()->DeleteRejoinGameData();
}

void Lives::KickedFromRoom(const std::string& msg) {
  view_.kickmsg->SetText(msg);
  view_.kickPanel->SetActive(true);
  Match().turns.MarkGameOver();
  // The panel comes while the player taps for a turn: on the die, on a token under its button, or with the second
  // click of a double one. None of those may leave it unread.
  view_.leave->SetInteractable(false);
  reading_.Cancel();
  reading_ = Run(LetLeaveAfterReading());
}

// In real time, as the match may be paused.
Routine Lives::LetLeaveAfterReading() {
  co_await WaitReal(kTimeToRead);
  view_.leave->SetInteractable(true);
}

}  // namespace kestrune
