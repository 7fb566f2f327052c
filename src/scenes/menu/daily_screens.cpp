#include "scenes/menu/daily_screens.h"

#include <fmt/format.h>

#include "scenes/menu/menu_screens.h"
#include "ui/kit.h"

namespace kestrune::menu {
namespace {

using kit::At;
using kit::Hue;

constexpr Vec2 kTaskCard{1600, 940};
constexpr float kRowWidth = 1080, kRowHeight = 100, kRowsX = -230, kRowsTop = 232, kRowStep = 110;
constexpr float kChestBarWidth = 900, kChestBarX = -270, kChestBarY = -336, kCoinChestSide = 150;

Node& Place(Node& home, const char* name) { return *home.Find(kRewardColumn)->Find(name); }

Label& Left(Node& parent, std::string name, std::string text, Vec2 size, TextStyle style) {
  return kit::Text(parent, std::move(name), std::move(text), size, theme::FlushLeft(style));
}

// Icon, title and progress on the left, the reward and the claim button on the right.
void AddTaskRow(Node& rows, int i) {
  Node& row = kit::Well(rows, fmt::format("Task{}", i + 1), {kRowWidth, kRowHeight});
  row.SetPosition(0, -kRowStep * static_cast<float>(i));
  At(-kRowWidth / 2 + 62, 0, kit::Picture(row, "Icon", Sprite("economy/task_1"), Vec2(84)));
  At(-70, 18, Left(row, "Title", "", {640, 50}, theme::Body(40)));
  At(-70, -24, Left(row, "Progress", "", {640, 36}, theme::Caption(30, theme::kLilac)));
  At(170, 0, kit::Picture(row, "Coin", theme::Icon("coin"), Vec2(56)));
  At(254, 0, Left(row, "Reward", "", {110, 56}, theme::Title(44, theme::kGold)));
  At(kRowWidth / 2 - 110, 0, kit::TextButton(row, "Claim", "Go", Hue::kGreen, "play", {196, 80}));
}

void AddCoinChests(Node& card, DailyTasks::View& view) {
  Node& strip = card.AddChild("CoinChests").SetPosition(kChestBarX, kChestBarY).SetSize({kChestBarWidth, 180});
  view.coinChestSlider = At(0, -10, kit::Bar(strip, "Slider", kChestBarWidth, DailyTasks::kCoinChests));
  for (int j = 0; j < DailyTasks::kCoinChests; ++j) {
    const float x = kChestBarWidth * (static_cast<float>(j + 1) / DailyTasks::kCoinChests - 0.5f) - 30;
    Node& place = strip.AddChild(fmt::format("CoinChest{}", j + 1)).SetPosition(x, 20);
    Image& glow = kit::Picture(place, "Glow", Sprite("effects/rays"), Vec2(kCoinChestSide * 1.7f));
    glow.SetAdditive(true);
    view.chestGlowBgs[j] = glow.node().SetActive(false);
    Node& button = place.AddChild("Open").SetSize(Vec2(kCoinChestSide));
    view.coinChestBtn[j] = button.Add<Button>();
    kit::Picture(button, "Picture", Sprite(fmt::format("economy/coin_chest_{}", j + 1)), Vec2(kCoinChestSide));
    At(52, -46, kit::Picture(button, "Reached", theme::Icon("check"), Vec2(54))).node().SetActive(false);
    At(0, -kCoinChestSide / 2 - 20,
       kit::Text(place, "Price", fmt::format("{} task{}", j + 1, j == 0 ? "" : "s"), {200, 34},
                 theme::Caption(28, theme::kLilac)));
    view.chestClosedIcons[j] = Sprite(fmt::format("economy/coin_chest_{}", j + 1));
    view.chestOpenIcons[j] = Sprite(fmt::format("economy/coin_chest_{}_open", j + 1));
  }
}

// Points, the info button, and the note it shows for two seconds.
void AddActivity(Node& card, DailyTasks::View& view) {
  Node& well = kit::Well(card, "Activity", {340, 560}).SetPosition(560, 10);
  At(0, 220, kit::Text(well, "Heading", "Activity", {300, 50}, theme::Title(42)));
  At(-70, 110, kit::Picture(well, "Star", Sprite("effects/star"), Vec2(110)));
  view.activitypointtxt = At(50, 110, kit::Text(well, "Points", "0", {130, 80}, theme::Title(72, theme::kGold)));
  At(0, 20, kit::Text(well, "PointsCaption", "points today", {300, 40}, theme::Caption(30, theme::kLilac)));
  view.dailyTaskInfoSlider = At(0, -60, kit::Bar(well, "Claimed", 280, DailyTasks::kRows));
  At(0, -150, kit::Text(well, "NextCaption", "New tasks in", {300, 40}, theme::Caption(30, theme::kLilac)));
  view.dailytasktimer2 =
      At(0, -200, kit::Text(well, "ActivityCountdown", "", {300, 56}, theme::Title(46, theme::kGold)));
  view.activityInfo = kit::IconButton(well, "Info", "info", Hue::kBlue, 64);
  view.activityInfo->node().Place(anchor::kTopRight, {-20, -20}, Vec2(64));

  Node& note = kit::Panel(card, "ActivityInfo", {380, 330}).SetPosition(560, 110);
  kit::Text(note, "Text", "", {320, 280}, theme::Body(32))
      .SetRichText(
          "Each claimed task earns <color=#FFD800>10 points</color>. Claim one, two and three tasks to open "
          "the three coin chests.");
  view.activityPanel = note.SetActive(false);
}

// A chest in two halves and the coins that burst from it, over rays; the coins and the hint below.
void AddChestOpening(Node& parent, MedalChest::View& view) {
  Node& panel = parent.AddChild("ChestAnimationPanel").Stretch();
  panel.Add<Image>(Sprite(), theme::kDim).SetBlocksPointer(true);
  view.tapToContinue = panel.Add<Button>();
  Image& rays = kit::Picture(panel, "Rays", Sprite("effects/rays"), Vec2(900));
  rays.SetAdditive(true);
  rays.node().SetPosition(0, 80);
  Node& chest = panel.AddChild("OpeningChest").SetPosition(0, 60).SetSize(Vec2(420));
  Node& coins = chest.AddChild("CoinBurst").SetPosition(0, 40);
  for (int i = 0; i < 9; ++i) kit::Picture(coins, fmt::format("Coin{}", i + 1), theme::Icon("coin"), Vec2(80));
  kit::Picture(chest, "Body", Sprite("economy/medal_chest_body"), Vec2(420));
  kit::Picture(chest, "Lid", Sprite("economy/medal_chest_lid"), Vec2(420));
  view.chest_coins = At(0, -250, kit::Text(panel, "ChestCoins", "", {700, 100}, theme::Title(80, theme::kGold)));
  view.chest_taptocontinue =
      At(0, -350, kit::Text(panel, "TapToContinue", "Tap to continue", {600, 50}, theme::Caption(38))).node();
  view.chest_taptocontinue->SetActive(false);
  view.chestAnimationPanel = panel.SetActive(false);
}

}  // namespace

DailyTasks::View AddDailyTaskPanel(Node& parent, Node& home) {
  DailyTasks::View view;
  const kit::DialogParts dialog = kit::Dialog(parent, "DailyTaskPanel", "Daily Tasks", kTaskCard);
  Node& card = *dialog.card;
  view.close = kit::CloseButton(card);

  Node& timer = card.AddChild("Timer").SetPosition(kRowsX, 340);
  At(-120, 0, kit::Picture(timer, "Clock", theme::Icon("clock"), Vec2(56)));
  At(30, 0, kit::Text(timer, "Caption", "New tasks in", {240, 44}, theme::Caption(34, theme::kLilac)));
  view.dailytasktimer1 = At(240, 0, Left(timer, "TaskCountdown", "", {200, 56}, theme::Title(46, theme::kGold)));

  Node& rows = card.AddChild("TaskRows").SetPosition(kRowsX, kRowsTop);
  for (int i = 0; i < DailyTasks::kRows; ++i) AddTaskRow(rows, i);
  view.taskParent = rows;
  view.taskButtonSprites = {
      {{theme::Icon("play"), "Go"}, {theme::Icon("coin"), "Claim"}, {theme::Icon("check"), "Done"}}};
  for (int number = 1; number <= std::ssize(view.taskIcons); ++number)
    view.taskIcons[number - 1] = Sprite(fmt::format("economy/task_{}", number));
  AddCoinChests(card, view);
  AddActivity(card, view);
  view.dailyTaskPanel = dialog.root->SetActive(false);

  Node& place = Place(home, "Tasks");
  ColumnButton(place, "tasks", "Tasks");
  view.dailytasknotifyicon = At(kColumnBadge.x, kColumnBadge.y, kit::Badge(place, "Badge", "!")).node();
  view.dailytasknotifyicon->SetActive(false);
  return view;
}

MedalChest::View AddMedalChestPanels(Node& parent, Node& home) {
  MedalChest::View view;
  const kit::DialogParts dialog = kit::Dialog(parent, "DailyChestPanel", "Medal Chest", {1000, 760});
  Node& card = *dialog.card;
  view.closeChestPanel = kit::CloseButton(card);
  Node& button = card.AddChild("MedalChestButton").SetPosition(0, 90).SetSize(Vec2(340));
  view.chestopenBtn = button.Add<Button>();
  kit::Picture(button, "Picture", Sprite("economy/medal_chest_locked"), Vec2(340));
  view.chestOpenBtnSprites = {Sprite("economy/medal_chest_locked"), Sprite("economy/medal_chest_ready"),
                              Sprite("economy/medal_chest_open")};
  At(-330, -140, Left(card, "MatchesCaption", "Matches", {200, 44}, theme::Caption(34, theme::kLilac)));
  view.chestCountSlider = At(60, -140, kit::Bar(card, "Matches", 560, MedalChest::kGamesToUnlock));
  Label& hint = At(0, -250, kit::Text(card, "Hint", "", {860, 120}, theme::Body(32)));
  hint.SetRichText(
      "Play 4 matches, or win one online, to make the chest ready. Unlock it, and an hour later it opens "
      "for <color=#FFD800>200 coins</color>.");
  view.dailychestPanel = dialog.root->SetActive(false);
  AddChestOpening(parent, view);

  Node& place = Place(home, "Chest");
  ColumnButton(place, "chest", "Locked");
  view.chesttimerTxt = place.Find("Caption")->Get<Label>();
  view.chestmedalnotifyicon = At(kColumnBadge.x, kColumnBadge.y, kit::Badge(place, "Badge", "!")).node();
  view.chestmedalnotifyicon->SetActive(false);
  return view;
}

void AddDailyButtons(Node& home, DailyTaskManager& daily) {
  Place(home, "Tasks").Find("Open")->Get<Button>()->SetAction([&daily] {
    daily.WhenLoaded([&daily] { daily.tasks.OpenDailyTaskPanel(); });
  });
  Place(home, "Chest").Find("Open")->Get<Button>()->SetAction([&daily] {
    daily.WhenLoaded([&daily] { daily.chest.ShowChestPanel(); });
  });
}

}  // namespace kestrune::menu
