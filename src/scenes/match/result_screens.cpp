#include "scenes/match/result_screens.h"

#include "game/hud/share_sheet.h"
#include "scenes/figures/figure.h"
#include "scenes/palette.h"
#include "ui/kit.h"

namespace kestrune {
namespace {

using kit::At;
using kit::Hue;

Node& AddTurningRays(Node& parent, float side, Rgba colour) {
  Node& holder = parent.AddChild("Rays");
  Image& rays = kit::Picture(holder, "Picture", Sprite("effects/rays"), Vec2(side));
  rays.SetColour(colour);
  const AnimationState turning{"Turning", 30, true,
                               [](Seconds t, std::span<JointPose> pose) { pose[0].turn.z = -12 * t; }};
  holder.Add<Animator>(std::make_shared<const std::vector<AnimationState>>(1, turning), std::vector{Ref(rays.node())},
                       Animator::Options{.only_when_drawn = true});
  return holder;
}

void AddWinnerBanner(Node& canvas, Results::View& view) {
  Node& banner = canvas.AddChild("WinnerBanner").Stretch().SetActive(false);
  view.result_btn = banner;
  Node& top = banner.AddChild("Top").Place(anchor::kTopLeft, {360, -130}, Vec2(0));
  At(0, 70, kit::Text(top, "Heading", "Winner", {600, 70}, theme::Title(60, theme::kGold)));
  view.winnertext_in_btn = kit::Ribbon(top.AddChild("Name").SetPosition(0, -46), "", 660);
  view.resultbtn_timer_text = kit::Text(banner, "CountDown", "", {}, theme::Title(48));
  view.resultbtn_timer_text->node().Place(anchor::kBottomRight, {-350, 80}, {640, 80});
}

void AddScores(Node& card, Results::View& view) {
  const auto line = [&](const char* name, float y, const char* icon) -> Label& {
    Node& row = kit::Well(card, name, {660, 92}).SetPosition(270, y);
    At(-274, 0, kit::Picture(row, "Icon", theme::Icon(icon), Vec2(64)));
    return At(46, 0, kit::Text(row, "Text", "", {540, 70}, theme::FlushLeft(theme::Body(44))));
  };
  view.coins_earned_txt = line("Coins", 256, "coin");
  view.coins_earned_txt->SetStyle(theme::FlushLeft(theme::Title(56, theme::kGold)));
  view.expEarnedText = line("Experience", 152, "star");
  view.totalTokensKilledtxt = line("Kills", 48, "swords");
  view.total_game_time_text = line("Time", -56, "clock");
}

void AddResultsPage(Node& canvas, InGameUIManager::View& view) {
  const kit::DialogParts dialog = kit::Dialog(canvas, "Results", "", {1320, 820});
  Node& card = *dialog.card;
  Results::View& results = view.results;
  results.winnerpanel = dialog.root->SetActive(false);
  results.winner_text = dialog.title;
  AddTurningRays(card, 560, WithAlpha(theme::kGold, 0.55f)).SetPosition(-350, 100);
  const Sprite anybody = theme::Icon("people");
  results.WinnerImage = At(-350, 100, kit::Picture(card, "Winner", anybody, Vec2(450)));
  results.winnerImageLoader = results.WinnerImage->node().Add<LoadProfileImageAsync>(anybody);
  for (const Colour colour : kColours) results.winnersprites[colour] = FullLengthPortrait(colour);
  AddScores(card, results);

  ExperienceBar::View& bar = view.experience;
  bar.levelTxt1 = At(-490, -180, kit::Text(card, "Level", "", {220, 64}, theme::Title(48)));
  bar.xpSlider = At(10, -180, kit::Bar(card, "ExperienceBar", 740));
  bar.expText = At(500, -180, kit::Text(card, "ExperienceText", "", {220, 64}, theme::Body(42)));
  view.share = At(-205, -310, kit::TextButton(card, "Share", "Share", Hue::kBlue, "share"));
  view.exits.emplace_back(At(205, -310, kit::TextButton(card, "Menu", "Menu", Hue::kGold, "home")));
}

ParticleSystem& AddConfetti(Node& panel, Vec2 corner) {
  ParticleSystem::Settings settings{.sprite = Sprite("effects/confetti"),
                                    .plays_when_shown = false,
                                    .burst = 90,
                                    .life = {2.5f, 4},
                                    .direction = {0.5f - corner.x, 0.9f, 0},
                                    .spread = 26,
                                    .speed = {1200, 3000},
                                    .gravity = {0, -620, 0},
                                    .drag = 2,
                                    .size = {30, 52},
                                    .spin = {-400, 400},
                                    .fade_in = 0,
                                    .fade_out = 0.2f};
  for (const TeamPaint& paint : kTeamPaint) settings.colours.push_back(paint.main);
  return panel.AddChild("Confetti").Place(corner, Vec2(0), Vec2(0)).Add<ParticleSystem>(settings);
}

void AddLevelUp(Node& canvas, ExperienceBar::View& view) {
  Node& panel = canvas.AddChild("LevelUp").Stretch().SetActive(false);
  panel.Add<Image>(Sprite(), WithAlpha(theme::kDim, 0.88f));
  view.levelupAnimPanel = panel.Add<Button>();
  Node& rays = AddTurningRays(panel, 1000, theme::kGold);
  Node& star = kit::Picture(panel, "Star", theme::Icon("star"), Vec2(520)).node();
  view.levelTxt2 = At(0, -14, kit::Text(star, "Level", "", {220, 200}, theme::Title(170)));
  Node& title = At(0, 350, kit::Text(panel, "Title", "Level Up!", {1100, 190}, theme::Title(150, theme::kGold))).node();
  const Ref<Node> prompt =
      At(0, -380, kit::Text(panel, "Prompt", "Tap to continue", {700, 70}, theme::Title(52))).node().SetActive(false);
  view.ontaponlevelcomplete = prompt;
  view.confetti = {AddConfetti(panel, anchor::kBottomLeft), AddConfetti(panel, anchor::kBottomRight)};

  const auto appear = [](Seconds t, std::span<JointPose> pose) {
    pose[0].scale = Vec3(EaseOutCubic(Clamp01(t / 0.8f)));
    pose[1].scale = Vec3(EaseOutBack(Clamp01(t / 0.8f)));
    pose[1].turn.z = 360 * (1 - EaseOutCubic(Clamp01(t / 0.9f)));
    pose[2].scale = Vec3(EaseOutBack(Clamp01((t - 0.7f) / 0.5f)));
  };
  constexpr Seconds kLength = ExperienceBar::kLevelUpAnimation;
  const AnimationState state{
      "levelUpAnimation", kLength, false, appear, {{kLength, [prompt] { prompt->SetActive(true); }}}};
  view.levelupanimator =
      panel.Add<Animator>(std::make_shared<const std::vector<AnimationState>>(1, state),
                          std::vector<Ref<Node>>{rays, star, title}, Animator::Options{.only_when_drawn = true});
}

void AddShareSheet(Node& canvas) {
  Node& sheet = canvas.AddChild("ShareSheet").Stretch();
  const kit::DialogParts dialog = kit::Dialog(sheet, "Dialog", "Share", {1040, 880});
  Node& card = *dialog.card;
  Node& frame = kit::Well(card, "Frame", {800, 460}).SetPosition(0, 120);
  sheet.Add<ShareSheet>(ShareSheet::View{
      .panel = dialog.root->SetActive(false),
      .picture = kit::Picture(frame, "Picture", {}, {768, 432}),
      .message = At(0, -166, kit::Text(card, "Message", "", {920, 84}, theme::Body(38))),
      .outcome = At(0, -236, kit::Text(card, "Outcome", "", {920, 48}, theme::Body(32, theme::kGold))),
      .save = At(-240, -338, kit::TextButton(card, "Save", "Save Picture", Hue::kGreen, "save", {460, 104})),
      .copy = At(240, -338, kit::TextButton(card, "Copy", "Copy Text", Hue::kBlue, "share", {460, 104})),
      .close = kit::CloseButton(card),
  });
}

}  // namespace

void AddResultScreens(Node& canvas, InGameUIManager::View& view) {
  AddWinnerBanner(canvas, view.results);
  AddResultsPage(canvas, view);
  AddLevelUp(canvas, view.experience);
  AddShareSheet(canvas);
}

}  // namespace kestrune
