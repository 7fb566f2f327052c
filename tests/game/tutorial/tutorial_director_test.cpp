#include "game/tutorial/tutorial_manager.h"

#include <set>

#include "engine/widgets/toggle.h"
#include "game/audio/audio_manager.h"
#include "game/match/board_layout.h"
#include "game/tutorial/tutorial_lines.h"
#include "sim/tutorial_player.h"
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
    simulator.WaitUntil(
        fmt::format("step {}", step), [step] { return Step() >= step; }, 120);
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
    for (int taps = 0, waits = 0; Step() == step; Wait(0.5f)) {
      ASSERT_LT(++waits, 200) << "step " << step << " never lets " << name << " be tapped";
      if (!phone.CanTap(name)) continue;
      ASSERT_LT(++taps, 20) << "step " << step << " wants more than taps on " << name;
      phone.Tap(name);
    }
  }

  // Does what the step asks of the player, with that pick of a token for the four of step 8.
  void Play(int step, int pick = 1) {
    switch (Director().tutorialSteps.at(step - 1).StepNo) {
      case 2:
      case 5:
      case 6: return TapThrough(step, "Seat0/Dice");
      case 4: return TapThrough(step, sim::TokenName(kRed, 3));
      case 7: return TapThrough(step, sim::TokenName(kRed, 1));
      case 8:
        simulator.WaitUntil("the four", [&] { return phone.CanTap("Seat0/Dice"); });
        phone.Tap("Seat0/Dice");
        return TapThrough(step, sim::TokenName(kRed, pick));
      default: return TapAwayThrough(step);
    }
  }
  void PlayTo(int step, int pick = 1) {
    while (Step() < step) Play(Step(), pick);
  }

  // A first-time player's tutorial is reported under a name of its own.
  int Reported(std::string_view moment) const {
    return TimesLogged(fmt::format("Design event Tutorial_Event:{}", moment)) +
           TimesLogged(fmt::format("Design event Tutorial_Event_FTU:{}", moment));
  }

  sim::Counts Counts(Colour colour) const {
    return {CountOf(colour, 0), CountOf(colour, 1), CountOf(colour, 2), CountOf(colour, 3)};
  }
};

TEST_F(TutorialDirector, TheOpeningStepsArePlayedByTapsAndLeaveTheBoardForTheKill) {
  for (const auto& [pick, red] : {std::pair(1, sim::Counts{kBase, 4, kBase, 5}), {3, {kBase, 0, kBase, 9}}}) {
    BeginTutorial();
    PlayTo(4);
    EXPECT_TRUE(CanTapToken(kRed, 3) && !CanTapToken(kRed, 0) && !CanTapToken(kRed, 1));
    PlayTo(9, pick);
    Wait(1);  // Yellow's token walks its four.
    EXPECT_EQ(Counts(kRed), red) << "picked " << pick;
    EXPECT_EQ(Counts(kYellow), (sim::Counts{4, 2, kBase, kBase}));
    EXPECT_EQ(OnTurn(), kYellow);

    Play(9);
    EXPECT_EQ(Counts(kRed), (sim::Counts{kBase, 0, kBase, 17})) << "picked " << pick;
    EXPECT_EQ(Counts(kYellow), (sim::Counts{4, 2, kBase, kBase}));
    // Red token 3 has gone where its count says, and the next turn is the one that the kill lesson hands to Red.
    Wait(1);
    EXPECT_EQ(Match().Token(kRed, 3).body().target(), PositionOfCount(kRed, 17));
    EXPECT_EQ(OnTurn(), kRed);
    EXPECT_FALSE(Prefs().HasKey("RejoinGameData"));
    Scenes().Load(kMenuScene.name);
  }
}

