// What the match screen says about the connection in an online match: this device losing and regaining the room, the
// others' connections, and the room lost for good. While the connection is down it counts 45 s down, asks the game
// server for the whole game state when 20 s are left, and leaves for the menu if no turn came by the end.
//
// It also keeps the watch over the start of an online match, in the same slot as the countdown: every turn from the
// server ends either.
#pragma once

#include <string>

#include "engine/owner.h"
#include "game/hud/alert_panel.h"

namespace kestrune {

class InGameUIManager;

class ConnectionAlerts : public Owner {
 public:
  static constexpr Seconds kCountdown = 45, kCountdownDelay = 2;
  static constexpr int kStateRequestAt = 20;  // Seconds left.

  ConnectionAlerts(InGameUIManager& screen, AlertPanel& alerts);

  // Leaves for the menu unless a turn comes from the server in time.
  void WatchForFirstTurn();
  // At the end of the match: nothing is counted down or left for any more.
  void Stop();

  // status true: connected again. The text then shows only if the panel is open already, and closes with it 1 s
  // later. false: lost; the countdown starts 2 s later.
  void OnConnectionFailed(bool status, const std::string& msg);
  void OnPlayerUnreachable(const std::string& playerid);
  void OnPlayerNowReachable(const std::string& playerid);
  void OnLeftRoom(const std::string& msg);

 private:
  void OnWhoseturnOnline(int whoseturn, float turntime, bool isDoubleturn);
  Routine WaitForFirstTurn();
  void StartCountdown();
  void ShowCountdown(float secondsLeft);
  bool isGameover() const;
  // The names of the others, for the colour that has this participant id; the local colour is told apart.
  template <class Local, class Other>
  void ForParticipant(const std::string& playerid, Local local, Other other) const;

  InGameUIManager& screen_;
  AlertPanel& alerts_;
  // The start watch or the countdown, whichever runs.
  Job retry_timer;
  bool isgameovertipcame = false;
  bool holds_panel_ = false;  // The alert panel shows a lost link or its countdown.
};

}  // namespace kestrune
