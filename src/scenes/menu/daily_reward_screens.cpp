/*
 * Builds the widgets of the seven-day reward and hands them back as one DailyRewards::View,
 * without attaching an action to any button. AddDailyRewardScreens calls a helper for the day
 * tiles and one for each group of dialogs; each returns a small struct of references, which the
 * last step spreads over the view's fields. Whatever should appear only on some occasions is
 * created hidden, and amounts and times begin as empty or "0" texts. Draw order follows the order
 * of creation, so a widget added later covers its earlier siblings.
 */
#include "scenes/menu/daily_reward_screens.h"

#include <fmt/format.h>

#include "scenes/menu/menu_screens.h"
#include "ui/kit.h"

namespace kestrune::menu {
namespace {

using kit::At;
using kit::Hue;

const char* const kDaySeven = "economy/day_7";
const char* const kClaimed = "economy/claimed";
const char* const kClaimedWide = "economy/claimed_wide";
const char* const kStreakFlame = "economy/streak_flame";

// The wide tile takes the room of two plain ones and the gap between them: 250 + 30 + 250 = 530.
// Change the three numbers together.
constexpr Vec2 kTile{250, 290}, kWideTile{530, 290};
// A claimed day is shaded as dark as the panel and checked, so that it reads as done, apart from the grey days to come.
constexpr Rgba kClaimedShade = Hex(0x1A1040, 0.62f);

// In the shape of a tile's face.
Sprite ClaimedShade() { return Sprite("kit/button_purple").Sliced({44, 54, 44, 46}); }
constexpr float kTileGap = 30;
// Centres of the rows, 350 apart; with tiles 290 high, that leaves 60 between them.
constexpr float kTopRow = 210, kBottomRow = -140;

// Days 1 to 4 along the top, days 5 and 6 and the wide day 7 below.
Vec2 TilePlace(int day) {
  // Centre to centre, 250 + 30 = 280. The top row lies evenly about the middle: day 1 at -1.5
  // steps, x -420, and day 4 at 420.
  const float step = kTile.x + kTileGap;
  if (day <= 4) return {(day - 2.5f) * step, kTopRow};
  // Day 5 comes to -420 and day 6 to -140, right under days 1 and 2.
  if (day <= 6) return {(day - 6.5f) * step, kBottomRow};
  // At x 280 the wide tile runs from 15 to 545: 30 past day 6's right edge, and flush with the
  // right edge of day 4 above.
  return {step, kBottomRow};
}

Label& Line(Node& parent, std::string name, float y, Vec2 size, const std::string& text, const TextStyle& style) {
  return At(0, y, kit::Text(parent, std::move(name), text, size, style));
}

// The array types are taken from the view itself, so a change of their length or element there
// carries over to here.
struct Days {
  decltype(DailyRewards::View::dayButtons) buttons;
  decltype(DailyRewards::View::claimedMarks) claimed;
  decltype(DailyRewards::View::amounts) amounts;
  decltype(DailyRewards::View::dayglow) glows;
  Ref<Label> tap_to_collect;
};

Days AddDays(Node& card) {
  Node& days = card.AddChild("Days");
  // Behind the tiles: the glow that marks today's.
  const decltype(Days::glows) glows{
      // First the glow for a plain tile, then the one for the wide tile, each reaching past its
      // tile on all sides. They get no position here, since one glow serves six different days.
      kit::Picture(days, "Glow", Sprite("effects/rays"), Vec2(kTile.y + 120)).node(),
      kit::Picture(days, "WideGlow", Sprite("effects/rays"), {kWideTile.x + 160, kWideTile.y + 120}).node()};
  for (const Ref<Node>& glow : glows) glow->SetActive(false);

  decltype(Days::buttons) buttons;
  decltype(Days::claimed) claimed_marks;
  decltype(Days::amounts) amounts;

  // Days count from 1 in node names, captions and pictures, but the arrays start at 0, hence the
  // day - 1 below.
  for (int day = 1; day <= DailyRewards::kDays; ++day) {
    const bool wide = day == DailyRewards::kDays;
    const Sprite picture(wide ? std::string(kDaySeven) : fmt::format("economy/day_coins_{}", day));
    Button& tile = kit::TileButton(days, fmt::format("Day{}", day), fmt::format("Day {}", day),
                                   wide ? Hue::kGold : Hue::kPurple, picture, wide ? kWideTile : kTile);
    // The tile comes with its icon in place; it is resized and raised to make room for the amount
    // under it.
    const Ref<Node> icon = tile.node().Find("Icon");
    icon->SetSize(wide ? Vec2(340, 170) : Vec2(170)).SetPosition(0, 48);
    tile.node().SetPosition(TilePlace(day).x, TilePlace(day).y);
    Label& amount = kit::Text(tile.node(), "Amount", "", {kTile.x - 20, 54}, theme::Title(44, theme::kGold));
    amount.node().SetPosition(0, -60);
    // Added after the icon and the amount, so that the shade covers both. The check mark hangs off
    // the shade, and one switch on the shade shows or hides the two together.
    Image& claimed = kit::Picture(tile.node(), "Claimed", ClaimedShade(), wide ? kWideTile : kTile);
    claimed.SetColour(kClaimedShade);
    const Vec2 mark = wide ? Vec2(380, 190) : Vec2(180);
    At(0, 40, kit::Picture(claimed.node(), "Check", Sprite(wide ? kClaimedWide : kClaimed), mark));
    claimed.node().SetActive(false);
    buttons[day - 1] = tile;
    claimed_marks[day - 1] = claimed;
    amounts[day - 1] = amount;
  }
  // White on its dark outline, plain over the panel and the glow of today's tile.
  Label& tap = kit::Text(days, "TapToCollect", "Tap to collect!", {kWideTile.x, 44}, theme::Title(36));
  tap.node().SetActive(false);
  return {.buttons = buttons, .claimed = claimed_marks, .amounts = amounts, .glows = glows, .tap_to_collect = tap};
}

// The label of a button made by kit::TextButton.
Ref<Label> ButtonText(const Ref<Button>& button) { return button->node().Find("Text")->Get<Label>(); }

// The panel is the root of the dialog rather than its card, so hiding it takes the whole dialog
// away.
struct ClaimDialog {
  Ref<Node> panel;
  Ref<Button> single, doubled, close;
};

ClaimDialog AddClaimDialog(Node& streak) {
  // The dialog is hidden on its own account, besides the streak panel that holds it: to be seen,
  // both must be active.
  const kit::DialogParts claim = kit::Dialog(streak, "ClaimReward", "Today's Reward", {1000, 620});
  Node& panel = claim.root->SetActive(false);
  Node& card = *claim.card;
  At(0, 130, kit::Picture(card, "Coins", Sprite("economy/day_coins_4"), Vec2(190)));
  Line(card, "Text", -10, {860, 56}, "Collect your coins, or watch a video for twice as many!", theme::Body(36));
  return {.panel = panel,
          .single = At(-220, -170, kit::TextButton(card, "Claim", "0", Hue::kGold, "coin", {360, 120})),
          .doubled = At(220, -170, kit::TextButton(card, "Double", "0x2", Hue::kGreen, "video", {360, 120})),
          .close = kit::CloseButton(card)};
}

// Two dialogs: the missed streak with its two ways to continue, and the warning with its two
// answers.
struct StreakDialogs {
  Ref<Node> missed;
  Ref<Button> pay, watch, close;
  Ref<Node> warning;
  Ref<Button> give_up, keep;
};

StreakDialogs AddStreakDialogs(Node& streak) {
  const kit::DialogParts missed = kit::Dialog(streak, "MissedStreak", "Streak Missed!", {1040, 660});
  Node& missed_panel = missed.root->SetActive(false);
  Node& card = *missed.card;
  At(0, 140, kit::Picture(card, "Flame", Sprite(kStreakFlame), Vec2(190)));
  Line(card, "Text", -10, {900, 100}, "You missed a day! Keep your streak going for coins or a video.", theme::Body(36));
  Button& pay = At(-220, -190, kit::TextButton(card, "Pay", "0", Hue::kGold, "coin", {360, 120}));
  Button& watch = At(220, -190, kit::TextButton(card, "WatchVideo", "Watch Video", Hue::kGreen, "video", {360, 120}));
  Button& close = kit::CloseButton(card);

  // A sibling of the missed-streak dialog and created after it, so it lies on top when both are
  // open. It gets no close button here, only the two answers.
  const kit::DialogParts warning = kit::Dialog(streak, "StreakWarning", "Give Up?", {900, 520});
  Node& warning_panel = warning.root->SetActive(false);
  Line(*warning.card, "Text", 50, {780, 150}, "Your streak will be lost, and the reward starts again from day 1.",
       theme::Body(38, theme::kWarning));
  return {.missed = missed_panel,
          .pay = pay,
          .watch = watch,
          .close = close,
          .warning = warning_panel,
          .give_up = At(-200, -150, kit::TextButton(*warning.card, "GiveUp", "Give Up", Hue::kRed, "close", {340, 112})),
          .keep = At(200, -150, kit::TextButton(*warning.card, "Keep", "Keep Streak", Hue::kGreen, "check", {340, 112}))};
}

}  // namespace

DailyRewards::View AddDailyRewardScreens(Node& canvas, Node& home) {
  // The reward column and its places must already exist on the home screen, as both lookups are
  // dereferenced at once.
  Node& place = *home.Find(kRewardColumn)->Find(kRewardPlaces[4]);
  Button& open = ColumnButton(place, "calendar", "Daily");
  // A child of the button, so it moves and hides with it.
  Node& notify = At(kColumnBadge.x, kColumnBadge.y, kit::Badge(open.node(), "Notify", "!")).node();
  notify.SetScale(0.7f).SetActive(false);

  const kit::DialogParts panel = kit::Dialog(canvas, "DailyRewardPanel", "Daily Reward", {1400, 920});
  Node& reward_panel = panel.root->SetActive(false);
  const Days days = AddDays(*panel.card);
  Label& timer = At(0, -388, kit::Text(*panel.card, "Timer", "", {600, 50}, theme::Body(34, theme::kLilac)));
  Button& close = kit::CloseButton(*panel.card);

  // Beside the panel, not in it: the dialogs also open over the home screen.
  Node& streak = canvas.AddChild("StreakPanel").Stretch().SetActive(false);
  // Both helpers add to the same hidden parent. Showing a dialog therefore takes two steps:
  // activate the streak panel, then the dialog's own panel.
  const ClaimDialog claim = AddClaimDialog(streak);
  const StreakDialogs missed = AddStreakDialogs(streak);
  // The texts inside three of the buttons are handed out beside the buttons themselves, so that a
  // price or reward can be written without a search. Both claimed sprites are the same picture,
  // because its slices let it stretch to either tile width.
  return {.open = open,
          .dailyrewrdnotifyicon = notify,
          .dailyRewardPanel = reward_panel,
          .close = close,
          .dayButtons = days.buttons,
          .claimedMarks = days.claimed,
          .amounts = days.amounts,
          .dayglow = days.glows,
          .claimedSprite = {ClaimedShade(), ClaimedShade()},
          .taptocollect = days.tap_to_collect,
          .dailyrewardtimer = timer,
          .streakPanel = streak,
          .claimrewardPanel = claim.panel,
          .claimDefaultDailyrwrdText = ButtonText(claim.single),
          .double_claimRewardtext = ButtonText(claim.doubled),
          .claimSingle = claim.single,
          .watchad_btn_claimreward = claim.doubled,
          .closeClaim = claim.close,
          .streakContinuePanel = missed.missed,
          .continueWithCoinstext = ButtonText(missed.pay),
          .continueWithCoins = missed.pay,
          .watchad_btn_streakpanel = missed.watch,
          .closeStreak = missed.close,
          .streakCloseWarningPanel = missed.warning,
          .confirmGiveUp = missed.give_up,
          .keepStreak = missed.keep};
}

}  // namespace kestrune::menu
