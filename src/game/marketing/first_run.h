// Whether this run is the player's first since the game was installed, for the reports: events of a first run carry
// "_FTU" after their names. The loading screen finds it out from the preferences, and the attribution service says
// whether it counts the install as new.
#pragma once

#include <string>

#include "engine/device_local.h"

namespace kestrune {

struct FirstRun {
  static inline DeviceLocal<bool> isFirstTimeUser;
  static inline DeviceLocal<bool> isFirstTimeOpenedByAttribution;

  // An analytics event's name, with "_FTU" after it in the player's first run.
  static std::string MarkFirstRun(const std::string& event_name) {
    return *isFirstTimeUser ? event_name + "_FTU" : event_name;
  }
};

}  // namespace kestrune
