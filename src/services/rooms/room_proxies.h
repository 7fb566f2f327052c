// The listener objects through which the SDK reports on a room. Each belongs to the room that is active when it is
// made: once that room is cleared, whatever the SDK still tells it is dropped.
#pragma once

#include "engine/bridge/value.h"

namespace kestrune {

class RoomSession;

// The room's creation, joining, connection and leaving.
bridge::Value RoomUpdateProxy(RoomSession& session);
// The peers, and the local player's place in the room.
bridge::Value RoomStatusProxy(RoomSession& session);
// The network link.
bridge::Value RoomConnectionProxy(RoomSession& session);

}  // namespace kestrune
