// The SDK's service for turn-based matches, and the classes that its calls take. It keeps nothing: every call is one
// request to the server. Invitations and the screens are shared with the rooms.
#pragma once

namespace kestrune::sdk {

void InstallTurnBasedMultiplayer();

}  // namespace kestrune::sdk
