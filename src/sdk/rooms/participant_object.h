// The objects by which the game learns of rooms, their people and invitations, made from the server's descriptions.
// Each is a snapshot that never changes.
#pragma once

#include "sdk/runtime.h"

namespace kestrune::sdk {

// From {id, status, connected, created, player: {id, name, avatar} or null}.
Value ParticipantObject(const Json& participant);
// From {id, type, variant, inviter: a participant}.
Value InvitationObject(const Json& invitation);
// From {id, code, variant, size, participants}.
Value RoomObject(const Json& room);

}  // namespace kestrune::sdk
