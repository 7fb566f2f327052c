// All the pages of the home screen at once: the player's card and the banner strip on the home screen itself, and the
// panels over it. Each page lives on a node of its own under `pages`, which must stay shown, since hiding a page's node
// would stop its slides and rolls. The home screen's buttons call the pages' operations.
#pragma once

#include "scenes/menu/extras_screens.h"
#include "scenes/menu/profile_screens.h"

namespace kestrune {

struct MenuPages {
  Ref<ProfilePage> profile;          // Opened by the card itself.
  Ref<LeaderboardPage> leaderboard;  // OpenLeaderboardPanel
  Ref<BannerCarousel> banners;       // Its banners and arrows are its own.
  Ref<CreditsPage> credits;          // OpenCreditsPage
  Ref<SocialPage> social;            // OpenSocialPage
  Ref<InfoPages> info;               // HerosOpenButton, PowerupsOpenButton, OpenTutorialPage
};

// The card goes in the top left corner of `home`, the strip of `banner_size` in the middle of `banner_place`, and the
// panels over all of `dialogs`.
MenuPages AddMenuPages(MenuShell& shell, Node& pages, Node& home, Node& banner_place, Vec2 banner_size, Node& dialogs);

}  // namespace kestrune
