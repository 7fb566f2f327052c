// The player's card on the home screen, the profile panel and the leaderboard panel. Each builder adds its nodes under
// `parent` and hands back what its page drives; the panels start hidden.
#pragma once

#include "game/menu/leaderboard_page.h"
#include "game/menu/profile_page.h"

namespace kestrune {

// In the top left corner of `home`.
ProfilePage::Card AddProfileCard(Node& home);
ProfilePage::Panel AddProfilePanel(Node& parent);
LeaderboardPage::View AddLeaderboardPanel(Node& parent);

}  // namespace kestrune
