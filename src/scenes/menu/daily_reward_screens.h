// The seven-day reward's screens: its button on the home screen, the panel of seven days, and the two dialogs over it,
// the claim and the missed streak, with the warning before the streak is given up.
#pragma once

#include "game/economy/daily_rewards.h"

namespace kestrune::menu {

// The panel and dialogs go on `canvas`, the button in its place on `home`.
DailyRewards::View AddDailyRewardScreens(Node& canvas, Node& home);

}  // namespace kestrune::menu
