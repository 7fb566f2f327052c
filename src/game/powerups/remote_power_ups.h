// What the game server's messages do to the power-ups. Every number is as it came from the network: one that is out of
// range is logged, and what depends on it is not done.
#pragma once

#include "game/online/online_power_ups.h"

namespace kestrune {

// The grant that this team's next power tile will bring.
void ApplyRemoteGrant(int team, int slot, int type);

// The echo of this device's own use is ignored.
void ApplyRemoteUse(const RemoteUse& use);

void SyncRemoteSlots(int team, const RemoteSlots& slots);

}  // namespace kestrune
