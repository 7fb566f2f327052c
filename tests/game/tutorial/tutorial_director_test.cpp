#include "game/tutorial/tutorial_manager.h"

#include "game/audio/audio_manager.h"
#include "game/match/board_layout.h"
#include "game/tutorial/tutorial_lines.h"
#include "support/match_test.h"

namespace kestrune {
namespace {

class TutorialDirector : public MatchTest {
 protected:
  static TutorialManager& Director() { return *TutorialManager::Instance(); }
  // The step under way, from 1.
  static int Step() { return Director().currentStep + 1; }

  void BeginTutorial() {
    BeginScripted(MatchMode::kComputer, true);
    // Every line is read at about thirty characters a second, a greeting included: a tap would cut them short.
    Wait(0.5f);
  }

  void WaitForStep(int step) {
    simulator.WaitUntil(fmt::format("step {}", step), [step] { return Step() >= step; }, 120);
  }

  // Taps the dark middle of the screen, which is no button, until the step is over: the first tap may only finish
  // the text that is being typed.
  void TapAwayThrough(int step) {
    for (int taps = 0; Step() == step; ++taps) {
      ASSERT_LT(taps, 40) << "step " << step << " wants more than taps";
      phone.TapAt(Screen::kLayout / 2.f);
      Wait(0.6f);
    }
  }

  // Taps that, whenever it can be tapped, until the step is over: a first tap may only finish the text, before the
  // step lets it work.
  void TapThrough(int step, std::string_view name) {
    for (int taps = 0; Step() == step; Wait(0.5f)) {
      if (!phone.CanTap(name)) continue;
      ASSERT_LT(++taps, 20) << "step " << step << " wants more than taps on " << name;
      phone.Tap(name);
    }
  }

  // Steps 1 to 8, with the player's pick of a token for the four.
  void PlayTo9(int pick) {
    TapAwayThrough(1);
    TapThrough(2, "Seat0/Dice");
    TapAwayThrough(3);
    TapThrough(4, sim::TokenName(kRed, 3));
    TapThrough(5, "Seat0/Dice");
    TapThrough(6, "Seat0/Dice");
    TapThrough(7, sim::TokenName(kRed, 1));
    simulator.WaitUntil("the four", [&] { return phone.CanTap("Seat0/Dice"); });
    phone.Tap("Seat0/Dice");
    TapThrough(8, sim::TokenName(kRed, pick));
  }

  sim::Counts Counts(Colour colour) const {
    return {CountOf(colour, 0), CountOf(colour, 1), CountOf(colour, 2), CountOf(colour, 3)};
  }
};

TEST_F(TutorialDirector, TheOpeningStepsArePlayedByTapsAndLeaveTheBoardForTheKill) {
  for (const auto& [pick, red] : {std::pair(1, sim::Counts{kBase, 4, kBase, 5}), {3, {kBase, 0, kBase, 9}}}) {
    BeginTutorial();
    PlayTo9(pick);
    Wait(1);  // Yellow's token walks its four.
    EXPECT_EQ(Counts(kRed), red) << "picked " << pick;
    EXPECT_EQ(Counts(kYellow), (sim::Counts{4, 2, kBase, kBase}));
    EXPECT_EQ(OnTurn(), kYellow);

    TapAwayThrough(9);
    WaitForStep(10);
    EXPECT_EQ(Counts(kRed), (sim::Counts{kBase, 0, kBase, 17})) << "picked " << pick;
    EXPECT_EQ(Counts(kYellow), (sim::Counts{4, 2, kBase, kBase}));
    // Red token 3 has gone where its count says, and no turn has been handed on.
    Wait(1);
    EXPECT_EQ(Match().Token(kRed, 3).body().target(), PositionOfCount(kRed, 17));
    EXPECT_EQ(OnTurn(), kYellow);
    EXPECT_FALSE(Prefs().HasKey("RejoinGameData"));
    Scenes().Load(kMenuScene.name);
  }
}

}  // namespace
}  // namespace kestrune
