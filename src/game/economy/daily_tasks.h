// The day's five tasks and the three coin chests that claimed tasks open. A new set of tasks comes every 24 hours on
// the daily clock, and with it closed coin chests and a locked medal chest.
#pragma once

#include "engine/owner.h"

namespace kestrune {

class MenuShell;

class DailyTasks : public Owner {
 public:
  struct View {};

  DailyTasks(Owner& whole, MenuShell& shell, View view) : Owner(PartOf{whole}), shell_(shell), view_(std::move(view)) {}

  // When the manager starts, before anything is loaded.
  void Start() {}
  void LoadDailyTasksData() {}
  // Every physics step once loaded: the countdown to the next set of tasks, and the reset when it reaches 0.
  void UpdateDailyTaskTimer() {}

 private:
  MenuShell& shell_;
  View view_;
};

}  // namespace kestrune
