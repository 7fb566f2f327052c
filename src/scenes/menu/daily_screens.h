// The screens of the daily features: the task panel with its coin chests, the medal chest's dialog and its opening,
// and their buttons in the home screen's column of rewards. The panels start hidden.
#pragma once

#include "game/economy/daily_task_manager.h"

namespace kestrune::menu {

// The panel over all of `parent`, with its second countdown in the activity box; its badge on the home screen.
DailyTasks::View AddDailyTaskPanel(Node& parent, Node& home);
// The dialog and the opening over all of `parent`; the badge and the countdown on the home screen.
MedalChest::View AddMedalChestPanels(Node& parent, Node& home);
// The home screen's buttons, which wait for the records.
void AddDailyButtons(Node& home, DailyTaskManager& daily);

}  // namespace kestrune::menu
