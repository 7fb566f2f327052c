#include "game/marketing/ads_manager.h"

namespace kestrune {

bool AdsManager::IsRewardedVideoAvailable() const { return false; }

bool AdsManager::IsInterstitialReady() const { return false; }

void AdsManager::ShowRewardedAd(AdType adType) { reward_adtype = adType; }

void AdsManager::ShowInterstitialAd(std::string_view key) { Log::Info("Interstitial asked for at {}", key); }

bool AdsManager::ShouldShowAd(std::string_view) const { return false; }

void AdsManager::ShowBannerAd() const {}

void AdsManager::HideBannerAd() const {}

void AdsManager::LoadInterstialAd() const {}

}  // namespace kestrune
