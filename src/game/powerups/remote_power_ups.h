// What the game server's messages do to the power-ups. Every number is as it came from the network: one that is out of
// range is logged, and what depends on it is not done.
#pragma once

#include <array>

namespace kestrune {

using RemoteSlots = std::array<int, 3>;

// The grant that this team's next power tile will bring.
void ApplyRemoteGrant(int team, int slot, int type);

struct RemoteUse {
  int team = 0;
  int type = -1;  // -1 for none.
  int target_team = -1;
  int target_token = -1;
  RemoteSlots slots{};  // After the use; -1 is empty.
};
// The echo of this device's own use is ignored.
void ApplyRemoteUse(const RemoteUse& use);

void SyncRemoteSlots(int team, const RemoteSlots& slots);

}  // namespace kestrune
