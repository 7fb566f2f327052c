// Reports the few events that tell which campaign an install paid off for. The reports go to the log.
#pragma once

#include <string_view>

#include "engine/behaviour.h"
#include "game/marketing/social_analytics.h"

namespace kestrune {

class AttributionManager final : public Single<AttributionManager> {
 public:
  // Every event carries the distribution "channel" ahead of its own values.
  void SendEvent(std::string_view name, EventParameters values = {}) const {
    values.emplace(values.begin(), "channel", "tavimor");
    Log::Info("Attribution event {} ({})", name, Describe(values));
  }

 private:
  void Awake() override { BecomeLastingInstance(); }
};

}  // namespace kestrune
