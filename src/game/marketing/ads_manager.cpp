/*
 * Drives banner, interstitial and rewarded ads through a mediation service that is looked up by
 * name and called over the bridge. Start hands the service a listener and initialises it; the
 * success report leads to OnInitialised, which loads the first interstitial and makes the banner.
 * Scene loads then show or hide that banner, while closed or failed interstitials lead to another
 * load. Bridge errors are caught and logged where they occur, so callers see a missing ad and not
 * an exception.
 */
#include "game/marketing/ads_manager.h"

#include "engine/scene_manager.h"
#include "game/game_settings.h"
#include "game/marketing/marketing_services.h"
#include "game/scene_names.h"
#include "game/server_custom_data.h"

namespace kestrune {
namespace {

using bridge::Value;

constexpr std::string_view kAdsService = "kestrune.ads.Mediation";
constexpr std::string_view kRetryCall = "LoadInterstialAd";

Value Service() { return marketing::Service(kAdsService); }

// Any channel other than PlayStore counts as a partner channel.
bool OnPartnerChannel() { return ServerCustomData::Instance()->activeChannel != ServerCustomData::Channel::PlayStore; }

// Asks the service, which answers false for whatever goes wrong.
bool Ask(std::string_view question) {
  try {
    return Service().Call<bool>(question);
  } catch (const bridge::Error& error) {
    Log::Warning("The ads service could not say {}: {}", question, error.what());
    return false;
  }
}

}  // namespace

void AdsManager::Start() {
  // On a partner channel started_ stays false, so both readiness questions answer false without
  // reaching the service. No listener is registered either, so OnInitialised never runs from a
  // report and bannerAd stays null.
  if (OnPartnerChannel()) return;
  // Set ahead of the calls below, so OnDestroy still takes the listener back when one of them
  // throws halfway.
  started_ = true;
  Listen(Scenes().OnSceneLoaded, [this](const SceneInfo& scene) { OnSceneLoaded(scene.build_index); });
  try {
    const Value ads = Service();
    // The listener goes in before the init calls, so that the report of success has somewhere to
    // arrive.
    ads.Call("setListener", NewListener());
    ads.Call("init", game_settings->ads_app_key);
    ads.Call("initialize", game_settings->ads_app_key);
  } catch (const bridge::Error& error) {
    Log::Warning("Orsolt excep {}", error.what());
  }
}

void AdsManager::OnDestroy() {
  if (!started_) return;
  try {
    Service().Call("setListener", nullptr);
    if (!bannerAd.null()) bannerAd.Call("destroy");
  } catch (const bridge::Error& error) {
    Log::Warning("The ads service could not be left: {}", error.what());
  }
}

Value AdsManager::NewListener() {
  const auto listener = std::make_shared<bridge::Proxy>("AdsListener");
  // Handlers that need the manager hold this reference and test it first, because the service may
  // report after the manager is gone.
  const Ref<AdsManager> self = *this;
  // These two make handlers that only log: logs for events without an argument, logs_text for
  // those that bring one text. Each handler owns its wording, since it outlives this function.
  const auto logs = [](std::string what) { return [what = std::move(what)] { Log::Debug("Ads: {}", what); }; };
  const auto logs_text = [](std::string what) {
    return [what = std::move(what)](const std::string& detail) { Log::Debug("Ads: {} {}", what, detail); };
  };
  listener->On("onInitSuccess", [self] {
    if (self) self->OnInitialised();
  });
  listener->On("onInterstitialClosed", [self] {
    Log::Debug("Ad closed");
    // Loads the next interstitial as soon as one closes, so that it can be ready by the time a
    // place asks again.
    if (self) self->LoadInterstialAd();
  });
  listener->On("onInterstitialLoadFailed", [self](const std::string& error) {
    if (self) self->OnInterstitialLoadFailed(error);
  });
  listener->On("onInterstitialShowFailed", [self](const std::string& error) {
    if (self) self->OnInterstitialShowFailed(error);
  });
  listener->On("onRewarded", [self](const std::string& placement) {
    if (self) self->OnRewarded(placement);
  });
  listener->On("onRewardedOpened", logs_text("rewarded video opened at"));
  listener->On("onRewardedClosed", logs_text("rewarded video closed at"));
  listener->On("onRewardedClicked", logs_text("rewarded video clicked at"));
  listener->On("onRewardedShowFailed", logs_text("rewarded video failed to show:"));
  listener->On("onRewardedAvailable", logs("a rewarded video is available"));
  listener->On("onRewardedUnavailable", logs("no rewarded video is available"));
  return listener;
}

void AdsManager::OnInitialised() {
  Log::Debug("Ads service initialised");
  LoadInterstialAd();
  const auto banner = std::make_shared<bridge::Proxy>("BannerListener");
  for (const char* event : {"onBannerLoaded", "onBannerDisplayed", "onBannerClicked", "onBannerCollapsed",
                            "onBannerLeftApplication", "onBannerExpanded"}) {
    // Capturing the bare pointer is enough: the names are string literals, which live as long as
    // the program.
    banner->On(event, [event] { Log::Debug("Ads: {}", event); });
  }
  for (const char* event : {"onBannerLoadFailed", "onBannerDisplayFailed"}) {
    banner->On(event, [event](const std::string& error) { Log::Debug("Ads: {} {}", event, error); });
  }
  try {
    bannerAd = Service().Call<Value>("createBanner", game_settings->ads_banner_id, banner);
    // It shows only where the menu is.
    if (Scenes().current().build_index != kMenuScene.build_index) bannerAd.Call("hide");
    bannerAd.Call("load");
  } catch (const bridge::Error& error) {
    Log::Warning("The banner could not be made: {}", error.what());
    // An empty value makes ShowBannerAd, HideBannerAd and OnDestroy skip the banner through their
    // null() tests. This also drops a banner that was created but failed at hide or load.
    bannerAd = {};
  }
}

bool AdsManager::IsRewardedVideoAvailable() const { return started_ && Ask("isRewardedVideoAvailable"); }

bool AdsManager::IsInterstitialReady() const { return started_ && Ask("isInterstitialReady"); }

// The purpose is remembered in reward_adtype, and OnRewarded hands it on from there. The placement
// name only carries its number: SpinWheel is the third enumerator, so its placement is "reward_2".
void AdsManager::ShowRewardedAd(AdType adType) {
  reward_adtype = adType;
  Log::Debug("Rewarded video asked for, for purpose {}", static_cast<int>(adType));
  if (!IsRewardedVideoAvailable()) return Log::Debug("No rewarded video is available");
  try {
    Service().Call("showRewardedVideo", fmt::format("reward_{}", static_cast<int>(adType)));
  } catch (const bridge::Error& error) {
    Log::Warning("The rewarded video could not be shown: {}", error.what());
  }
}

void AdsManager::OnRewarded(const std::string& placement) {
  Log::Debug("Rewarded video earned its reward at {}", placement);
  updateOnRewardSuccess(true, reward_adtype);
}

// Each counted call raises the place's count first, even when no ad is ready or the place is
// switched off. With a cap of 3, the first two calls reach 1 and 2 and show nothing; the third
// reaches 3, shows an ad and sets the count back to 0. If no ad is ready on the third call, the
// count stays at 3, the next call makes it 4, and the ad shows as soon as one is ready.
void AdsManager::ShowInterstitialAd(std::string_view key) {
  if (OnPartnerChannel()) return;
  const RemoteObject& config = ServerCustomData::Instance()->adsJsonConfig;
  // Read on every call, so a changed configuration takes effect at once. Without a number the last
  // cap stays, which is 3 at first; a fraction is cut off, so 2.9 becomes 2.
  if (const auto cap = config.Number("capcount")) {
    INTERSTITIAL_CAP_COUNT = static_cast<int>(*cap);
    Log::Debug("Orsolt capcount value {}", INTERSTITIAL_CAP_COUNT);
  }
  const bool excluded = key == kUncappedPlacement;
  if (!excluded) {
    // try_emplace adds a new place with 0 and leaves the count of a known one alone.
    const auto entry = interstitialAdCounts.try_emplace(std::string(key), 0).first;
    entry->second += 1;
  }
  const bool allowed = IsInterstitialReady() && ShouldShowAd(key);
  // The uncapped place skips only the count: it still needs a ready ad and its own flag set to
  // true.
  const bool cap_reached = excluded || CountOf(key) >= INTERSTITIAL_CAP_COUNT;
  if (!(allowed && cap_reached)) {
    return Log::Debug("Ad not shown for key '{}'. Count = {}, Threshold = {}. ExcludedFromCap = {}", key, CountOf(key),
                      INTERSTITIAL_CAP_COUNT, excluded);
  }
  Log::Debug("Showing interstitial ad...");
  try {
    Service().Call("showInterstitial", key);
  } catch (const bridge::Error& error) {
    Log::Warning("The interstitial could not be shown: {}", error.what());
  }
  // The lookup cannot miss, because try_emplace above made the entry for every place that is not
  // excluded.
  if (!excluded) interstitialAdCounts.find(key)->second = 0;
}

// Looks up without inserting, so asking about an unknown place does not add it to the map.
int AdsManager::CountOf(std::string_view key) const {
  const auto entry = interstitialAdCounts.find(key);
  return entry == interstitialAdCounts.end() ? 0 : entry->second;
}

// A missing configuration, a missing key and a value that is not a boolean all count as no. A new
// place therefore stays without interstitials until the configuration names it with true.
bool AdsManager::ShouldShowAd(std::string_view key) const {
  const RemoteObject& config = ServerCustomData::Instance()->adsJsonConfig;
  if (!config.exists() || !config.Has(key)) {
    Log::Warning("Key '{}' not found in ad configuration.", key);
    return false;
  }
  const std::optional<bool> flag = config.Flag(key);
  if (!flag) {
    Log::Warning("Error checking ad configuration for key '{}': it is not true or false", key);
    return false;
  }
  Log::Debug(" Orsolt ad status for {}  value{}", key, *flag);
  return *flag;
}

void AdsManager::ShowBannerAd() const {
  try {
    if (!bannerAd.null()) bannerAd.Call("show");
  } catch (const bridge::Error& error) {
    Log::Warning("The banner could not be shown: {}", error.what());
  }
}

void AdsManager::HideBannerAd() const {
  try {
    if (!bannerAd.null()) bannerAd.Call("hide");
  } catch (const bridge::Error& error) {
    Log::Warning("The banner could not be hidden: {}", error.what());
  }
}

// An exception here is logged and not retried. Only failures that the service reports to its
// listener lead to LoadLater.
void AdsManager::LoadInterstialAd() const {
  try {
    Service().Call("loadInterstitial");
  } catch (const bridge::Error& error) {
    Log::Warning("Exception in loading ads {}", error.what());
  }
}

// These retries do not touch retryCount, so they go on every retryDelay seconds until a load
// succeeds.
void AdsManager::OnInterstitialLoadFailed(const std::string& error) {
  Log::Debug("Ad load failed due to {}", error);
  // Not at once: a service that cannot load would be asked again every frame for as long as the game runs.
  LoadLater();
}

void AdsManager::OnInterstitialShowFailed(const std::string& error) {
  Log::Debug("Ad failed to show: {}", error);
  // With maxRetryAttempts at 3, the first three failed shows each schedule a load, and the fourth
  // stops here.
  if (retryCount >= maxRetryAttempts) return Log::Debug("Max retry attempts reached. Stopping further retries.");
  retryCount += 1;
  Log::Debug("Retrying to load the interstitial ad... Attempt: {}", retryCount);
  LoadLater();
}

void AdsManager::LoadLater() {
  After(retryDelay, [this] { LoadInterstialAd(); }).Named(std::string(kRetryCall)).InRealTime();
}

// Scenes other than the match and the menu leave the banner as it was. Before the banner exists
// both calls do nothing; OnInitialised then looks at the current scene itself.
void AdsManager::OnSceneLoaded(int build_index) const {
  if (build_index == kMatchScene.build_index) HideBannerAd();
  if (build_index == kMenuScene.build_index) ShowBannerAd();
}

}  // namespace kestrune
