#include "engine/world/virtual_camera.h"
#include "game/tutorial/tutorial_manager.h"
#include "support/match_test.h"

namespace kestrune {
namespace {

// Watches every frame of the tutorial for a world darkened under a bright interface; for the tokens that the steps set
// anew, each of which must jump behind the overlay, closed all over; for the freeze panel's words, which a settled
// rectangular hole must show whole or not at all; and for a hole in the veil while nothing is said.
class DarkWatch final : public Behaviour {
 public:
  DarkWatch() {
    for (const Colour colour : kColours) counts_[colour].fill(sim::kBase);
  }

  void Update() override {
    // A flash of colour over the world is no darkness.
    for (const Ref<VirtualCamera>& camera : VirtualCamera::Shown()) {
      const Rgba over = camera->overlay;
      darkest_world = std::max(darkest_world, over.a * (1 - std::max({over.r, over.g, over.b})));
    }
    const Ref<TutorialManager> director = TutorialManager::Instance();
    if (!director) return;
    const Material& material = director->spotlight().material();
    const Vec2 size{material.GetFloat("_RectWidth", 0), material.GetFloat("_RectHeight", 0)};
    const bool closed = size.x == Spotlight::kAllDark;
    const Ref<Node> hint = Scenes().Find("FreezePanel")->Find("Hint");
    const bool settled_hole = size == last_size_ && size.x > 0 && size.x < 1;
    if (hint->shown() && size.x >= Spotlight::kNoOverlay) ++words_shown;
    if (hint->shown() && settled_hole && material.GetFloat("_ShapeLerp", 0) == 1) {
      const Vec2 centre = Vec2(material.GetVector("_Center", Vec4(0))) * Screen::Size();
      const Vec2 half = size * Screen::Size().y;
      const Rect words = hint->WorldRect(), shown = words.Intersection({centre - half, centre + half});
      if (shown == words) ++words_shown;
      if (!shown.empty() && shown != words) ++words_cut;
    }
    // A veil with a hole in it goes with words, of the guide's or of a panel's. The frame in which the guide leaves may
    // still show the hole of a fade that has just begun.
    if (settled_hole && size == before_last_size_ && !hint->shown() && !director->guide().speaking() &&
        mute_holes++ == 0)
      mute_step = director->step().StepNo;
    before_last_size_ = last_size_;
    last_size_ = size;
    for (const Colour colour : {Colour::kRed, Colour::kYellow}) {
      for (int index = 0; index < kTokensPerColour; ++index) {
        const Piece& piece = Match().Token(colour, index).piece();
        const int count = piece.in_base() ? sim::kBase : piece.count;
        int& before = counts_[colour][index];
        // A step of a walk is one square, a kill goes to the base and a six comes out of it.
        if (before != sim::kBase && count != sim::kBase && std::abs(count - before) > 1) {
          ++jumps;
          if (!closed) ++jumps_in_sight;
        }
        before = count;
      }
    }
  }

  float darkest_world = 0;
  int jumps = 0, jumps_in_sight = 0, words_shown = 0, words_cut = 0, mute_holes = 0, mute_step = 0;

 private:
  Vec2 last_size_{0}, before_last_size_{0};
  PerColour<std::array<int, kTokensPerColour>> counts_;
};

// The tutorial to the win, played by taps alone: each time the player taps whatever the script has made tappable, and
// otherwise taps the screen to go on, as a player who reads nothing would.
class TutorialSteps : public MatchTest, public testing::WithParamInterface<std::tuple<int, bool>> {
 protected:
  using Counts = std::array<int, 4>;

  static TutorialManager& Director() { return *TutorialManager::Instance(); }
  static int StepNo() {
    if (!TutorialManager::Instance()) return 0;
    const TutorialManager& director = Director();
    return director.currentStep < std::ssize(director.tutorialSteps) ? director.step().StepNo : 0;
  }
  static Counts CountsOf(Colour colour) {
    Counts counts;
    for (int index = 0; index < 4; ++index) counts[index] = CountOf(colour, index);
    return counts;
  }

  // The board as the steps before leave it: Red's second and last tokens out, Yellow's first two, and no turn taken.
  void StartAtTheFirstKill() {
    BeginScripted(MatchMode::kComputer, true);
    Watch();
    Director().currentStep = kFirstKillStep;
    Match().Token(kRed, 1).ForcePositionChange(0);
    Match().Token(kRed, 3).ForcePositionChange(17);
    Match().Token(kYellow, 0).ForcePositionChange(4);
    Match().Token(kYellow, 1).ForcePositionChange(2);
  }

