// The middle of the tutorial: a kill each way, the power-up information, and a six.
#include "game/hud/in_game_ui_manager.h"
#include "game/match/control_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace kestrune {

// The player rolls a 3.
Routine TutorialManager::PerformStep10() {
  spotlight_.SetBlocking(true);
  co_await PlayerTurn(3);
  Got_My_Turn = false;

  ShowClickGuide();
  LetTouchesThrough();
  co_await PlayerRoll();
  isdicerolled = false;
  isStepCompleted = true;
}

// The player's last token lands on an enemy and kills it.
Routine TutorialManager::PerformStep11() {
  struct {
    bool istokenkillcomplete = false;
  } local;
  const int last = static_cast<int>(view_.myTokenMeshes.size()) - 1;

  if (step().TargetElement) {
    SpotlightStep();
    ShowClickGuide();
  }
  CTRLMg().tutorial.ChooseParticularToken(last);
  co_await WaitReal(1);

  CTRLMg().tutorial.AllowPlayerToTouchTT(true);
  {
    const Subscription picked =
        Once(CTRLMg().tutorial.OnTokenSelectionAction, &TutorialManager::OnTokenSelectionComplete);
    co_await Until([&] { return isTokenSelected; });
  }

  isTokenSelected = false;
  ReleasePointer();
  StartFade();
  {
    const Subscription killed = Once(CTRLMg().tutorial.OnAnyTokenKillDone, [&] { local.istokenkillcomplete = true; });
    co_await Until([&] { return local.istokenkillcomplete; });
  }

  ReleasePointer();
  co_await WaitReal(1);
  isStepCompleted = true;
}

// The kill explained.
Routine TutorialManager::PerformStep12() {
  co_await CharacterIn();
  co_await Narrate(8);
  co_await WaitReal(0.5f);

  GuideOnText();
  LetTouchesThrough();
  SpotlightStep();
  co_await WaitForTap();

  ReleasePointer();
  co_await FadeInOutBlackBackground(true);
  isStepCompleted = true;  // The guide stays for the next step.
}

// The power-up information.
Routine TutorialManager::PerformStep13() {
  struct {
    bool isUserClick = false;
  } local;
  PowerInfoPanel& info = InGameUIManager::Instance()->powerInfo;

  Log::Debug("Entered step13");
  co_await Narrate(9);

  LetTouchesThrough();
  if (step().TargetElement) {
    SpotlightStep(OBJECTSHAPE::isRectangle);
    ShowClickGuide();
  }
  const Subscription opened = Once(info.OnClickedOnPowerupBtn, [&] { local.isUserClick = true; });
  co_await WaitReal(0.5f);
  co_await Until([&] { return local.isUserClick; });

  ReleasePointer();
  co_await FadeInOutBlackBackground(true);
  // The panel stays until the player taps to read on, anywhere or on its button again: gone at once, it would look as
  // if the button had done nothing.
  GuideOnText();
  co_await WaitForTap();
  ReleasePointer();
  co_await CharacterOut();
  info.HidePowerupInfo();
  isStepCompleted = true;
}

// The player is told to roll a six.
Routine TutorialManager::PerformStep14() {
  Log::Debug("Entered step14");
  co_await CharacterIn();
  co_await Narrate(10);
  co_await WaitReal(0.5f);

  ShowClickGuide();
  LetTouchesThrough();
  co_await WaitForTap();

  ReleasePointer();
  co_await CharacterOut();
  co_await PlayerTurn(6);
  Got_My_Turn = false;
  isStepCompleted = true;  // The next step waits for the roll.
}

// The six moves the last token on by six.
Routine TutorialManager::PerformStep15() {
  const int last = static_cast<int>(view_.myTokenMeshes.size()) - 1;

  Log::Debug("Entered step15");
  LetTouchesThrough();
  co_await PlayerRoll();
  isdicerolled = false;

  co_await PlayerPicks(last);

  StartFade();
  co_await CharacterIn();
  co_await Narrate(11);

  SpotlightStep();
  GuideOnText();
  co_await WaitReal(0.4f);
  co_await WaitForTap();

  ReleasePointer();
  StartFade();
  co_await CharacterOut();
  isStepCompleted = true;
}

// The player moves by 2, and the opponent kills one of the player's tokens back.
Routine TutorialManager::PerformStep16() {
  struct {
    bool istokenkillcomplete = false;
    int dicenum = 0;
  } local;

  Log::Debug("Entered step16");
  co_await PlayerTurn(2);
  Got_My_Turn = false;

  LetTouchesThrough();
  co_await PlayerRoll();
  isdicerolled = false;

  CTRLMg().tutorial.AllowPlayerToTouchTT(true);
  {
    const Subscription picked =
        Once(CTRLMg().tutorial.OnMyTokenSelectionWithIndexAction, &TutorialManager::OnTokenSelectionWithIndexComplete);
    co_await Until([&] { return isTokenSelected; });
  }

  isTokenSelected = false;
  LetTouchesThrough();
  // Either way, Yellow's first token lands on Red token 3.
  local.dicenum = SelectedTokenTeamindex == 3 ? 6 : 4;
  Log::Debug("{} {}", local.dicenum, SelectedTokenTeamindex);
  co_await OpponentChooses(local.dicenum, 0);
  DiceNumber = local.dicenum;  // Step 17 reads it to pick Yellow's next rolls.
  OnenemyChooseToken = false;

  {
    const Subscription killed = Once(CTRLMg().tutorial.OnAnyTokenKillDone, [&] { local.istokenkillcomplete = true; });
    co_await Until([&] { return local.istokenkillcomplete; });
  }

  ReleasePointer();
  co_await CharacterIn();
  co_await Narrate(12);
  SpotlightStep();
  co_await WaitReal(0.6f);
  co_await WaitForTap();

  ReleasePointer();
  StartFade();
  co_await CharacterOut();
  isStepCompleted = true;
}

}  // namespace kestrune
