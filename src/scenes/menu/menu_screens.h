// The pieces of the menu scene. Each adds its nodes, hidden unless it is part of the home screen, and returns its parts
// of the menu's view.
#pragma once

#include <array>

#include "game/economy/shop_manager.h"
#include "game/menu/menu_manager.h"
#include "game/tutorial/tutorial_offer.h"
#include "ui/kit.h"

namespace kestrune::menu {

// The home screen: the top bar with the coins and the settings, the heroes, and the four ways to play. It leaves room
// for the profile card at the top left, the leaderboard button under the coins, the banner strip on the right and a
// column of buttons on the left, which other pages put there.
struct HomeScreen {
  Ref<Label> versionText, entryfeetxtOnline;
  Ref<Button> settings;  // Opens the settings.
  Ref<Label> coins;
  Ref<Node> coin;  // The coin of the count, which the flying coins come from and go to.
  Ref<Node> modeRow;
  decltype(MatchSetUp::View::modes) modes;
};
HomeScreen AddHomeScreen(Node& canvas);
// The set-up of a match against the computer or of pass and play, which the home screen's modes open.
struct SetUpPanel {
  MatchSetUp::View setUp;
  Ref<Node> fee;  // Where the coins of the entry fee fly to.
};
SetUpPanel AddSetUpPanel(Node& canvas, const HomeScreen& home);
// Settings and the offer to resume.
struct Dialogs {
  Ref<Node> settings;
  SettingsPanel::View choices;
  Ref<Button> close;
  ResumeOffer::View resume;
};
Dialogs AddDialogs(Node& canvas);
// What stands between the player and the menu: the terms, the sign-in prompt and the update prompt.
struct Gates {
  TermsGate::View terms;
  UpdatePrompt::View update;
};
Gates AddGates(Node& canvas);
QuitPanel::View AddQuitPanel(Node& canvas);
// The loading overlay, which keeps every tap from the menu.
struct LoadingOverlay {
  Ref<Node> panel;
  Ref<Label> text;
};
LoadingOverlay AddLoadingOverlay(Node& canvas);
// The private-room choice and the room code, the lobby with its colour picker, and the searching overlay over them.
struct OnlineRooms {
  RoomSearch::View search;
  OnlineLobby::View lobby;
};
OnlineRooms AddOnlineRooms(Node& canvas);
// The shop's page, its purchase panel, the coins panel and the panels for a player short of coins or of a card. The
// shop keeps `counts` up to date.
ShopManager::View AddShop(Node& canvas, CardCounts counts);
// The shop's button in its place of the reward column, and the way to the coins panel beside the coin count.
void AddShopButtons(Node& home, ShopManager& shop);
// The toast and the flying coins, over everything.
struct Toast {
  AlertToast::View toast;
  Ref<Node> coinLayer;
  Template<> coinTemplate;
};
Toast AddToast(Node& canvas);
// The offer of the tutorial to a new player, with the tutorial's banner.
TutorialOffer::View AddTutorialOffer(Node& canvas);

// Where the other pages go on the home screen, by name. The player's card takes the top left corner itself.
inline constexpr const char* kLeaderboardSlot = "LeaderboardSlot";
inline constexpr const char* kBannerSlot = "BannerSlot";
inline constexpr const char* kButtonColumn = "ButtonColumn";
inline constexpr const char* kShareSlot = "ShareSlot";
inline constexpr Vec2 kBannerSize{320, 107};
// The column down the right holds the rewards, one place each, from the top: the shop, the prize wheel, the daily
// tasks, the medal chest and the daily reward. A page puts its button in its place with ColumnButton.
inline constexpr const char* kRewardColumn = "RewardColumn";
inline constexpr std::array<const char*, 5> kRewardPlaces = {"Shop", "Wheel", "Tasks", "Chest", "DailyReward"};
// Beside the coin count: the way to the coins panel.
inline constexpr const char* kCoinsSlot = "CoinsSlot";

// A round button with its caption under it, as in the columns down the sides of the home screen. Its badge, when a
// page shows one, goes at the button's top right corner: kColumnBadge from its centre.
// The height of place i of a column of `count`.
float ColumnPlaceY(int i, int count);
Button& ColumnButton(Node& place, const char* icon, const char* caption, kit::Hue hue = kit::Hue::kPurple);
inline constexpr Vec2 kColumnBadge{34, 34};

}  // namespace kestrune::menu
