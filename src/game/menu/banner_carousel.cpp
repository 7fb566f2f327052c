/*
 * Moves a strip of banners and asks before it opens a banner's link. Awake wires the widgets
 * according to the channel. The arrows and the end of a drag both go through AutoScrollAdBanners,
 * which picks a target, lights its dot and starts SmoothScroll. A tap stores the link in
 * targetURL_, and the confirm button opens what is stored there. At most one slide runs at a time,
 * held in slide_.
 */
#include "game/menu/banner_carousel.h"

#include <algorithm>
#include <cmath>

#include "game/audio/audio_manager.h"
#include "game/marketing/game_analytics_manager.h"
#include "game/marketing/social_analytics.h"
#include "game/menu/menu_links.h"
#include "game/server_custom_data.h"

namespace kestrune {
namespace {

struct BannerLink {
  const char* question;
  std::string (*target)();
  const char* sub_name;
};
// In the order of the banners: banner 1 uses the first entry.
const BannerLink kBannerLinks[] = {
    {"This will redirect to our company official website. Continue?", links::CompanySite, "Banner1_Click"},
    {"This will open our Ravelstep game on the Play Store. Continue?", links::OtherGamePage, "Banner2_Click"},
    {"This will redirect to Kestrune official page. Continue?", links::BrandPage, "Banner3_Click"},
};

}  // namespace

void BannerCarousel::Awake() {
  ScrollView& strip = *view_.bannersRectScroll;
  for (int banner = 0; banner < count(); ++banner) {
    Listen(view_.bannersTransforms[banner]->OnClick, [this, banner] { ShowCustomBannerConfirmation(banner + 1); });
  }
  Listen(view_.confirm->OnClick, &BannerCarousel::OnConfirmCustoBannerRedirect);
  Listen(view_.cancel->OnClick, &BannerCarousel::OnCancelCustoBannerRedirect);
  // A partner's strip returns before the drag and arrow listeners are added, so nothing here sets
  // it sliding; only the taps and the dialog's buttons are wired.
  if (partner()) {
    strip.SetInteractable(false);
    for (int banner = 0; banner < count(); ++banner) view_.bannersTransforms[banner]->SetActive(banner < 1);
    if (count() > 0) view_.bannersTransforms[0]->node().GetBelow<Image>()->SetOverrideSprite(view_.dornelBanner);
    view_.dots->SetActive(false);
    view_.previous->SetActive(false);
    view_.next->SetActive(false);
    return;
  }
  Listen(strip.OnDragBegan, &BannerCarousel::OnBannerScrollStart);
  Listen(strip.OnDragEnded, &BannerCarousel::OnBannersScrollEndDrag);
  Listen(view_.previous->OnClick, [this] { AutoScrollAdBanners(-1); });
  Listen(view_.next->OnClick, [this] { AutoScrollAdBanners(1); });
  for (int dot = 0; dot < std::ssize(view_.bannersDotIndicators); ++dot)
    view_.bannersDotIndicators[dot]->SetActive(dot == 0);
}

bool BannerCarousel::partner() const {
  const Ref<ServerCustomData> data = ServerCustomData::Instance();
  // Until the server's data exists, the channel from the settings decides.
  return (data ? data->activeChannel : game_settings->channel) != ServerCustomData::Channel::PlayStore;
}

void BannerCarousel::AutoScrollAdBanners(int direction) {
  // The strip's positions run from 0 to 1 over the banners, so one banner is no strip.
  const int last = count() - 1;
  // This also keeps the divisions by `last` below from dividing by zero.
  if (last < 1) return;
  int target = 0;
  if (direction != 0) {
    // With four banners `last` is 3: position 0.4 gives 1.2, which rounds to index 1, and the
    // right arrow then targets index 2, at position 2/3. The clamp makes an arrow at either end
    // stay put.
    const int current =
        static_cast<int>(std::nearbyint(view_.bannersRectScroll->position() * static_cast<float>(last)));
    target = std::clamp(current + direction, 0, last);
  } else {
    const Node& window = *view_.bannersScrollRectTransfrom;
    const float middle = window.WorldRect().centre().x;
    float nearest = INFINITY;
    for (int banner = 0; banner <= last; ++banner) {
      const float away = std::abs(view_.bannersTransforms[banner]->node().WorldRect().centre().x - middle);
      // Strictly less, so of two banners equally far from the middle the earlier one wins.
      if (away < nearest) {
        nearest = away;
        target = banner;
      }
    }
  }
  for (int dot = 0; dot < std::ssize(view_.bannersDotIndicators); ++dot) {
    view_.bannersDotIndicators[dot]->SetActive(dot == target);
  }
  // Two slides at once would both keep setting the strip's position.
  slide_.Cancel();
  slide_ = Run(SmoothScroll(static_cast<float>(target) / static_cast<float>(last)));
}

Routine BannerCarousel::SmoothScroll(float target) {
  ScrollView& strip = *view_.bannersRectScroll;
  const float start = strip.position();
  // The flag is not cleared again, so after the first drag the arrows' slides take 0.4 seconds
  // too, instead of 1.2.
  const Seconds duration = isScrollStopped_ ? kSnapTime : kSlideTime;
  co_await Over(duration, [&](float t) { strip.SetPosition(start + (target - start) * SmoothStep(t)); });
  strip.SetPosition(target);
}

void BannerCarousel::OnBannersScrollEndDrag() {
  if (!partner()) AutoScrollAdBanners(0);
}

void BannerCarousel::OnBannerScrollStart() {
  // The player has the strip now; from here on it settles quickly.
  slide_.Cancel();
  isScrollStopped_ = true;
}

void BannerCarousel::ShowCustomBannerConfirmation(int pageno) {
  PlayClick();
  if (partner()) {
    targetURL_.clear();
    OpenLink(shell_, targetURL_);
    return;
  }
  if (pageno >= 1 && pageno <= std::ssize(kBannerLinks)) {
    const BannerLink& link = kBannerLinks[pageno - 1];
    view_.customadbannertext->SetText(link.question);
    targetURL_ = link.target();
    GameAnalyticsManager::Instance()->SendEvents("Banners_Click", link.sub_name);
    SocialAnalytics::LogAppEvent("Banners_Click", {{"click_type", link.sub_name}});
  }
  view_.confirmationDialog->SetActive(true);
  // The dialog goes on the shell's stack as it opens, and both answers take it off again.
  shell_.PushPanelToStack(*view_.confirmationDialog);
}

void BannerCarousel::OnConfirmCustoBannerRedirect() {
  PlayClick();
  OpenLink(shell_, targetURL_);
  view_.confirmationDialog->SetActive(false);
  shell_.PopPanelFromStack(*view_.confirmationDialog);
}

void BannerCarousel::OnCancelCustoBannerRedirect() {
  PlayClick();
  view_.confirmationDialog->SetActive(false);
  shell_.PopPanelFromStack(*view_.confirmationDialog);
}

}  // namespace kestrune
