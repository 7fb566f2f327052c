#include "scenes/match/match_screen.h"

#include "engine/widgets/canvas.h"
#include "game/hud/in_game_ui_manager.h"
#include "scenes/match/online_screens.h"
#include "scenes/match/pause_screens.h"
#include "scenes/match/power_up_screens.h"
#include "scenes/match/result_screens.h"
#include "ui/kit.h"

namespace kestrune {
namespace {

using kit::At;

// In the order of the older powers.
constexpr const char* kPowerLines[] = {
    "<color=#FFD800>Shield</color><br>Nobody can kill the token.",
    "<color=#FFD800>Spawn</color> (tutorial only)<br>A token leaves its base.",
    "<color=#FFD800>Double Roll</color><br>Take one more turn.",
    "<color=#FFD800>Freeze</color><br>An opponent loses a turn.",
    "<color=#FFD800>Missile</color> (tutorial only)<br>Sends a token back to base.",
};

Label& AddClock(Node& hud) {
  Node& chip = hud.AddChild("Clock").Place(anchor::kLeft, {122, side::kClock}, {200, 76});
  chip.Add<Image>(Sprite("hud/chip"));
  At(-60, 0, kit::Picture(chip, "Icon", theme::Icon("clock"), Vec2(50)));
  TextStyle style = theme::Caption(42);
  style.composed_from = "0123456789:";  // It changes every second.
  return At(26, 0, kit::Text(chip, "Time", "", {120, 60}, style));
}

AlertPanel::View AddAlert(Node& canvas) {
  // At the foot of the screen between the seats, where no panel has its title. The screen is never narrower than the
  // layout, so this width leaves room on either side for the ring round the die of a seat on turn, grown as it is,
  // and for the arrow that points at it. A longer alert takes two lines.
  constexpr Vec2 kSize{460, 124};
  Node& panel = canvas.AddChild("Alert").Place(anchor::kBottom, {0, 80}, kSize).SetActive(false);
  panel.Add<Image>(Sprite("hud/chip").Sliced(Insets::All(37)));
  return {panel, kit::Text(panel, "Text", "", kSize - Vec2(50, 16), theme::Body(40))};
}

PowerInfoPanel::View AddPowerInfo(Node& hud) {
  // It stands off from its place, so that it clears the buttons at the edge when shown, and the screen when not.
  Node& slide = hud.AddChild("PowerInfo").Place(anchor::kRight, {PowerInfoPanel::kHiddenX, 0}, Vec2(0));
  Node& panel = kit::Panel(slide, "Panel", {500, 520}).SetPosition(-58, 0);
  Toggle& toggle = SideButton(kit::IconToggle(hud, "PowerInfoToggle", "info"), anchor::kRight, side::kPowerInfo);
  Node& dot = At(40, 40, kit::Badge(toggle.node(), "Dot", "!")).node().SetScale(0.7f).SetActive(false);
  std::array<Ref<Label>, std::ssize(kPowerLines)> lines;
  for (int power = 0; power < std::ssize(kPowerLines); ++power) {
    const float y = 94 * static_cast<float>(2 - power);
    At(-180, y, kit::Picture(panel, "Icon", OlderPowerIcon(power), Vec2(78)));
    lines[power] = At(50, y, kit::Text(panel, "Line", "", {356, 84}, theme::FlushLeft(theme::Body(30))));
    lines[power]->SetRichText(kPowerLines[power]);
  }
  return {.powerupInfoPanel = slide, .powerup_toggle_Btn = toggle, .red_dot = dot, .powerup_info_txt = lines};
}

}  // namespace

Ref<Node> AddMatchScreen(Node& root, Node& hud, VirtualCamera& camera) {
  Label& clock = AddClock(hud);
  const PowerInfoPanel::View power_info = AddPowerInfo(hud);
  Label& xp = kit::Text(root, "XpText", "", {3, 1}, theme::Title(0.6f, theme::kGold));
  xp.SetActive(false);
  Button& pause = SideButton(kit::IconButton(hud, "Pause", "pause"), anchor::kLeft, side::kPause);

  Node& dialogs = AddCanvas(root, "Dialogs", theme::kDialogLayer);
  const PauseScreens paused = AddPauseScreens(dialogs, pause);
  ResultScreens ended = AddResultScreens(dialogs);
  OnlineScreens online = AddOnlineScreens(hud, dialogs);
  const AlertPanel::View alerts = AddAlert(dialogs);
  root.AddChild("InGameUIManager")
      .Add<InGameUIManager>(InGameUIManager::View{.game_timer_txt = clock,
                                                  .versionText = paused.versionText,
                                                  .xpAnimationText = xp,
                                                  .virtualCamera = camera,
                                                  .alerts = alerts,
                                                  .lives = paused.lives,
                                                  .pause = paused.pause,
                                                  .settings = paused.settings,
                                                  .powerInfo = power_info,
                                                  .results = std::move(ended.results),
                                                  .experience = std::move(ended.experience),
                                                  .chat = std::move(online.chat),
                                                  .gifts = std::move(online.gifts),
                                                  .exits = {paused.lives.leave, paused.leave, ended.menu},
                                                  .share = ended.share});
  return power_info.powerup_toggle_Btn->node();
}

}  // namespace kestrune
