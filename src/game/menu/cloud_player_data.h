// The cloud save of the player's records. It needs a sign-in, and there is none yet.
#pragma once

#include <functional>

#include "engine/event.h"
#include "engine/log.h"

namespace kestrune {

class CloudPlayerData {
 public:
  // Raised when the cloud's records have been written into the device's preferences.
  static inline StaticEvent<> OnPlayerDataLoadQuorvane;

  static void SaveGameData(const std::function<void(bool saved)>& onComplete = {}) {
    Log::Warning("Not signed in, so nothing is saved to the cloud");
    if (onComplete) onComplete(false);
  }
};

}  // namespace kestrune
