// Hears how the link to the room fares once the player has signed in, keeps the online manager's netStatus, and tells
// the match screen when the link drops and when it is back.
#pragma once

#include "services/rooms/connection_update_listener.h"

namespace kestrune {

class MultiplayerManager;

class ConnectionWatch final : public ConnectionUpdateListener {
 public:
  static constexpr const char* kBackMessage = "Internet Connected!\nUpdating Game...";
  static constexpr const char* kLostMessage = "Bad Network!\nReconnecting...";

  explicit ConnectionWatch(MultiplayerManager& online) : online_(online) {}

  void onReConnected() override;
  void onConnectionLostRetrying() override;
  void onNotinRoom() override;

 private:
  MultiplayerManager& online_;
};

}  // namespace kestrune
