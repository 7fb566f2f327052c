// Shows the advertisements: a banner in the menu, interstitials at named places, each shown only every few times it is
// asked for, and rewarded videos, whose reward goes back to whoever asked with the purpose they gave. The remote
// configuration says where interstitials may show at all; the partner channel shows none. The advertisements come
// from the ads service, found by name; what it reports arrives at the start of a frame.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/bridge/value.h"
#include "engine/event.h"
#include "engine/time.h"

namespace kestrune {

class AdsManager final : public Single<AdsManager> {
 public:
  // What a rewarded video is for.
  enum class AdType {
    BuyCoins,
    BuyShopItem,
    SpinWheel,
    PlayQuickMatch,
    PlayOnlineMatch,
    DialyReward_Double,
    Streak_Continue
  };

  // The only place whose interstitials are not counted: it shows one whenever one is ready.
  static constexpr std::string_view kUncappedPlacement = "gameplayduration";

  // A video was watched to its end: true, and the purpose that was asked for last.
  static inline StaticEvent<bool /*status*/, AdType> updateOnRewardSuccess;

  // Whether there is one to show now. Callers hide their buttons for a video when there is none.
  bool IsRewardedVideoAvailable() const;
  // The same of this device's manager; false while there is none.
  static bool RewardedVideoReady() {
    const Ref<AdsManager> ads = Instance();
    return ads && ads->IsRewardedVideoAvailable();
  }
  bool IsInterstitialReady() const;

  void ShowRewardedAd(AdType adType);
  // Counts the call, and shows one when the place allows it and has been asked for often enough.
  void ShowInterstitialAd(std::string_view key);
  // The place's flag in the remote configuration; false when it has none.
  bool ShouldShowAd(std::string_view key) const;
  void ShowBannerAd() const;
  void HideBannerAd() const;
  void LoadInterstialAd() const;

  // Calls of a place since it last showed one; 0 for a place never asked for.
  int CountOf(std::string_view key) const;

  int INTERSTITIAL_CAP_COUNT = 3;
  int retryCount = 0;  // Failed shows retried in this run; there are never more than maxRetryAttempts.
  int maxRetryAttempts = 3;
  Seconds retryDelay = 5;

 private:
  void Start() override;
  void Awake() override { BecomeLastingInstance(); }
  void OnDestroy() override;

  bridge::Value NewListener();
  void OnInitialised();
  void OnInterstitialLoadFailed(const std::string& error);
  void OnInterstitialShowFailed(const std::string& error);
  void OnRewarded(const std::string& placement);
  void OnSceneLoaded(int build_index) const;
  void LoadLater();

  bool started_ = false;
  AdType reward_adtype = AdType::BuyCoins;
  std::map<std::string, int, std::less<>> interstitialAdCounts;
  bridge::Value bannerAd;
};

}  // namespace kestrune
