// Starts the install-attribution service, which says whether this is the install's first launch, and reports the few
// events that tell which campaign an install paid off for. Links that it finds and what it says of the app's opening
// are only logged.
#pragma once

#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/bridge/value.h"
#include "game/marketing/social_analytics.h"

namespace kestrune {

class AttributionManager final : public Single<AttributionManager> {
 public:
  // The distribution channel that every event carries ahead of its own values.
  static constexpr std::string_view kChannel = "tavimor";

  void SendEvent(std::string_view name, EventParameters values = {}) const;

  std::string devKey, appID;
  bool isDebug = false;
  bool getConversionData = true;

  // What the service says of the install, as JSON text.
  static void OnConversionDataSuccess(const std::string& conversionData);

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool started_ = false;
};

}  // namespace kestrune
