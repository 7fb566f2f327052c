/*
 * Adds up frame times in one routine, which Watch cancels and replaces when it sees a key or a
 * touch.
 */
#include "game/menu/idle_advert.h"

#include "engine/input.h"
#include "game/marketing/ads_manager.h"
#include "game/menu/alert_toast.h"
#include "game/server_custom_data.h"

namespace kestrune {

void IdleAdvert::Begin() { routine_ = Run(Count()); }

void IdleAdvert::Stop() { routine_.Cancel(); }

void IdleAdvert::Watch() {
  if (!Input().AnyKeyWentDown() && Input().touches().empty()) return;
  Stop();
  // If something is open now, the count stays stopped until a later key or touch finds the menu
  // free.
  if (!isAdShown_ && !busy_()) Begin();
}

Routine IdleAdvert::Count() {
  const RemoteObject& config = ServerCustomData::Instance()->adsJsonConfig;
  if (!config.exists()) co_return;
  const std::int64_t configured = config.Number("afk_duration").value_or(0);
  // A missing, zero or negative setting gives 15 seconds.
  const Seconds duration = configured > 0 ? static_cast<Seconds>(configured) : kDefaultDuration;
  bool warned = false;
  for (Seconds idle = 0; idle < duration;) {
    co_await NextFrame();
    idle += Time::Delta();
    if (warned || idle < kWarnAt) continue;
    // Set before the readiness check, so a count that finds no advert ready does not ask again.
    warned = true;
    Log::Info("Idle in the menu for {} s", kWarnAt);
    AdsManager& ads = *AdsManager::Instance();
    if (!ads.IsInterstitialReady() || !ads.ShouldShowAd(kPlacement)) continue;
    toast_.AlertMessage("Showing ad in 2 sec...", kWarningTime);
    After(kAdDelay, [this] {
      AdsManager::Instance()->ShowInterstitialAd(kPlacement);
      isAdShown_ = true;
    });
  }
}

}  // namespace kestrune
