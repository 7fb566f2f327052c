// Reports what the player does as design events: a name and perhaps a sub-name, joined by a colon. The reports go
// to the log.
#pragma once

#include <string_view>

#include "engine/behaviour.h"

namespace kestrune {

class GameAnalyticsManager final : public Single<GameAnalyticsManager> {
 public:
  void SendEvents(std::string_view event_name) const { Log::Info("Design event {}", event_name); }
  void SendEvents(std::string_view event_name, std::string_view sub_event_name) const {
    SendEvents(fmt::format("{}:{}", event_name, sub_event_name));
  }
  void SendEvents(std::string_view event_name, std::string_view sub_event_name, std::string_view value) const {
    SendEvents(fmt::format("{}:{}:{}", event_name, sub_event_name, value));
  }

 private:
  void Awake() override { BecomeLastingInstance(); }
};

}  // namespace kestrune
