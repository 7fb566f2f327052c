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

constexpr Vec2 kTile{250, 290}, kWideTile{530, 290};
constexpr float kTileGap = 30;
constexpr float kTopRow = 210, kBottomRow = -140;

// Days 1 to 4 along the top, days 5 and 6 and the wide day 7 below.
Vec2 TilePlace(int day) {
  const float step = kTile.x + kTileGap;
  if (day <= 4) return {(day - 2.5f) * step, kTopRow};
  if (day <= 6) return {(day - 6.5f) * step, kBottomRow};
  return {step, kBottomRow};
}

Label& Line(Node& parent, std::string name, float y, Vec2 size, const std::string& text, const TextStyle& style) {
  return At(0, y, kit::Text(parent, std::move(name), text, size, style));
}

void AddDays(Node& card, DailyRewards::View& view) {
  Node& days = card.AddChild("Days");
  // Behind the tiles: the glow that marks today's.
  view.dayglow[0] = kit::Picture(days, "Glow", Sprite("effects/rays"), Vec2(kTile.y + 120)).node();
  view.dayglow[1] = kit::Picture(days, "WideGlow", Sprite("effects/rays"), {kWideTile.x + 160, kWideTile.y + 120}).node();
  for (const Ref<Node>& glow : view.dayglow) glow->SetActive(false);

  for (int day = 1; day <= DailyRewards::kDays; ++day) {
    const bool wide = day == DailyRewards::kDays;
    const Sprite picture(wide ? std::string(kDaySeven) : fmt::format("economy/day_coins_{}", day));
    Button& tile = kit::TileButton(days, fmt::format("Day{}", day), fmt::format("Day {}", day),
                                   wide ? Hue::kGold : Hue::kPurple, picture, wide ? kWideTile : kTile);
    const Ref<Node> icon = tile.node().Find("Icon");
    icon->SetSize(wide ? Vec2(340, 170) : Vec2(170)).SetPosition(0, 48);
    tile.node().SetPosition(TilePlace(day).x, TilePlace(day).y);
    Label& amount = kit::Text(tile.node(), "Amount", "", {kTile.x - 20, 54}, theme::Title(44, theme::kGold));
    amount.node().SetPosition(0, -60);
    const Vec2 mark = wide ? Vec2(380, 190) : Vec2(180);
    Image& claimed = At(0, 40, kit::Picture(tile.node(), "Claimed", Sprite(wide ? kClaimedWide : kClaimed), mark));
    claimed.node().SetActive(false);
    view.dayButtons[day - 1] = tile;
    view.claimedMarks[day - 1] = claimed;
    view.amounts[day - 1] = amount;
  }
  view.claimedSprite = {Sprite(kClaimed), Sprite(kClaimedWide)};
  // White on its dark outline, plain over the panel and the glow of today's tile.
  view.taptocollect = kit::Text(days, "TapToCollect", "Tap to collect!", {kWideTile.x, 44}, theme::Title(36));
  view.taptocollect->node().SetActive(false);
}

void AddClaimDialog(Node& streak, DailyRewards::View& view) {
  const kit::DialogParts claim = kit::Dialog(streak, "ClaimReward", "Today's Reward", {1000, 620});
  view.claimrewardPanel = claim.root->SetActive(false);
  Node& card = *claim.card;
  At(0, 130, kit::Picture(card, "Coins", Sprite("economy/day_coins_4"), Vec2(190)));
  Line(card, "Text", -10, {860, 56}, "Collect your coins, or watch a video for twice as many!", theme::Body(36));
  view.claimSingle = At(-220, -170, kit::TextButton(card, "Claim", "0", Hue::kGold, "coin", {360, 120}));
  view.claimDefaultDailyrwrdText = view.claimSingle->node().Find("Text")->Get<Label>();
  view.watchad_btn_claimreward = At(220, -170, kit::TextButton(card, "Double", "0x2", Hue::kGreen, "video", {360, 120}));
  view.double_claimRewardtext = view.watchad_btn_claimreward->node().Find("Text")->Get<Label>();
  view.closeClaim = kit::CloseButton(card);
}

void AddStreakDialogs(Node& streak, DailyRewards::View& view) {
  const kit::DialogParts missed = kit::Dialog(streak, "MissedStreak", "Streak Missed!", {1040, 660});
  view.streakContinuePanel = missed.root->SetActive(false);
  Node& card = *missed.card;
  At(0, 140, kit::Picture(card, "Flame", Sprite(kStreakFlame), Vec2(190)));
  Line(card, "Text", -10, {900, 100}, "You missed a day! Keep your streak going for coins or a video.", theme::Body(36));
  view.continueWithCoins = At(-220, -190, kit::TextButton(card, "Pay", "0", Hue::kGold, "coin", {360, 120}));
  view.continueWithCoinstext = view.continueWithCoins->node().Find("Text")->Get<Label>();
  view.watchad_btn_streakpanel =
      At(220, -190, kit::TextButton(card, "WatchVideo", "Watch Video", Hue::kGreen, "video", {360, 120}));
  view.closeStreak = kit::CloseButton(card);

  const kit::DialogParts warning = kit::Dialog(streak, "StreakWarning", "Give Up?", {900, 520});
  view.streakCloseWarningPanel = warning.root->SetActive(false);
  Line(*warning.card, "Text", 50, {780, 150}, "Your streak will be lost, and the reward starts again from day 1.",
       theme::Body(38, theme::kWarning));
  view.confirmGiveUp = At(-200, -150, kit::TextButton(*warning.card, "GiveUp", "Give Up", Hue::kRed, "close", {340, 112}));
  view.keepStreak = At(200, -150, kit::TextButton(*warning.card, "Keep", "Keep Streak", Hue::kGreen, "check", {340, 112}));
}

}  // namespace

DailyRewards::View AddDailyRewardScreens(Node& canvas, Node& home) {
  DailyRewards::View view;
  Node& place = *home.Find(kRewardColumn)->Find(kRewardPlaces[4]);
  view.open = ColumnButton(place, "calendar", "Daily");
  view.dailyrewrdnotifyicon = At(kColumnBadge.x, kColumnBadge.y, kit::Badge(view.open->node(), "Notify", "!")).node();
  view.dailyrewrdnotifyicon->SetScale(0.7f).SetActive(false);

  const kit::DialogParts panel = kit::Dialog(canvas, "DailyRewardPanel", "Daily Reward", {1400, 920});
  view.dailyRewardPanel = panel.root->SetActive(false);
  AddDays(*panel.card, view);
  Node& timer = At(0, -388, kit::Text(*panel.card, "Timer", "", {600, 50}, theme::Body(34, theme::kLilac))).node();
  view.dailyrewardtimer = timer.Get<Label>();
  view.close = kit::CloseButton(*panel.card);

  // Beside the panel, not in it: the dialogs also open over the home screen.
  view.streakPanel = canvas.AddChild("StreakPanel").Stretch().SetActive(false);
  AddClaimDialog(*view.streakPanel, view);
  AddStreakDialogs(*view.streakPanel, view);
  return view;
}

}  // namespace kestrune::menu
