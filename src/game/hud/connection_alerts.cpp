/*
 * Turns the room's events into alert texts and, where the server stays silent, into a timed exit
 * to the menu. Loss and recovery of this device's link meet in OnConnectionFailed, whichever event
 * reports them, while news of another seat becomes a passing alert. retry_timer is one slot for
 * two waits, so OnWhoseturnOnline can end either without knowing which one runs. holds_panel_
 * tells Stop whether the open panel is about a lost link.
 */
#include "game/hud/connection_alerts.h"

#include <cmath>

#include "game/hud/in_game_ui_manager.h"
#include "game/match/control_manager.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/room_membership.h"

namespace kestrune {
namespace {

constexpr Seconds kLongestWaitForServer = 45, kWelcomeTime = 2, kFailureTime = 1, kLeaveDelay = 2;
constexpr Seconds kReconnectedHide = 1, kPeerAlertTime = 2, kRoomLeftDelay = 1.5f;

}  // namespace

ConnectionAlerts::ConnectionAlerts(InGameUIManager& screen, AlertPanel& alerts)
    : Owner(PartOf{screen}), screen_(screen), alerts_(alerts) {
  Listen(MultiplayerManager::onWhoseTurnEvent, &ConnectionAlerts::OnWhoseturnOnline);
  Listen(MultiplayerManager::updateOnInternetLost, &ConnectionAlerts::OnConnectionFailed);
  Listen(MultiplayerManager::OnPeerUnreachable, &ConnectionAlerts::OnPlayerUnreachable);
  Listen(MultiplayerManager::OnPeerNowReachable, &ConnectionAlerts::OnPlayerNowReachable);
  Listen(MultiplayerManager::updateOnRoomLeft, &ConnectionAlerts::OnLeftRoom);
  Listen(MultiplayerManager::OnGameOverOnline, [this](const WinnerData&) {
    // The flag outlasts Stop, so that a room left after the end of the match no longer leads to
    // the menu through OnLeftRoom.
    isgameovertipcame = true;
    Stop();
  });
}

void ConnectionAlerts::WatchForFirstTurn() { retry_timer = Run(WaitForFirstTurn()); }

// Runs in retry_timer, so a turn cancels it in whichever wait it has reached. With no turn the
// exit comes after 45 + 2 = 47 s.
Routine ConnectionAlerts::WaitForFirstTurn() {
  alerts_.ShowAlert("Preparing Battle field please wait!!", kWelcomeTime);
  co_await Wait(kLongestWaitForServer);
  alerts_.ShowAlert("Server taking too long to respond!!", kFailureTime);
  co_await Wait(kLeaveDelay);
  screen_.GoToMenuScene();
}

// Drops the delayed calls as well, so that a countdown or an exit still waiting cannot go off over
// the results. An alert that is not about a lost link stays up.
void ConnectionAlerts::Stop() {
  retry_timer.Cancel();
  StopRoutines();
  CancelCalls();
  CancelTweens();
  // Nothing is left to count down or to hide it later.
  if (holds_panel_) alerts_.Hide();
  holds_panel_ = false;
}

void ConnectionAlerts::OnWhoseturnOnline(int, float, bool) {
  retry_timer.Cancel();
  alerts_.Clear();
  holds_panel_ = false;
}

void ConnectionAlerts::OnConnectionFailed(bool status, const std::string& msg) {
  if (isGameover()) return;
  if (status) {
    alerts_.SetText(msg);
    // holds_panel_ keeps its value until this call runs. A Stop within that second cancels the
    // call but still sees the flag, and closes the panel itself.
    After(kReconnectedHide, [this] {
      alerts_.Hide();
      holds_panel_ = false;
    });
    return;
  }
  alerts_.Show(msg);
  holds_panel_ = true;
  After(kCountdownDelay, [this] { StartCountdown(); });
}

void ConnectionAlerts::StartCountdown() {
  // A second loss starts again from 45 instead of running two countdowns side by side.
  retry_timer.Cancel();
  // The value falls by 45 in 45 s, so it can be read as the seconds left. The end borrows the
  // "connected" branch for its text and its closing after 1 s; the exit follows after 2 s, which
  // is 2 + 45 + 2 = 49 s after the loss.
  retry_timer = TweenValue(kCountdown, 0.f, kCountdown, [this](float left) { ShowCountdown(left); }).Then([this] {
    OnConnectionFailed(true, "Connection Lost – Returning to Menu");
    After(kLeaveDelay, [this] { screen_.GoToMenuScene(); });
  });
}

void ConnectionAlerts::ShowCountdown(float secondsLeft) {
  // Rounded down: 20.9 and 20.0 both give 20, so the state is asked for while the value is from 20
  // up to 21.
  const int left = static_cast<int>(std::floor(secondsLeft));
  // On every update of that second, not once: an answer to any of them will do.
  if (left == kStateRequestAt) MultiplayerManager::Instance()->SendUpdateGameStateToServer();
  alerts_.SetText(fmt::format("Reconnecting... {}s", left));
}

// An id that no seat has calls neither function. The loop does not stop at a match, so an id found
// at two seats is handled for both.
template <class Local, class Other>
void ConnectionAlerts::ForParticipant(const std::string& playerid, Local local, Other other) const {
  const int mine = TeamNumber(Match().setup.myTeam);
  // A copy, since an alert's handler might change the room's list.
  const std::vector<ParticipantDetails> seats = MultiplayerManager::Instance()->playerdetailsroomblock;
  for (const ParticipantDetails& seat : seats) {
    if (seat.PlayerId != playerid) continue;
    if (seat.PlayerColor == mine) {
      local();
    } else if (ColourOfTeam(seat.PlayerColor)) {
      other(seat.PlayerName);
    } else {
      Log::Warning("A seat of the room has no colour: {}", seat.ToString());
    }
  }
}

void ConnectionAlerts::OnPlayerUnreachable(const std::string& playerid) {
  if (isGameover()) return;
  ForParticipant(
      playerid, [this] { OnConnectionFailed(false, "Connection lost! Reconnecting...."); },
      [this](const std::string& name) { alerts_.ShowAlert(name + " is facing network issues!", kPeerAlertTime); });
}

void ConnectionAlerts::OnPlayerNowReachable(const std::string& playerid) {
  if (isGameover()) return;
  ForParticipant(
      playerid, [this] { OnConnectionFailed(true, "Connnection success! Updating Game"); },
      [this](const std::string& name) { alerts_.ShowAlert(name + " is came online!", kPeerAlertTime); });
}

void ConnectionAlerts::OnLeftRoom(const std::string& msg) {
  if (isgameovertipcame) return;
  alerts_.Show(msg);
  MultiplayerManager::Instance()->room().ForgetPlayers();
  After(kRoomLeftDelay, [this] { screen_.GoToMenuScene(); });
}

bool ConnectionAlerts::isGameover() const { return screen_.results.isGameover(); }

}  // namespace kestrune
