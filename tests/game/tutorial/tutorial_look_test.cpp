// Where the tutorial's screen lies over the match: clear of everything that a step points at, on the screen, and with
// its buttons in reach over the overlay.
#include <ranges>

#include "engine/world/camera.h"
#include "engine/world/mesh_renderer.h"
#include "game/match/board_layout.h"
#include "support/match_test.h"

namespace kestrune {
namespace {

// At the narrowest and the widest screen, as well as at the usual one.
class TutorialLook : public MatchTest, public testing::WithParamInterface<glm::ivec2> {
 protected:
  TutorialLook() : MatchTest({.pixels = GetParam()}) {
    BeginTutorialBoard();  // Red is handed the turn, so that its seat has grown.
    // A tutorial without steps is over at once, and hides its skip; here it stands as it does while a step runs.
    Named("TutorialButtons/Skip")->SetActive(true);
    TutorialManager& director = *TutorialManager::Instance();
    director.Run(director.HideCharacterCoroutine(false));
    Wait(2);
  }

  // By the names on the way down to it, with slashes between them.
  static Ref<Node> Named(std::string_view path) {
    Ref<Node> node = Scenes().root();
    for (const auto name : std::views::split(path, '/')) {
      if (node) node = node->Find(std::string_view(name.begin(), name.end()));
    }
    return node;
  }
  static Rect RectOf(std::string_view path) {
    const Ref<Node> node = Named(path);
    return node ? node->WorldRect() : Rect{};
  }
  static bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).empty(); }
};

TEST_P(TutorialLook, TheGuideDialogAndButtonsClearEveryTargetAndStayOnTheScreen) {
  const std::vector<std::string> parts{"TutorialOverlay/Guide/Figure", "TutorialOverlay/Dialog",
                                       "TutorialButtons/Voice", "TutorialButtons/Skip"};
  std::vector<std::pair<std::string, Rect>> targets;
  for (const char* name : {"PowerInfoToggle", "TokensHome", "Pause", "Clock"}) targets.emplace_back(name, RectOf(name));
  // Each seat as it grows when its colour is handed the turn.
  for (const int team : {TutorialManager::kRed, TutorialManager::kYellow}) {
    TutorialManager::Instance()->Giveturn(team);
    Wait(0.5f);
    for (const char* part : {"Plate", "Tray", "Slot0", "Slot2"}) {
      const std::string name = fmt::format("Seat{}/{}", team - 1, part);
      targets.emplace_back(name, RectOf(name));
    }
  }
  for (int power = 1; power <= 5; ++power) targets.emplace_back("RedPower", RectOf(fmt::format("RedPower{}", power)));
  // The counts of tokens home, which the lessons after the first one home keep open, over the players' seats.
  phone.Tap("TokensHome");
  for (const int seat : {0, 2}) {
    const Ref<Node> chip = Named("TokensInfo")->child(seat).Find("Chip");
    ASSERT_TRUE(chip->shown());
    targets.emplace_back(fmt::format("Count{}", seat), chip->WorldRect());
  }
  // The home that the lesson on being killed shows.
  const Bounds home = Scenes().Find("RedHome")->GetBelow<MeshRenderer>()->WorldBounds();
  Rect home_seen{Vec2(1e9f), Vec2(-1e9f)};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec2 point =
        Camera::Main()->WorldToScreen(glm::mix(home.min, home.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2)));
    home_seen = {glm::min(home_seen.min, point), glm::max(home_seen.max, point)};
  }
  targets.emplace_back("Red's home", home_seen);
  // Red's tokens wherever they may stand: in the base, round the ring and up the home column.
  const Camera& camera = *Camera::Main();
  const auto token_at = [&](Vec3 feet) {
    const Vec2 low = camera.WorldToScreen(feet), high = camera.WorldToScreen(feet + kUp * 0.9f);
    return Rect{glm::min(low, high) - Vec2(30, 0), glm::max(low, high) + Vec2(30, 0)};
  };
  for (int token = 0; token < kTokensPerColour; ++token)
    targets.emplace_back("base", token_at(BasePosition(Colour::kRed, token)));
  for (int count = 0; count <= kHomeCount; ++count)
    targets.emplace_back(fmt::format("count {}", count), token_at(PositionOfCount(Colour::kRed, count)));

  const Rect screen{{0, 0}, Screen::Size()};
  for (const std::string& part : parts) {
    const Rect seen = RectOf(part);
    ASSERT_FALSE(seen.empty()) << part;
    EXPECT_EQ(seen.Intersection(screen), seen) << part;
    for (const auto& [name, target] : targets) {
      ASSERT_FALSE(target.empty()) << name;
      EXPECT_FALSE(Overlap(seen, target)) << part << " covers " << name;
    }
  }

  // The panels that open in the middle of the screen during the steps.
  Named("FreezePanel")->SetActive(true);
  const Rect card = RectOf("FreezePanel/Card");
  EXPECT_FALSE(Overlap(card, RectOf("TutorialButtons/Skip")));
  EXPECT_FALSE(Overlap(card, RectOf("TutorialButtons/Voice")));
  EXPECT_FALSE(Overlap(RectOf("TutorialOverlay/Dialog"), RectOf("FreezePanel/Yellow")));
}

TEST_P(TutorialLook, SkipAndVoiceAnswerOverTheBlockingOverlayAndTheVoiceShowsOnTheIcon) {
  TutorialManager& director = *TutorialManager::Instance();
  director.spotlight().SetBlocking(true);
  EXPECT_FALSE(phone.CanTap("Seat0/Dice"));
  const Ref<Node> voice = Named("TutorialButtons/Voice");
  const Image& face = *voice->GetBelow<Image>();
  const Sprite look = face.sprite();
  phone.Tap("TutorialButtons/Voice");
  EXPECT_FALSE(director.isVoiceSoundOn);
  EXPECT_EQ(voice->Find("Icon")->Get<Image>()->sprite(), Sprite("tutorial/voice_off"));
  EXPECT_EQ(face.sprite(), look);
  EXPECT_TRUE(phone.CanTap("TutorialButtons/Skip"));
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialLook,
                         testing::Values(glm::ivec2{1280, 720}, glm::ivec2{1024, 768}, glm::ivec2{2520, 1080}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace kestrune
