// What the rooms show on the menu's screen, which lies above the online manager: a short alert, and the lobby that
// is reset or closed when players leave. The menu plugs itself in when it wakes.
#pragma once

#include <string>

#include "engine/time.h"
#include "game/plugged.h"

namespace kestrune {

class RoomScreen : public Plugged<RoomScreen> {
 public:
  virtual void AlertMessage(std::string msg, Seconds timtoclose) = 0;
  virtual void CloseMatchMakingPanel() = 0;
  virtual void ResetMMPlayerDetails() = 0;

 protected:
  ~RoomScreen() = default;
};

}  // namespace kestrune
