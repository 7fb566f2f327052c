// Whether the game can reach its server, as the pages of the menu ask before they go online. The desktop has no
// network switch of its own to ask, so this is the online manager's view: once signed in, the connection is lost while
// the platform is trying to get it back; before that the sign-in itself finds out.
#pragma once

#include "game/online/multiplayer_manager.h"

namespace kestrune {

inline bool NetworkReachable() {
  const Ref<MultiplayerManager> online = MultiplayerManager::Instance();
  return !MultiplayerManager::isSignIn() || (online && online->netStatus);
}

}  // namespace kestrune
