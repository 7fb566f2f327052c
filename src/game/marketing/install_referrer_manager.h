// Reads the store's referrer of this install once a launch, and keeps the campaign that it names in the preferences,
// where the lead-form reports find it. Only the latest good reading is kept.
#pragma once

#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/bridge/value.h"

namespace kestrune {

class InstallReferrerManager final : public Single<InstallReferrerManager> {
 public:
  static constexpr int kResponseOk = 0;
  static constexpr std::string_view kUnknown = "Unknown";

  void GetInstallReferrer();
  void OnInstallReferrerSetupFinished(int responseCode);

  // The first value of `parameter` in a referrer's text, decoded; "Unknown" when it has none.
  static std::string GetUTMParameter(std::string_view installReferrer, std::string_view parameter);
  // Stores what `installReferrer` says, as a reading of the service would.
  static void StoreReferrer(const std::string& installReferrer);

 private:
  void Awake() override { BecomeLastingInstance(); }
  void Start() override { GetInstallReferrer(); }

  bridge::Value client_;
};

}  // namespace kestrune
