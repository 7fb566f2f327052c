#include "scenes/menu_scene.h"

#include "engine/widgets/canvas.h"
#include "game/economy/daily_task_manager.h"
#include "game/economy/spinner_script.h"
#include "game/menu/menu_links.h"
#include "game/menu/menu_manager.h"
#include "scenes/menu/daily_reward_screens.h"
#include "scenes/menu/daily_screens.h"
#include "scenes/menu/menu_pages.h"
#include "scenes/menu/menu_screens.h"
#include "scenes/menu/profile_change_screens.h"
#include "scenes/menu/wheel_screens.h"
#include "ui/kit.h"

namespace kestrune {
namespace {

using kit::Hue;

// The buttons of the home screen that open the pages: the leaderboard under the coins, sharing beside them, and a
// column of the information pages down the left.
void AddPageButtons(Node& home, MenuShell& shell, const MenuPages& pages) {
  Button& leaderboard =
      kit::TextButton(*home.Find(menu::kLeaderboardSlot), "Leaderboard", "Leaders", Hue::kPurple, "trophy", {330, 100});
  leaderboard.SetAction([page = pages.leaderboard] { page->OpenLeaderboardPanel(); });
  Node& share_slot = *home.Find(menu::kShareSlot);
  kit::IconButton(share_slot, "ShareGame", "share", Hue::kBlue, share_slot.Size().x).SetAction([&shell] {
    ShareGame(shell);
  });

  struct Entry {
    const char* name;
    const char* caption;
    const char* icon;
    std::function<void()> open;
  };
  const Entry entries[] = {
      {"HeroesPage", "Heroes", "heroes", [page = pages.info] { page->HerosOpenButton(); }},
      {"PowerUpsPage", "Power-ups", "powerups", [page = pages.info] { page->PowerupsOpenButton(); }},
      {"HowToPlay", "How to play", "tutorial", [page = pages.info] { page->OpenTutorialPage(); }},
      {"Social", "Follow us", "social", [page = pages.social] { page->OpenSocialPage(); }},
      {"Credits", "Credits", "credits", [page = pages.credits] { page->OpenCreditsPage(); }},
  };
  Node& column = *home.Find(menu::kButtonColumn);
  for (int i = 0; i < std::ssize(entries); ++i) {
    Node& place = column.AddChild(entries[i].name).SetPosition(0, menu::ColumnPlaceY(i, std::ssize(entries)));
    menu::ColumnButton(place, entries[i].icon, entries[i].caption).SetAction(entries[i].open);
  }
}

}  // namespace

// Later canvases lie over earlier ones: the gates over the dialogs, the quit panel over the gates, so that Back can
// always leave, and the toast over everything, even the loading overlay.
void BuildMenuScene(Node& root) {
  const menu::HomeScreen home_screen = menu::AddHomeScreen(AddCanvas(root, "HomeCanvas", theme::kScreenLayer));
  // The set-up veils the menu as a dialog does, so it lies with the dialogs, over the promotion banner of the screens.
  Node& panels = AddCanvas(root, "Panels", theme::kDialogLayer);
  const menu::SetUpPanel set_up = menu::AddSetUpPanel(panels, home_screen);
  Node& dialogs = AddCanvas(root, "Dialogs", theme::kDialogLayer);
  const menu::Dialogs settings = menu::AddDialogs(dialogs);
  const menu::OnlineRooms online = menu::AddOnlineRooms(AddCanvas(root, "Online", theme::kDialogLayer + 1));
  // Under the shop, whose purchase panel offers the card that a change needs.
  ProfileChange::View change = menu::AddProfileChangePanels(AddCanvas(root, "ProfileChange", theme::kDialogLayer + 1));
  ShopManager::View shop =
      menu::AddShop(AddCanvas(root, "Shop", theme::kDialogLayer + 1),
                    {.avatarcards_count_Txt = change.avatarcards_count_Txt, .namecards_count_Txt = change.namecards_count_Txt});
  Node& wheel_place = *root.Find(menu::kRewardColumn)->Find(menu::kRewardPlaces[1]);
  SpinnerScript::View wheel = menu::AddWheelScreens(AddCanvas(root, "Wheel", theme::kDialogLayer + 1), wheel_place);
  const menu::Gates gates = menu::AddGates(AddCanvas(root, "Gates", theme::kDialogLayer + 2));
  const QuitPanel::View quit = menu::AddQuitPanel(AddCanvas(root, "Quit", theme::kDialogLayer + 4));
  const menu::LoadingOverlay overlay = menu::AddLoadingOverlay(AddCanvas(root, "Loading", theme::kLoadingLayer - 1));
  const menu::Toast toast = menu::AddToast(AddCanvas(root, "Toast", theme::kLoadingLayer + 1));
  const Ref<Node> loading = overlay.panel;
  MenuManager& menu = root.AddChild("MenuManager")
                          .Add<MenuManager>(MenuManager::View{
                              .versionText = home_screen.versionText,
                              .entryfeetxtOnline = home_screen.entryfeetxtOnline,
                              .toast = toast.toast,
                              .terms = gates.terms,
                              .quit = quit,
                              .update = gates.update,
                              .coins = {.cointext = home_screen.coins,
                                        .coinTarget = home_screen.coin,
                                        .coinTemplate = toast.coinTemplate,
                                        .coinLayer = toast.coinLayer},
                              .settings = {.SettingPanel = settings.settings,
                                           .open = home_screen.settings,
                                           .close = settings.close,
                                           .choices = settings.choices},
                              .setUp = set_up.setUp,
                              .loading = {.loadingpanel = overlay.panel,
                                          .loadingText = overlay.text,
                                          .coinSource = home_screen.coin,
                                          .feeLabel = set_up.fee},
                              .resume = settings.resume,
                              .search = online.search,
                              .lobby = online.lobby});
  // The shop takes the profile page's name and pictures, which come below.
  Node& shop_node = root.AddChild("ShopManager");
  root.AddChild("SpinnerScript").Add<SpinnerScript>(menu, std::move(wheel), [&menu](bool shown) {
    menu.isSpinnerActive = shown;
  });

  Node& home = *root.Find("Home");
  Node& daily_canvas = AddCanvas(root, "Daily", theme::kDialogLayer + 1);
  DailyTaskManager::View daily{
      .tasks = menu::AddDailyTaskPanel(daily_canvas, home),
      .chest = menu::AddMedalChestPanels(daily_canvas, home),
      .reward = menu::AddDailyRewardScreens(AddCanvas(root, "DailyReward", theme::kDialogLayer + 1), home)};
  DailyTaskManager& daily_manager = root.AddChild("DailyTaskManager").Add<DailyTaskManager>(menu, std::move(daily));
  menu::AddDailyButtons(home, daily_manager);
  // Over the daily reward, whose turn comes first.
  root.AddChild("TutorialOffer")
      .Add<TutorialOffer>(menu, daily_manager,
                          menu::AddTutorialOffer(AddCanvas(root, "TutorialOfferCanvas", theme::kDialogLayer + 1)));
  const MenuPages pages =
      AddMenuPages(menu, root.AddChild("Pages"), home, *home.Find(menu::kBannerSlot), menu::kBannerSize, dialogs);
  AddPageButtons(home, menu, pages);
  // The name and picture that a change shows are the profile page's.
  const ProfilePage::View& profile = pages.profile->view();
  ShopManager& shop_manager = shop_node.Add<ShopManager>(
      menu, std::move(shop), std::move(change),
      ProfileChange::Menu{loading, profile.card.nameTxt1, profile.panel.nameTxt2, profile.panel.username_txt,
                          profile.card.homeprofilepicimage1, profile.panel.homeprofilepicimage2});
  menu::AddShopButtons(home, shop_manager);
}

}  // namespace kestrune
