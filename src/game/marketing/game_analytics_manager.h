// Reports what the player does as design events to the game-analytics service: a name and perhaps a sub-name and a
// value, joined by colons. A report that fails is logged and lost.
#pragma once

#include <string_view>

#include "engine/behaviour.h"

namespace kestrune {

class GameAnalyticsManager final : public Single<GameAnalyticsManager> {
 public:
  void SendEvents(std::string_view event_name) const;
  void SendEvents(std::string_view event_name, std::string_view sub_event_name) const {
    SendEvents(fmt::format("{}:{}", event_name, sub_event_name));
  }
  void SendEvents(std::string_view event_name, std::string_view sub_event_name, std::string_view value) const {
    SendEvents(fmt::format("{}:{}:{}", event_name, sub_event_name, value));
  }

 private:
  void Awake() override { BecomeLastingInstance(); }
  void Start() override;
  // Every answer to the question of tracking starts the service: it only counts, and tracks nobody.
  static void Initialise();
};

}  // namespace kestrune
