// Reports the few events that tell which campaign an install paid off for. The reports go to the log.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/behaviour.h"

namespace kestrune {

class AttributionManager final : public Single<AttributionManager> {
 public:
  using Values = std::vector<std::pair<std::string, std::string>>;

  // Every event carries the distribution "channel" ahead of its own values.
  void SendEvent(std::string_view name, const Values& values = {}) const;

 private:
  void Awake() override { BecomeLastingInstance(); }
};

}  // namespace kestrune
