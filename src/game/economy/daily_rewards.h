// The seven-day reward: coins for coming back on consecutive days, a streak that a missed day breaks and the player
// may buy back, and a week that starts again every seven days.
#pragma once

#include "engine/owner.h"

namespace kestrune {

class MenuShell;

class DailyRewards : public Owner {
 public:
  struct View {};

  DailyRewards(Owner& whole, MenuShell& shell, View view)
      : Owner(PartOf{whole}), shell_(shell), view_(std::move(view)) {}

  // When the manager starts, before anything is loaded.
  void Start() {}
  void LoadDailyRewardData() {}
  void CheckDailyReward() {}
  // Every physics step once loaded: the weekly restart.
  void UpdateDailyRewardTimer() {}

 private:
  MenuShell& shell_;
  View view_;
};

}  // namespace kestrune
