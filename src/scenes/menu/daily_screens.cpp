/*
 * Builds the daily task panel and the medal chest's dialogs and returns their parts as views, then
 * separately gives the home screen's two buttons their actions. The panel builders compose smaller
 * helpers, each of which returns a struct of references that is copied into the view. Both also
 * fill a place in the reward column through ColumnButton, and AddDailyButtons expects to find an
 * "Open" button in those places, so it belongs after them. Positions are measured from the centre
 * of the parent unless an anchor is given.
 */
#include "scenes/menu/daily_screens.h"

#include <fmt/format.h>

#include "scenes/menu/menu_screens.h"
#include "ui/kit.h"

namespace kestrune::menu {
namespace {

using kit::At;
using kit::Hue;

constexpr Vec2 kTaskCard{1600, 940};
// The rows span x -770 to 310 on the card, which leaves 80 before the activity box begins at 390.
// A step of 110 with rows 100 high keeps 10 between them.
constexpr float kRowWidth = 1080, kRowHeight = 100, kRowsX = -230, kRowsTop = 232, kRowStep = 110;
constexpr float kChestBarWidth = 900, kChestBarX = -270, kChestBarY = -336, kCoinChestSide = 150;

// Both lookups are dereferenced unchecked: the column and the named place must be on the home
// screen before this is called.
Node& Place(Node& home, const char* name) { return *home.Find(kRewardColumn)->Find(name); }

// The text starts at the left edge of its box, yet the box is still placed by its centre: a box
// 640 wide at x -70 starts its text at -390.
Label& Left(Node& parent, std::string name, std::string text, Vec2 size, TextStyle style) {
  return kit::Text(parent, std::move(name), std::move(text), size, theme::FlushLeft(style));
}

// Icon, title and progress on the left, the reward and the claim button on the right.
void AddTaskRow(Node& rows, int i) {
  // Names count from 1, the index from 0: row 0 is "Task1" and sits at the origin of the rows'
  // node, and each later one is a step lower.
  Node& row = kit::Well(rows, fmt::format("Task{}", i + 1), {kRowWidth, kRowHeight});
  row.SetPosition(0, -kRowStep * static_cast<float>(i));
  At(-kRowWidth / 2 + 62, 0, kit::Picture(row, "Icon", Sprite("economy/task_1"), Vec2(84)));
  At(-70, 18, Left(row, "Title", "", {640, 50}, theme::Body(40)));
  At(-70, -24, Left(row, "Progress", "", {640, 36}, theme::Caption(30, theme::kLilac)));
  At(170, 0, kit::Picture(row, "Coin", theme::Icon("coin"), Vec2(56)));
  At(254, 0, Left(row, "Reward", "", {110, 56}, theme::Title(44, theme::kGold)));
  // Starts with the look that comes first in the view's taskButtonSprites, the play icon and "Go".
  At(kRowWidth / 2 - 110, 0, kit::TextButton(row, "Claim", "Go", Hue::kGreen, "play", {196, 80}));
}

// The array types follow the view's own, so they can be passed on to it unchanged.
struct CoinChests {
  Ref<Slider> slider;
  decltype(DailyTasks::View::coinChestBtn) buttons;
  decltype(DailyTasks::View::chestGlowBgs) glows;
  decltype(DailyTasks::View::chestClosedIcons) closed;
  decltype(DailyTasks::View::chestOpenIcons) open;
};

CoinChests AddCoinChests(Node& card) {
  Node& strip = card.AddChild("CoinChests").SetPosition(kChestBarX, kChestBarY).SetSize({kChestBarWidth, 180});
  // Created before the chests, so that they stand on top of the bar.
  Slider& slider = At(0, -10, kit::Bar(strip, "Slider", kChestBarWidth, DailyTasks::kCoinChests));
  decltype(CoinChests::buttons) buttons;
  decltype(CoinChests::glows) glows;
  decltype(CoinChests::closed) closed;
  decltype(CoinChests::open) open;
  for (int j = 0; j < DailyTasks::kCoinChests; ++j) {
    // Chest j stands at the end of its share of the bar, moved 30 to the left. With three chests,
    // the centres are x -180, 120 and 420. The cast matters: in whole numbers the quotient would
    // be 0 for all but the last chest.
    const float x = kChestBarWidth * (static_cast<float>(j + 1) / DailyTasks::kCoinChests - 0.5f) - 30;
    Node& place = strip.AddChild(fmt::format("CoinChest{}", j + 1)).SetPosition(x, 20);
    // A sibling of the button and created before it, so the rays show from behind the chest and
    // can be switched without touching it.
    Image& glow = kit::Picture(place, "Glow", Sprite("effects/rays"), Vec2(kCoinChestSide * 1.7f));
    glow.SetAdditive(true);
    glows[j] = glow.node().SetActive(false);
    Node& button = place.AddChild("Open").SetSize(Vec2(kCoinChestSide));
    buttons[j] = button.Add<Button>();
    kit::Picture(button, "Picture", Sprite(fmt::format("economy/coin_chest_{}", j + 1)), Vec2(kCoinChestSide));
    At(52, -46, kit::Picture(button, "Reached", theme::Icon("check"), Vec2(54))).node().SetActive(false);
    // The price is the chest's own number: "1 task" for the first, then "2 tasks" and so on. It
    // hangs off the place, under the chest, and is not part of the button.
    At(0, -kCoinChestSide / 2 - 20,
       kit::Text(place, "Price", fmt::format("{} task{}", j + 1, j == 0 ? "" : "s"), {200, 34},
                 theme::Caption(28, theme::kLilac)));
    // Both looks are kept for the view; the closed one is the picture that the button already
    // starts with.
    closed[j] = Sprite(fmt::format("economy/coin_chest_{}", j + 1));
    open[j] = Sprite(fmt::format("economy/coin_chest_{}_open", j + 1));
  }
  return {.slider = slider, .buttons = buttons, .glows = glows, .closed = closed, .open = open};
}

// Points, the info button, and the note it shows for two seconds.
struct Activity {
  Ref<Label> points;
  Ref<Slider> claimed;
  Ref<Label> countdown;
  Ref<Button> info;
  Ref<Node> note;
};

// The box fills the card's right side, next to the rows. It carries a countdown of its own,
// separate from the one above the rows.
Activity AddActivity(Node& card) {
  Node& well = kit::Well(card, "Activity", {340, 560}).SetPosition(560, 10);
  At(0, 220, kit::Text(well, "Heading", "Activity", {300, 50}, theme::Title(42)));
  At(-70, 110, kit::Picture(well, "Star", Sprite("effects/star"), Vec2(110)));
  Label& points = At(50, 110, kit::Text(well, "Points", "0", {130, 80}, theme::Title(72, theme::kGold)));
  At(0, 20, kit::Text(well, "PointsCaption", "points today", {300, 40}, theme::Caption(30, theme::kLilac)));
  Slider& claimed = At(0, -60, kit::Bar(well, "Claimed", 280, DailyTasks::kRows));
  At(0, -150, kit::Text(well, "NextCaption", "New tasks in", {300, 40}, theme::Caption(30, theme::kLilac)));
  Label& countdown =
      At(0, -200, kit::Text(well, "ActivityCountdown", "", {300, 56}, theme::Title(46, theme::kGold)));
  Button& info = kit::IconButton(well, "Info", "info", Hue::kBlue, 64);
  info.node().Place(anchor::kTopRight, {-20, -20}, Vec2(64));

  // The note belongs to the card, not the box, and is created later, so it covers the upper part
  // of the box. Its lower edge is at y -55, which keeps the countdown at -190 in view.
  Node& note = kit::Panel(card, "ActivityInfo", {380, 330}).SetPosition(560, 110);
  kit::Text(note, "Text", "", {320, 280}, theme::Body(32))
      .SetRichText(
          "Each claimed task earns <color=#FFD800>10 points</color>. Claim one, two and three tasks to open "
          "the three coin chests.");
  return {.points = points,
          .claimed = claimed,
          .countdown = countdown,
          .info = info,
          .note = note.SetActive(false)};
}

// A chest in two halves and the coins that burst from it, over rays; the coins and the hint below.
struct ChestOpening {
  // The hint has a reference of its own because it is switched apart from the panel.
  Ref<Node> panel;
  Ref<Button> tap;
  Ref<Label> coins;
  Ref<Node> tap_to_continue;
};

ChestOpening AddChestOpening(Node& parent) {
  Node& panel = parent.AddChild("ChestAnimationPanel").Stretch();
  kit::Veil(panel);
  // The button sits on the stretched panel itself, so a tap anywhere on it counts, not just one on
  // the chest.
  Button& tap = panel.Add<Button>();
  Image& rays = kit::Picture(panel, "Rays", Sprite("effects/rays"), Vec2(900));
  rays.SetAdditive(true);
  rays.node().SetPosition(0, 80);
  Node& chest = panel.AddChild("OpeningChest").SetPosition(0, 60).SetSize(Vec2(420));
  // The coins come before the body and the lid, so they start out behind the chest. All nine lie
  // on the same spot until something moves them.
  Node& coins = chest.AddChild("CoinBurst").SetPosition(0, 40);
  for (int i = 0; i < 9; ++i) kit::Picture(coins, fmt::format("Coin{}", i + 1), theme::Icon("coin"), Vec2(80));
  // Body and lid share one size and position, so the two pictures join into a whole chest, and the
  // lid can move alone.
  kit::Picture(chest, "Body", Sprite("economy/medal_chest_body"), Vec2(420));
  kit::Picture(chest, "Lid", Sprite("economy/medal_chest_lid"), Vec2(420));
  Label& chest_coins = At(0, -250, kit::Text(panel, "ChestCoins", "", {700, 100}, theme::Title(80, theme::kGold)));
  Node& prompt =
      At(0, -350, kit::Text(panel, "TapToContinue", "Tap to continue", {600, 50}, theme::Caption(38))).node();
  // Hidden separately: activating the panel does not bring up the hint, which needs its own
  // activation.
  prompt.SetActive(false);
  return {.panel = panel.SetActive(false), .tap = tap, .coins = chest_coins, .tap_to_continue = prompt};
}

}  // namespace

DailyTasks::View AddDailyTaskPanel(Node& parent, Node& home) {
  const kit::DialogParts dialog = kit::Dialog(parent, "DailyTaskPanel", "Daily Tasks", kTaskCard);
  Node& card = *dialog.card;
  Button& close = kit::CloseButton(card);

  Node& timer = card.AddChild("Timer").SetPosition(kRowsX, 340);
  At(-120, 0, kit::Picture(timer, "Clock", theme::Icon("clock"), Vec2(56)));
  At(30, 0, kit::Text(timer, "Caption", "New tasks in", {240, 44}, theme::Caption(34, theme::kLilac)));
  Label& countdown = At(240, 0, Left(timer, "TaskCountdown", "", {200, 56}, theme::Title(46, theme::kGold)));

  Node& rows = card.AddChild("TaskRows").SetPosition(kRowsX, kRowsTop);
  for (int i = 0; i < DailyTasks::kRows; ++i) AddTaskRow(rows, i);
  // Every row is built with the first task's icon; this table holds the icon of each task number,
  // at number - 1. The loop takes its length from the array, so it fills whatever size the view
  // declares.
  decltype(DailyTasks::View::taskIcons) task_icons;
  for (int number = 1; number <= std::ssize(task_icons); ++number)
    task_icons[number - 1] = Sprite(fmt::format("economy/task_{}", number));
  const CoinChests chests = AddCoinChests(card);
  const Activity activity = AddActivity(card);
  Node& panel = dialog.root->SetActive(false);

  Node& place = Place(home, "Tasks");
  ColumnButton(place, "tasks", "Tasks");
  // The badge hangs off the place rather than the button, and is added after it so as to lie on
  // top.
  Node& badge = At(kColumnBadge.x, kColumnBadge.y, kit::Badge(place, "Badge", "!")).node();
  badge.SetActive(false);
  // activityPanel is the note that the info button belongs to, not the activity box, which has no
  // reference in the view.
  return {.taskParent = rows,
          .dailyTaskPanel = panel,
          .dailytasknotifyicon = badge,
          .activityPanel = activity.note,
          .taskButtonSprites = {{{theme::Icon("play"), "Go"}, {theme::Icon("coin"), "Claim"}, {theme::Icon("check"), "Done"}}},
          .dailytasktimer1 = countdown,
          .dailytasktimer2 = activity.countdown,
          .coinChestSlider = chests.slider,
          .dailyTaskInfoSlider = activity.claimed,
          .coinChestBtn = chests.buttons,
          .chestGlowBgs = chests.glows,
          .taskIcons = task_icons,
          .chestClosedIcons = chests.closed,
          .chestOpenIcons = chests.open,
          .activitypointtxt = activity.points,
          .close = close,
          .activityInfo = activity.info};
}

MedalChest::View AddMedalChestPanels(Node& parent, Node& home) {
  const kit::DialogParts dialog = kit::Dialog(parent, "DailyChestPanel", "Medal Chest", {1000, 760});
  Node& card = *dialog.card;
  Button& close = kit::CloseButton(card);
  // The node carries the button and its picture is a child, so the picture can change while the
  // button stays. It starts locked, the first of the three looks in chestOpenBtnSprites.
  Node& button = card.AddChild("MedalChestButton").SetPosition(0, 90).SetSize(Vec2(340));
  Button& open = button.Add<Button>();
  kit::Picture(button, "Picture", Sprite("economy/medal_chest_locked"), Vec2(340));
  At(-330, -140, Left(card, "MatchesCaption", "Matches", {200, 44}, theme::Caption(34, theme::kLilac)));
  Slider& matches = At(60, -140, kit::Bar(card, "Matches", 560, MedalChest::kGamesToUnlock));
  Label& hint = At(0, -250, kit::Text(card, "Hint", "", {860, 120}, theme::Body(32)));
  // The numbers here are plain text, while the bar above takes MedalChest::kGamesToUnlock; a
  // change to one calls for a look at the other.
  hint.SetRichText(
      "Play 4 matches, or win one online, to make the chest ready. Unlock it, and an hour later it opens "
      "for <color=#FFD800>200 coins</color>.");
  Node& panel = dialog.root->SetActive(false);
  // Added to the parent after the dialog, so the opening covers it, and as its sibling it can stay
  // up when the dialog is hidden.
  const ChestOpening opening = AddChestOpening(parent);

  Node& place = Place(home, "Chest");
  // The caption "Locked" doubles as the countdown: the view's chesttimerTxt is this same label,
  // found by name below, so the button must be made first.
  ColumnButton(place, "chest", "Locked");
  Node& badge = At(kColumnBadge.x, kColumnBadge.y, kit::Badge(place, "Badge", "!")).node();
  badge.SetActive(false);
  return {.chestopenBtn = open,
          .chestOpenBtnSprites = {Sprite("economy/medal_chest_locked"), Sprite("economy/medal_chest_ready"),
                                  Sprite("economy/medal_chest_open")},
          .chesttimerTxt = place.Find("Caption")->Get<Label>(),
          .chestmedalnotifyicon = badge,
          .chestCountSlider = matches,
          .dailychestPanel = panel,
          .closeChestPanel = close,
          .chestAnimationPanel = opening.panel,
          .tapToContinue = opening.tap,
          .chest_coins = opening.coins,
          .chest_taptocontinue = opening.tap_to_continue};
}

// The actions hold the manager by reference, so it must outlive the buttons. A tap does not open a
// panel directly but passes the opening to WhenLoaded.
void AddDailyButtons(Node& home, DailyTaskManager& daily) {
  Place(home, "Tasks").Find("Open")->Get<Button>()->SetAction([&daily] {
    daily.WhenLoaded([&daily] { daily.tasks.OpenDailyTaskPanel(); });
  });
  Place(home, "Chest").Find("Open")->Get<Button>()->SetAction([&daily] {
    daily.WhenLoaded([&daily] { daily.chest.ShowChestPanel(); });
  });
}

}  // namespace kestrune::menu
