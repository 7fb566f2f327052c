// The power-ups of the running match, as the game server's messages change them. The messages are read here, below
// the power-ups, which plug their front in when it wakes. Every number is as it came from the network.
#pragma once

#include <array>

#include "game/plugged.h"

namespace kestrune {

// The power-up in each slot of a seat, or -1.
using RemoteSlots = std::array<int, 3>;

struct RemoteUse {
  int team = 0;
  int type = -1;  // -1 for none.
  int target_team = -1;
  int target_token = -1;
  RemoteSlots slots{};  // After the use; -1 is empty.
};

class OnlinePowerUps : public Plugged<OnlinePowerUps> {
 public:
  // The grant that this team's next power tile will bring.
  virtual void ApplyRemoteGrant(int team, int slot, int type) = 0;
  // Another player's use; the echo of this device's own is not passed on.
  virtual void ApplyRemoteUse(const RemoteUse& use) = 0;
  virtual void SyncRemoteSlots(int team, const RemoteSlots& slots) = 0;

 protected:
  ~OnlinePowerUps() = default;
};

}  // namespace kestrune
