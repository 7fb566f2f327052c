// The strip of banners on the home screen. It slides from banner to banner by its arrows, and when the player lets go
// of a drag it settles on the banner nearest its middle. Tapping a banner asks before it opens the banner's link. On
// the partner channel there is a single banner of the partner's, which does not slide and opens nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "game/menu/menu_shell.h"

namespace kestrune {

class BannerCarousel final : public Behaviour {
 public:
  static constexpr Seconds kSlideTime = 1.2f, kSnapTime = 0.4f;

  struct View {
    Ref<ScrollView> bannersRectScroll;
    Ref<Node> bannersScrollRectTransfrom;  // The strip's window, whose middle the nearest banner is measured from.
    std::vector<Ref<Button>> bannersTransforms;
    std::vector<Ref<Node>> bannersDotIndicators;
    Ref<Node> dots;  // The row of them.
    Ref<Button> previous, next;
    Ref<Node> confirmationDialog;
    Ref<Label> customadbannertext;
    Ref<Button> confirm, cancel;
    Sprite dornelBanner;  // The partner's banner.
  };

  BannerCarousel(MenuShell& shell, View view) : shell_(shell), view_(std::move(view)) {}

  // By `direction` banners, or, for 0, to the one nearest the middle.
  void AutoScrollAdBanners(int direction);
  void OnBannersScrollEndDrag();
  void OnBannerScrollStart();

  // Banners are numbered from 1.
  void ShowCustomBannerConfirmation(int pageno);
  void OnConfirmCustoBannerRedirect();
  void OnCancelCustoBannerRedirect();

  bool isScrollStopped() const { return isScrollStopped_; }
  const std::string& targetURL() const { return targetURL_; }

 private:
  void Awake() override;
  bool partner() const;
  int count() const { return static_cast<int>(view_.bannersTransforms.size()); }
  Routine SmoothScroll(float target);

  MenuShell& shell_;
  View view_;
  bool isScrollStopped_ = false;
  Job slide_;
  std::string targetURL_;
};

}  // namespace kestrune
