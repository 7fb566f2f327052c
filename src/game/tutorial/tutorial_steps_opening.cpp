// The opening of the tutorial: the greeting, the first sixes, leaving the base, moving, the opponent's first moves, and
// the board set up for the first kill.
#include "game/match/control_manager.h"
#include "game/powerups/power_up_script.h"
#include "game/tutorial/tutorial_manager.h"

namespace kestrune {
namespace {

constexpr Seconds kGuideSettles = 0.5f, kAfterBringingOut = 1, kAfterTheRoll = 0.5f, kOpponentThinks = 0.4f;
constexpr int kRedToken1 = 1, kRedToken3 = 3;

}  // namespace

// The greeting.
Routine TutorialManager::PerformStep1() {
  PauseGame(true);
  co_await CharacterIn();
  co_await Narrate(0);
  ShowClickGuide();
  co_await WaitReal(kGuideSettles);
  co_await WaitForTapOutsideButtons();
  HidePointer();
  isStepCompleted = true;
}

// The first roll, which is a six.
Routine TutorialManager::PerformStep2() {
  isStepCompleted = false;
  co_await Narrate(1);
  co_await WaitReal(kGuideSettles);
  if (step().TargetElement) {
    SpotlightStep(OBJECTSHAPE::isRectangle);
    ShowClickGuide();
  }
  DiceNumber = 6;
  PauseGame(false);
  LetTouchesThrough();
  co_await PlayerRoll();
  Log::Debug("dice roll completed");
  HidePointer();
  isStepCompleted = true;
}

// Why a six matters.
Routine TutorialManager::PerformStep3() {
  PauseGame(true);
  co_await Narrate(2);
  ShowClickGuide();
  co_await WaitReal(kGuideSettles);
  co_await WaitForTapOutsideButtons();
  HidePointer();
  isStepCompleted = true;
}

// Red token 3 comes out, and the six earns another roll.
Routine TutorialManager::PerformStep4() {
  isStepCompleted = false;
  CTRLMg().tutorial.ChooseParticularToken(kRedToken3);
  co_await Narrate(3);
  CTRLMg().tutorial.AllowPlayerToTouchTT(true);
  PauseGame(false);
  if (step().TargetElement) {
    SpotlightStep(OBJECTSHAPE::isCircle);
    ShowClickGuide();
  }
  const Subscription picked = Once(CTRLMg().tutorial.OnTokenSelectionAction, [this] {
    Giveturn(kRed);
    isTokenSelected = true;
    CTRLMg().tutorial.AllowPlayerToTouchTT(false);
    ReleasePointer();
  });
  co_await Until([this] { return isTokenSelected; });
  HideBlackBackground();
  co_await WaitReal(kAfterBringingOut);
  Log::Debug("Token selection completed");
  isTokenSelected = false;
  isStepCompleted = true;
}

// A five walks the token on, and Yellow brings two tokens out and moves one.
Routine TutorialManager::PerformStep5() {
  bool walked = false;
  isStepCompleted = false;
  co_await Narrate(4);
  DiceNumber = 5;
  LetTouchesThrough();
  if (step().TargetElement) {
    SpotlightStep(OBJECTSHAPE::isRectangle);
    ShowClickGuide();
  }
  co_await PlayerRoll();
  Log::Debug("dice roll completed");
  PauseGame(true);
  guide_.Run(HideCharacterCoroutine(true));
  StartFade();
  co_await WaitReal(kAfterTheRoll);

  // The only token that can move walks by itself once the match runs again.
  PauseGame(false);
  const Subscription stopped = Once(CTRLMg().tutorial.OnMyTokenRunComplete, [this, &walked] {
    Giveturn(kYellow);
    walked = true;
  });
  co_await Until([&walked] { return walked; });
  co_await WaitReal(kOpponentThinks);

  co_await OpponentMove(6, 0);
  co_await OpponentChooses(6, 1);
  co_await OpponentChooses(2, 1);
  co_await PlayerTurn(DiceNumber);
  if (view_.skipbtn) view_.skipbtn->node().SetActive(true);
  isStepCompleted = true;
}

// Another six.
Routine TutorialManager::PerformStep6() {
  Log::Debug("Entered setp 6");
  isStepCompleted = false;
  ShowClickGuide();
  LetTouchesThrough();
  DiceNumber = 6;
  co_await PlayerRoll();
  Log::Debug("dice roll completed in 6");
  isStepCompleted = true;
}

// Red token 1 comes out.
Routine TutorialManager::PerformStep7() {
  isStepCompleted = false;
  CTRLMg().tutorial.ChooseParticularToken(kRedToken1);
  co_await CharacterIn();
  co_await Narrate(5);
  if (step().TargetElement) {
    SpotlightStep(OBJECTSHAPE::isCircle);
    ShowClickGuide();
  }
  CTRLMg().tutorial.AllowPlayerToTouchTT(true);
  const Subscription picked = Once(CTRLMg().tutorial.OnTokenSelectionAction, [this] {
    isTokenSelected = true;
    CTRLMg().tutorial.AllowPlayerToTouchTT(false);
    ReleasePointer();
  });
  co_await Until([this] { return isTokenSelected; });
  guide_.Run(HideCharacterCoroutine(true));
  StartFade();
  isTokenSelected = false;
  isStepCompleted = true;
}

// A four, for whichever token the player likes, and one move of Yellow's.
Routine TutorialManager::PerformStep8() {
  Log::Debug("Step 8 started!");
  Giveturn(kRed);
  ShowClickGuide();
  LetTouchesThrough();
  DiceNumber = 4;
  co_await PlayerRoll();
  co_await CharacterIn();
  co_await Narrate(6);
  co_await PlayerPicks(kAnyToken);
  co_await CharacterOut();
  co_await OpponentChooses(4, 0);
  Log::Debug("Step 8 completed!");
  isStepCompleted = true;
}

// Behind the overlay the board is set up for the kill that follows.
Routine TutorialManager::PerformStep9() {
  Log::Debug("Entered into step 9");
  co_await CharacterIn();
  co_await Narrate(7);
  ShowClickGuide();
  co_await WaitReal(kGuideSettles);
  LetTouchesThrough();
  co_await WaitForTap();
  ReleasePointer();
  guide_.Run(HideCharacterCoroutine(true));
  co_await Rearrange(&TutorialManager::SetUpTheFirstKill);
  CTRLMg().tutorial.AllowPlayerToTouchTT(false);
  isStepCompleted = true;
}

void TutorialManager::SetUpTheFirstKill() {
  ForceSetTokenPosition(kRed, kRedToken3, 17);
  ForceSetTokenPosition(kRed, kRedToken1, 0);
}

}  // namespace kestrune
