/*
 * Builds what is shown once a match is decided: a banner with a countdown, the results page, a
 * full-screen level-up and a share sheet, with their panels hidden at first. AddResultScreens adds
 * them to the canvas in that order, so later ones are painted over earlier ones. It then regroups
 * the returned references by user: Results gets the banner and most of the page, and ExperienceBar
 * gets the page's bar together with the level-up. The share sheet keeps its own references and
 * returns nothing. Share and Menu go back unconnected.
 */
#include "scenes/match/result_screens.h"

#include "game/hud/share_sheet.h"
#include "scenes/figures/figure.h"
#include "scenes/palette.h"
#include "ui/kit.h"

namespace kestrune {
namespace {

using kit::At;
using kit::Hue;

// Returns the holder, not the picture. The animator turns the picture inside, so the caller may
// place, scale or animate the holder without the two motions overwriting each other; AddLevelUp
// relies on this.
Node& AddTurningRays(Node& parent, float side, Rgba colour) {
  Node& holder = parent.AddChild("Rays");
  Image& rays = kit::Picture(holder, "Picture", Sprite("effects/rays"), Vec2(side));
  rays.SetColour(colour);
  // At 12 degrees a second, 30 seconds make -360 degrees, one full turn, so the loop starts again
  // without a jump. A change to the speed or the length has to keep whole turns.
  const AnimationState turning{"Turning", 30, true,
                               [](Seconds t, std::span<JointPose> pose) { pose[0].turn.z = -12 * t; }};
  holder.Add<Animator>(std::make_shared<const std::vector<AnimationState>>(1, turning), std::vector{Ref(rays.node())},
                       Animator::Options{.only_when_drawn = true});
  return holder;
}

struct WinnerBanner {
  Ref<Node> banner;
  Ref<Label> name, count_down;
};

// The name and the countdown are children of the banner, so showing or hiding the banner takes
// them along. Both are empty until the results fill them.
WinnerBanner AddWinnerBanner(Node& canvas) {
  Node& banner = canvas.AddChild("WinnerBanner").Stretch().SetActive(false);
  Node& top = banner.AddChild("Top").Place(anchor::kTopLeft, {360, -130}, Vec2(0));
  At(0, 70, kit::Text(top, "Heading", "Winner", {600, 70}, theme::Title(60, theme::kGold)));
  Label& name = kit::Ribbon(top.AddChild("Name").SetPosition(0, -46), "", 660);
  Label& count_down = kit::Text(banner, "CountDown", "", {}, theme::Title(48));
  count_down.node().Place(anchor::kBottomRight, {-350, 80}, {640, 80});
  return {.banner = banner, .name = name, .count_down = count_down};
}

struct Scores {
  Ref<Label> coins, experience, kills, time;
};

Scores AddScores(Node& card) {
  // Adds one row, an icon and an empty label in a well, and returns the label. The rows are 104
  // apart and 92 tall, which leaves gaps of 12: 256, 152, 48, -56.
  const auto line = [&](const char* name, float y, const char* icon) -> Label& {
    Node& row = kit::Well(card, name, {660, 92}).SetPosition(270, y);
    At(-274, 0, kit::Picture(row, "Icon", theme::Icon(icon), Vec2(64)));
    return At(46, 0, kit::Text(row, "Text", "", {540, 70}, theme::FlushLeft(theme::Body(44))));
  };
  Label& coins = line("Coins", 256, "coin");
  // Coins stand out in a larger gold title style, which replaces the style that the shared helper
  // gave the label.
  coins.SetStyle(theme::FlushLeft(theme::Title(56, theme::kGold)));
  return {.coins = coins,
          .experience = line("Experience", 152, "star"),
          .kills = line("Kills", 48, "swords"),
          .time = line("Time", -56, "clock")};
}

struct ResultsPage {
  Ref<Node> panel;
  Ref<Label> title;
  Ref<Image> winner;
  Ref<LoadProfileImageAsync> winner_loader;
  PerColour<Sprite> portraits;
  Scores scores;
  Ref<Label> level;
  Ref<Slider> bar;
  Ref<Label> experience;
  Ref<Button> share, menu;
};

ResultsPage AddResultsPage(Node& canvas) {
  const kit::DialogParts dialog = kit::Dialog(canvas, "Results", "", {1320, 820});
  Node& card = *dialog.card;
  Node& panel = dialog.root->SetActive(false);
  // The rays and the winner share the centre (-350, 100), and the rays are added first to stay
  // behind. If one is moved, the other has to follow.
  AddTurningRays(card, 560, WithAlpha(theme::kGold, 0.55f)).SetPosition(-350, 100);
  const Sprite anybody = theme::Icon("people");
  Image& winner = At(-350, 100, kit::Picture(card, "Winner", anybody, Vec2(450)));
  // The loader sits on the picture's own node and gets the same neutral icon with which the
  // picture starts.
  LoadProfileImageAsync& winner_loader = winner.node().Add<LoadProfileImageAsync>(anybody);
  PerColour<Sprite> portraits;
  for (const Colour colour : kColours) portraits[colour] = FullLengthPortrait(colour);
  return {.panel = panel,
          .title = dialog.title,
          .winner = winner,
          .winner_loader = winner_loader,
          .portraits = portraits,
          .scores = AddScores(card),
          .level = At(-490, -180, kit::Text(card, "Level", "", {220, 64}, theme::Title(48))),
          .bar = At(10, -180, kit::Bar(card, "ExperienceBar", 740)),
          .experience = At(500, -180, kit::Text(card, "ExperienceText", "", {220, 64}, theme::Body(42))),
          .share = At(-205, -310, kit::TextButton(card, "Share", "Share", Hue::kBlue, "share")),
          .menu = At(205, -310, kit::TextButton(card, "Menu", "Menu", Hue::kGold, "home"))};
}

ParticleSystem& AddConfetti(Node& panel, Vec2 corner) {
  // The burst does not play by itself when the panel appears, because plays_when_shown is off; it
  // has to be started through the references that end up in the ExperienceBar's View.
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

// The panel is held as its Button because the whole screen takes the tap. The prompt is apart from
// the other texts, as it shows only once the animation is over.
struct LevelUp {
  Ref<Button> panel;
  Ref<Label> level;
  Ref<Node> prompt;
  std::vector<Ref<ParticleSystem>> confetti;
  Ref<Animator> animator;
};

LevelUp AddLevelUp(Node& canvas) {
  Node& panel = canvas.AddChild("LevelUp").Stretch().SetActive(false);
  panel.Add<Image>(Sprite(), WithAlpha(theme::kDim, 0.88f));
  Button& tap = panel.Add<Button>();
  Node& rays = AddTurningRays(panel, 1000, theme::kGold);
  Node& star = kit::Picture(panel, "Star", theme::Icon("star"), Vec2(520)).node();
  // A child of the star, so the number grows and spins with it and needs no joint of its own.
  Label& level = At(0, -14, kit::Text(star, "Level", "", {220, 200}, theme::Title(170)));
  Node& title = At(0, 350, kit::Text(panel, "Title", "Level Up!", {1100, 190}, theme::Title(150, theme::kGold))).node();
  const Ref<Node> prompt =
      At(0, -380, kit::Text(panel, "Prompt", "Tap to continue", {700, 70}, theme::Title(52))).node().SetActive(false);
  std::vector<Ref<ParticleSystem>> confetti{AddConfetti(panel, anchor::kBottomLeft),
                                            AddConfetti(panel, anchor::kBottomRight)};

  // The indices follow the node list given to the Animator below: 0 the rays, 1 the star, 2 the
  // title. Clamp01 holds a part still before its start and after its end. The title waits at scale
  // 0 until 0.7 s and is full at 1.2 s; at 0.95 s it is halfway through its easing time. The star
  // turns from 360 degrees to 0 over 0.9 s.
  const auto appear = [](Seconds t, std::span<JointPose> pose) {
    pose[0].scale = Vec3(EaseOutCubic(Clamp01(t / 0.8f)));
    pose[1].scale = Vec3(EaseOutBack(Clamp01(t / 0.8f)));
    pose[1].turn.z = 360 * (1 - EaseOutCubic(Clamp01(t / 0.9f)));
    pose[2].scale = Vec3(EaseOutBack(Clamp01((t - 0.7f) / 0.5f)));
  };
  // Shared with the ExperienceBar, so that both agree on when the animation ends. It has to be at
  // least 1.2 s for the title to reach its full size.
  constexpr Seconds kLength = ExperienceBar::kLevelUpAnimation;
  const AnimationState state{
      "levelUpAnimation", kLength, false, appear, {{kLength, [prompt] { prompt->SetActive(true); }}}};
  return {.panel = tap,
          .level = level,
          .prompt = prompt,
          .confetti = std::move(confetti),
          .animator = panel.Add<Animator>(std::make_shared<const std::vector<AnimationState>>(1, state),
                                          std::vector<Ref<Node>>{rays, star, title},
                                          Animator::Options{.only_when_drawn = true})};
}

// The component goes on the outer node, which stays active, while only the dialog inside is
// hidden. So the sheet can still be reached while it is closed.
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

ResultScreens AddResultScreens(Node& canvas) {
  const WinnerBanner banner = AddWinnerBanner(canvas);
  const ResultsPage page = AddResultsPage(canvas);
  // Not const like the other two, so that its list of confetti can be moved into the View below
  // rather than copied.
  LevelUp level_up = AddLevelUp(canvas);
  AddShareSheet(canvas);
  // Two labels show the level: levelTxt1 on the results page and levelTxt2 on the star of the
  // level-up.
  return {.results = {.result_btn = banner.banner,
                      .resultbtn_timer_text = banner.count_down,
                      .winnertext_in_btn = banner.name,
                      .winnerpanel = page.panel,
                      .winner_text = page.title,
                      .WinnerImage = page.winner,
                      .winnerImageLoader = page.winner_loader,
                      .winnersprites = page.portraits,
                      .total_game_time_text = page.scores.time,
                      .coins_earned_txt = page.scores.coins,
                      .expEarnedText = page.scores.experience,
                      .totalTokensKilledtxt = page.scores.kills},
          .experience = {.xpSlider = page.bar,
                         .expText = page.experience,
                         .levelTxt1 = page.level,
                         .levelTxt2 = level_up.level,
                         .levelupAnimPanel = level_up.panel,
                         .levelupanimator = level_up.animator,
                         .ontaponlevelcomplete = level_up.prompt,
                         .confetti = std::move(level_up.confetti)},
          .share = page.share,
          .menu = page.menu};
}

}  // namespace kestrune
