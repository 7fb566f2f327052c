/*
 * Builds each page's nodes, then adds the page itself on its own node under `pages` with the view
 * of what it drives.
 */
#include "scenes/menu/menu_pages.h"

namespace kestrune {

MenuPages AddMenuPages(MenuShell& shell, Node& pages, Node& home, Node& banner_place, Vec2 banner_size, Node& dialogs) {
  const ProfilePage::Card card = AddProfileCard(home);
  // The calls that take `dialogs` run in written order, here and in the braces below, and the
  // panels join it in that order.
  const BannerCarousel::View banners = AddBannerStrip(banner_place, dialogs, banner_size);
  const InfoPages::View info = AddInfoPages(dialogs);
  return {
      .profile =
          pages.AddChild("ProfilePage").Add<ProfilePage>(shell, ProfilePage::View{card, AddProfilePanel(dialogs)}),
      .leaderboard = pages.AddChild("LeaderboardPage").Add<LeaderboardPage>(shell, AddLeaderboardPanel(dialogs)),
      .banners = pages.AddChild("BannerCarousel").Add<BannerCarousel>(shell, banners),
      .credits = pages.AddChild("CreditsPage").Add<CreditsPage>(shell, AddCreditsPanel(dialogs)),
      .social = pages.AddChild("SocialPage").Add<SocialPage>(shell, AddSocialPanel(dialogs)),
      .info = pages.AddChild("InfoPages").Add<InfoPages>(shell, info),
  };
}

}  // namespace kestrune
