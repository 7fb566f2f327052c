// Shows advertisements between matches. There is no advertisement to show yet, so a request goes only to the log.
#pragma once

#include <string_view>

#include "engine/behaviour.h"

namespace kestrune {

class AdsManager final : public Single<AdsManager> {
 public:
  void ShowInterstitialAd(std::string_view key) const { Log::Info("Interstitial asked for at {}", key); }

 private:
  void Awake() override { BecomeLastingInstance(); }
};

}  // namespace kestrune