TEST_F(TutorialDirector, ASkipInAnyStepLeavesNoHandlerAndANormalMatchAfterItShowsNothingOfTheTutorial) {
  for (int step = 1; step <= TutorialManager::kStepCount; ++step) {
    BeginTutorial();
    if (step <= 9) {
      PlayTo(step);
    } else {
      sim::TutorialPlayer player(simulator, phone, 1, false);
      while (Step() < step) player.Act();
    }
    Wait(0.3f);
    const Ref<ControlManager> match = ControlManager::Instance();
    const int skipped = Reported("Skipped");
    phone.Tap("Skip");
    simulator.Step();  // The skip takes effect at the start of the next frame.
    ASSERT_TRUE(match) << "skipped in step " << step;
    const TutorialHooks& hooks = match->tutorial;
    const PowerUpScript& powers = *PowerUpScript::Instance();
    EXPECT_FALSE(hooks.OnDiceRollCompleteAction.has_handlers() || hooks.OnTokenSelectionAction.has_handlers() ||
                 hooks.OnMyTokenSelectionWithIndexAction.has_handlers() || hooks.OnMyTokenRunComplete.has_handlers() ||
                 hooks.OnEnemyTokenChoose.has_handlers() || hooks.OnEnemyTokenRunComplete.has_handlers() ||
                 hooks.OnAnyTokenKillDone.has_handlers() || hooks.OnMyTurn.has_handlers() ||
                 powers.OnPowerupBtnClickedTTAction.has_handlers() ||
                 powers.OnPowerupBtnActivatedTTAction.has_handlers() ||
                 InGameUIManager::Instance()->powerInfo.OnClickedOnPowerupBtn.has_handlers())
        << "skipped in step " << step;
    table.WaitForMenu();
    phone.CloseAdvert();
    EXPECT_EQ(Reported("Skipped"), skipped + 1) << "skipped in step " << step;
    EXPECT_EQ(Time::Scale(), 1) << "skipped in step " << step;  // Steps 1 and 3 pause the match.
    EXPECT_EQ(Prefs().GetInt("Tutorial"), 1);
    EXPECT_FALSE(GameManager::Instance()->isTutorialActive || Prefs().HasKey("RejoinGameData"));
  }

  table.StartMatch(MatchMode::kComputer, 2, kRed);
  EXPECT_THAT(phone.DescribeScreen(), testing::Not(testing::HasSubstr("Tutorial")));
  EXPECT_FALSE(phone.CanTap("RedPower1"));
  WaitForTurnOf(kYellow);  // The computer rolls for itself again, and the turns go round.
  WaitForTurnOf(kRed);
  EXPECT_TRUE(Prefs().HasKey("RejoinGameData"));
}

TEST_F(TutorialDirector, TheVoiceButtonFollowsTheVoiceAndStopsALineAtOnce) {
  BeginTutorial();
  AudioManager& audio = *AudioManager::Instance();
  simulator.WaitUntil("the greeting", [&] { return audio.audioSource->playing(); });
  phone.Tap("Voice");
  EXPECT_FALSE(audio.audioSource->playing());
  EXPECT_EQ(audio.tutorialVolume, 0);
  // The greeting is typed out and waits for a tap, which one on a button is not.
  Wait(5);
  for (const char* button : {"Voice", "Voice"}) phone.Tap(button);
  Wait(1);
  EXPECT_EQ(Step(), 1);
  Play(1);
  Wait(0.5f);
  EXPECT_FALSE(audio.audioSource->playing());  // The next step's line is silent, but still typed.
  EXPECT_TRUE(phone.Sees("Tap your dice to roll it."));

  // The next tutorial begins as the last one left the voice.
  phone.Tap("Skip");
  BeginTutorial();
  EXPECT_FALSE(Director().isVoiceSoundOn);
  Wait(3);
  EXPECT_FALSE(audio.audioSource->playing());
  phone.Tap("Voice");
  EXPECT_EQ(std::pair(Director().isVoiceSoundOn, audio.tutorialVolume), std::pair(true, 1.f));
  EXPECT_FALSE(audio.audioSource->playing());  // Until the next line.
  Play(1);
  Wait(0.5f);
  EXPECT_TRUE(audio.audioSource->playing());
}

TEST_F(TutorialDirector, AnUnknownStepIsPassedOverAndTheLastStepEndsTheTutorial) {
  BeginScripted(MatchMode::kComputer, true);
  Director().tutorialSteps = {{.StepNo = 42}, {.StepNo = 3}};
  Wait(0.6f);
  EXPECT_EQ(TimesLogged("Unknown tutorial step: 42"), 1);
  EXPECT_EQ(Step(), 2);
  EXPECT_FALSE(Director().ended());
  Play(2);  // The explanation, which only wants a tap.
  EXPECT_TRUE(Director().ended());
  EXPECT_EQ(Reported("Ended"), 1);
  EXPECT_EQ(TimesLogged("Tutorial completed!"), 1);
}

