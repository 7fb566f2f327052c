/*
 * Passes connection events on to the multiplayer manager, setting netStatus before it reports a
 * loss or a return.
 */
#include "game/online/connection_watch.h"

#include "game/online/multiplayer_manager.h"

namespace kestrune {

void ConnectionWatch::onReConnected() {
  online_.netStatus = true;
  MultiplayerManager::updateOnInternetLost(true, kBackMessage);
}

void ConnectionWatch::onConnectionLostRetrying() {
  online_.netStatus = false;
  MultiplayerManager::updateOnInternetLost(false, kLostMessage);
}

// Leaves netStatus as it was, unlike the two handlers above.
void ConnectionWatch::onNotinRoom() { MultiplayerManager::updateOnNotInRoom(); }

}  // namespace kestrune
