// What the caller of the room client hears of the network link to its room, from the game-thread queue.
#pragma once

namespace kestrune {

class ConnectionUpdateListener {
 public:
  virtual ~ConnectionUpdateListener() = default;

  virtual void onReConnected() = 0;
  virtual void onConnectionLostRetrying() = 0;
  virtual void onNotinRoom() = 0;
};

}  // namespace kestrune