  // One look at the screen, and at most one tap. `pick` is the token the player moves when there is a choice.
  void Act(int pick) {
    Wait(0.25f);
    if (StepNo() == 13 && !openedInfo_ && phone.CanTap("PowerInfoToggle")) {
      openedInfo_ = true;
      return phone.Tap("PowerInfoToggle");
    }
    if (PowerUpScript::Instance()->older.missilelaunching) {
      for (int index = 0; index < 4; ++index) {
        if (CanTapToken(kYellow, index)) return TapToken(kYellow, index);
      }
    }
    for (int power = 1; power <= OlderPowers::kPowerCount; ++power) {
      if (const std::string button = fmt::format("RedPower{}", power); phone.CanTap(button)) return phone.Tap(button);
    }
    if (phone.CanTap("Homes/Yellow")) {
      Wait(2);  // As long as the spotlight takes to settle round the panel.
      return phone.Tap("Homes/Yellow");
    }
    // A token that is shown on offer but would not answer is left alone.
    const auto answers = [this](int index) {
      return CanTapToken(kRed, index) &&
             (Match().chooser.allowTouch || Match().Token(kRed, index).poweract() != PowerAction::kNone);
    };
    if (answers(pick)) return TapToken(kRed, pick);
    for (int index = 0; index < 4; ++index) {
      if (answers(index)) return TapToken(kRed, index);
    }
    if (phone.CanTap("Seat0/Dice")) return phone.Tap("Seat0/Dice");
    if (++idle_ % 4 == 0) phone.TapAt(Screen::kLayout / 2.f);
  }

  // Until `done`, noting the board when each step begins.
  void PlayUntil(int pick, const std::function<bool()>& done) {
    for (int acts = 0; acts < kMostActs && !done() && TutorialManager::Instance(); ++acts) {
      const int step = StepNo();
      if (step != 0 && !boardAtStart_.contains(step)) boardAtStart_[step] = {CountsOf(kRed), CountsOf(kYellow)};
      Act(pick);
    }
  }
  // Until the match is won; then, hands off, until the tutorial ends.
  void PlayToTheWin(int pick) {
    const Subscription won = ControlManager::OnGameOver.Subscribe([this](Colour colour) { winner_ = colour; });
    PlayUntil(pick, [this] { return winner_.has_value(); });
    simulator.WaitUntil("the end of the tutorial", [this] { return TimesLogged("Tutorial completed!") > 0; });
  }

  void Watch() { watch_ = Scenes().root().AddChild("DarkWatch").Add<DarkWatch>(); }

  static constexpr int kFirstKillStep = 9;  // The index of the tenth step.
  static constexpr int kMostActs = 4000;

  std::map<int, std::pair<Counts, Counts>> boardAtStart_;
  std::optional<Colour> winner_;
  Ref<DarkWatch> watch_;
  bool openedInfo_ = false;
  int idle_ = 0;
};

// The parameters: the token that the player moves whenever there is a choice, which in the second kill lesson decides
// the opponent's rolls; and whether the tutorial starts at its first step or at the first kill, on the board that the
// steps before leave.
TEST_P(TutorialSteps, EndsInTheScriptedWinWhicheverTokenThePlayerLeavesToBeKilled) {
  const auto [pick, from_the_kill] = GetParam();
  if (from_the_kill) {
    StartAtTheFirstKill();
  } else {
    BeginScripted(MatchMode::kComputer, true);
    Watch();
  }
  PlayToTheWin(pick);
  // The first kill's board, unless the tutorial began on it, and the finish's are set behind the overlay.
  EXPECT_EQ(std::tuple(watch_->darkest_world, watch_->jumps_in_sight), std::tuple(0.f, 0));
  EXPECT_GE(watch_->jumps, from_the_kill ? 1 : 2);
  EXPECT_EQ(watch_->words_cut, 0);
  EXPECT_GT(watch_->words_shown, 0);
  EXPECT_EQ(watch_->mute_holes, 0) << "in step " << watch_->mute_step;
  EXPECT_EQ(winner_, kRed) << "held in step " << StepNo();
  ASSERT_TRUE(boardAtStart_.contains(12) && boardAtStart_.contains(19));
  EXPECT_EQ(boardAtStart_[12], std::pair(Counts{kBase, 0, kBase, 20}, Counts{4, kBase, kBase, kBase}));
  const auto& [red, yellow] = boardAtStart_[19];
  EXPECT_EQ(std::pair(red[1], yellow[0]), std::pair(kHome, 34));
  EXPECT_TRUE(TutorialManager::Instance() && Director().ended());
}

// While the freeze lesson holds the game still for its text, the player rolls, and pauses the match and resumes it,
// which lets time run again: the roll and the walk come before the text is done, and must still count.
TEST_F(TutorialSteps, ARollThatAPauseLetsThroughDuringTheFreezeLessonStillCounts) {
  StartAtTheFirstKill();
  PlayUntil(1, [] { return StepNo() == 18 && Time::Scale() == 0; });
  ASSERT_TRUE(phone.CanTap("Seat0/Dice"));
  phone.Tap("Seat0/Dice");
  phone.Tap("Pause");
  Wait(1);
  phone.Tap("Resume");
  Wait(3);
  EXPECT_EQ(CountOf(kRed, 1), 13) << "the 3 has been walked from 10";
  PlayToTheWin(1);
  EXPECT_EQ(winner_, kRed) << "held in step " << StepNo();
}

INSTANTIATE_TEST_SUITE_P(Picks, TutorialSteps, testing::Combine(testing::Values(1, 3), testing::Bool()));

}  // namespace
}  // namespace kestrune
