// After a while without a touch, the menu warns that an advertisement is coming and asks for one, at most once in a
// visit. Any touch or key starts the count again.
#pragma once

#include <functional>

#include "engine/owner.h"

namespace kestrune {

class AlertToast;

class IdleAdvert : public Owner {
 public:
  static constexpr Seconds kDefaultDuration = 15;
  // When the warning comes, whatever the configured duration.
  static constexpr Seconds kWarnAt = 13;
  static constexpr Seconds kWarningTime = 1.5f, kAdDelay = 2;
  static constexpr const char* kPlacement = "placement_menu_afk";

  // `busy` tells whether something is open that the count must not run under.
  IdleAdvert(Owner& whole, AlertToast& toast, std::function<bool()> busy)
      : Owner(PartOf{whole}), toast_(toast), busy_(std::move(busy)) {}

  void Begin();
  // Once a frame.
  void Watch();
  void Stop();
  bool isAdShown() const { return isAdShown_; }

 private:
  Routine Count();

  AlertToast& toast_;
  std::function<bool()> busy_;
  Job routine_;
  bool isAdShown_ = false;
};

}  // namespace kestrune