// Gone as soon as the guide leaves, the panel would look as if its button had done nothing.
TEST_F(TutorialDirector, ThePowerUpInformationStaysOpenUntilThePlayerTapsToReadOn) {
  BeginScripted(MatchMode::kComputer, true);
  Director().tutorialSteps = {Director().tutorialSteps.at(12)};
  // The step blocks the button while it reads its line, and lets it through after.
  simulator.WaitUntil("the step", [] { return Director().spotlight().blocking(); });
  simulator.WaitUntil(
      "the button to answer", [this] { return phone.CanTap("PowerInfoToggle"); }, 60);
  phone.Tap("PowerInfoToggle");
  const auto open = [] { return Scenes().Find("PowerInfoToggle")->Get<Toggle>()->on(); };
  Wait(5);
  EXPECT_TRUE(open());
  EXPECT_FALSE(Director().ended());
  phone.TapAt(Screen::kLayout / 2.f);
  Wait(3);
  EXPECT_FALSE(open());
  EXPECT_TRUE(Director().ended());
}

TEST_F(TutorialDirector, TheSceneAuthorsNineteenStepsInOrderEachWithItsLineAndTarget) {
  BeginScripted(MatchMode::kComputer, true);
  const std::vector<TutorialStep>& steps = Director().tutorialSteps;
  ASSERT_EQ(steps.size(), 19u);
  // The die's tray, with the ring round it.
  const Ref<Node> dice = Match().seats.Of(kRed).teamDice->node();
  const auto mesh = [](int token) { return Ref<Node>(Match().Token(kRed, token).view().figure->node()); };
  // The enemy that Red's token lands on, and that goes back to its base.
  const Ref<Node> killed = Match().Token(Colour::kYellow, 1).view().figure->node();
  const struct {
    int step;
    Ref<Node> target;
  } targets[] = {{2, dice},     {5, dice},    {6, dice},   {8, dice},    {10, dice},   {4, mesh(3)},
                 {11, mesh(3)}, {7, mesh(1)}, {9, killed}, {12, killed}, {16, mesh(3)}};
  for (const auto& [step, target] : targets) EXPECT_EQ(steps[step - 1].TargetElement, target) << step;
  EXPECT_THAT(steps[0].TargetElement->Path(), testing::EndsWith("Dialog/ReadOn"));  // "Tap anywhere to go on."
  EXPECT_EQ(steps[12].TargetElement->Path(), "Hud/PowerInfoToggle");
  EXPECT_EQ(steps[16].TargetElement->Path(), "Hud/OlderPowers/RedPower1");  // The shield.
  EXPECT_THAT(steps[17].TargetElement->Path(), testing::EndsWith("Homes/Yellow"));
  const std::set<int> silent{6, 10, 11};  // They type no text of their own.
  for (int number = 1; number <= 19; ++number) {
    const TutorialStep& step = steps[number - 1];
    EXPECT_EQ(std::tuple(step.StepNo, step.title, step.Description.empty()),
              std::tuple(number, fmt::format("Step {}", number), silent.contains(number)));
    EXPECT_TRUE(step.TargetElement) << number;
  }
  EXPECT_EQ(steps[0].Description, kTutorialLines[0]);
  EXPECT_EQ(steps[18].Description, kTutorialLines[23]);
}

TEST_F(TutorialDirector, AForcedCountFromThirtyFiveOnIsInTheHomeColumnAndChangesNothingElse) {
  BeginTutorialBoard();
  const struct {
    int team, token, count;
    Vec3 place;
  } cases[] = {
      {1, 1, 0, ReturnposUsingCount(RingSquare(kRed, 0))},
      {1, 2, 35, ReturnposSafeCount(kRed, 0)},
      {1, 3, 38, ReturnposSafeCount(kRed, 3)},
      {3, 0, 34, ReturnposUsingCount(RingSquare(kYellow, 34))},
  };
  for (const auto& c : cases) {
    TokenScript& token = Match().Token(*ColourOfTeam(c.team), c.token);
    Director().ForceSetTokenPosition(c.team, c.token, c.count);
    EXPECT_EQ(std::pair(token.piece().count, token.body().target()), std::pair(c.count, c.place)) << c.count;
    EXPECT_TRUE(token.piece().in_base()) << c.count;
  }
  EXPECT_THROW(Director().ForceSetTokenPosition(1, 0, 39), std::out_of_range);
  EXPECT_THROW(Director().ForceSetTokenPosition(1, 4, 0), std::exception);
}

}  // namespace
}  // namespace kestrune
