// The medal chest: after four matches, or one won online, the player may unlock it; an hour later it opens and pays
// 200 coins. Its state lives in the daily-task record, so the daily reset locks it again.
#pragma once

#include "engine/owner.h"

namespace kestrune {

class MenuShell;

class MedalChest : public Owner {
 public:
  struct View {};

  MedalChest(Owner& whole, MenuShell& shell, View view) : Owner(PartOf{whole}), shell_(shell), view_(std::move(view)) {}

  // Every frame once loaded.
  void CheckChestStatus() {}
  void UpdateChestUI() {}

 private:
  MenuShell& shell_;
  View view_;
};

}  // namespace kestrune
