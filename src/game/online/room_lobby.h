// What the online manager asks of the lobby when a player leaves a room that is still filling. The menu's lobby is
// one, and sets MultiplayerManager::menumanager to itself while it is open.
#pragma once

#include <string>

#include "engine/time.h"

namespace kestrune {

class RoomLobby {
 public:
  virtual ~RoomLobby() = default;

  // Forgets the seats shown so far: the next seat message lists them all again.
  virtual void ResetMMPlayerDetails() = 0;
  virtual void AlertMessage(std::string msg, Seconds timtoclose) = 0;
  virtual void CloseMatchMakingPanel() = 0;
};

}  // namespace kestrune
