// The shield and the freeze, and the first token home. Each power is made ready only when the step asks for it, so
// that its button is the one that stands out.
#include "game/match/control_manager.h"
#include "game/match/freeze_base.h"
#include "game/powerups/power_up_script.h"
#include "game/tutorial/tutorial_lines.h"
#include "game/tutorial/tutorial_manager.h"

namespace kestrune {

// The opponent closes in and the player shields the token; then the lone token moves by itself, and the opponent
// walks on past it.
Routine TutorialManager::PerformStep17() {
  struct {
    bool isenemyrundone = false, isshieldBtnClick = false, ispwrpactivated = false;
  } local;
  OlderPowers& older = PowerUpScript::Instance()->older;
  TutorialHooks& hooks = CTRLMg().tutorial;

  CTRLMg().tutorial.AllowPlayerToTouchTT(false);
  Log::Debug("Onstep 17 {}", DiceNumber);
  // On both paths of the kill before, Yellow's first token comes up close behind the player's last one.
  int dicenum = DiceNumber == 6 ? 4 : 6;
  co_await OpponentChooses(dicenum, 0);
  OnenemyChooseToken = false;
  {
    const Subscription walked = Once(hooks.OnEnemyTokenRunComplete, [&] { local.isenemyrundone = true; });
    co_await Until([&] { return local.isenemyrundone; });
  }
  ReleasePointer();
  co_await WaitReal(0.5f);

  int tempdiceno = 0;
  if (dicenum == 6) {
    co_await OpponentChooses(4, 0);  // The six plays again.
    OnenemyChooseToken = false;
  } else {
    tempdiceno = 4;
    co_await PlayerTurn(1);
    Got_My_Turn = false;
    LetTouchesThrough();
    {
      const Subscription moved = Once(hooks.OnTokenSelectionAction, &TutorialManager::OnTokenSelectionComplete);
      co_await Until([&] { return isTokenSelected; });
    }
    isTokenSelected = false;
  }
  co_await CharacterIn();
  co_await ReadOn(13);
  co_await CharacterOut();

  if (step().TargetElement) {
    SpotlightStep();
    ShowClickGuide();
  }
  Log::Debug("enabled btn");
  LetTouchesThrough();
  {
    older.MakeReady(Colour::kRed, OlderPowers::Shield);
    const Subscription pressed = Once(PowerUpScript::Instance()->OnPowerupBtnClickedTTAction,
                                      [&](int pwrpno) { local.isshieldBtnClick = pwrpno == OlderPowers::Shield; });
    co_await Until([&] { return local.isshieldBtnClick; });
  }

  ReleasePointer();
  SpotlightOn(view_.myTokenMeshes[1], OBJECTTYPE::isMesh);
  PointAt(view_.myTokenMeshes[1], OBJECTTYPE::isMesh);
  hooks.ChooseParticularToken(1);
  {
    const Subscription applied = Once(PowerUpScript::Instance()->OnPowerupBtnActivatedTTAction, [&](int pwrpno) {
      local.ispwrpactivated = pwrpno == OlderPowers::Shield;
      Log::Debug("powerupactivated");
    });
    co_await Until([&] { return local.ispwrpactivated; });
  }
  ReleasePointer();
  StartFade();
  co_await WaitReal(0.2f);

  // The opponent lands on the shielded token, which stays.
  tempdiceno = tempdiceno == 4 ? 5 : 2;
  co_await OpponentChooses(tempdiceno, 0);
  OnenemyChooseToken = false;
  co_await CharacterIn();
  co_await Narrate(14);
  co_await WaitReal(0.5f);
  GuideOnText();
  LetTouchesThrough();
  co_await WaitForTap();
  ReleasePointer();
  co_await CharacterOut();

  Log::Debug("Starttted1111");
  co_await CharacterIn();
  co_await ReadOn(15);
  co_await CharacterOut();

  co_await PlayerTurn(3);
  Got_My_Turn = false;
  co_await PlayerRoll();
  isdicerolled = false;
  co_await PlayerRun();
  onmytokenruncomplete = false;

  Log::Debug("Starttted2222");
  for (int six = 0; six < 2; ++six) {
    co_await OpponentWalks(6, 0);
    co_await WaitReal(0.1f);
  }
  // Both paths bring Yellow's first token to the same square.
  dicenum = SelectedTokenTeamindex == 3 ? 2 : 1;
  co_await OpponentChooses(dicenum, 0);
  OnenemyChooseToken = false;
  isStepCompleted = true;
}

// The player freezes the opponent's home and plays twice in a row; then the token is set in the home column and
// walks home.
Routine TutorialManager::PerformStep18() {
  struct {
    bool isfreezebtnClick = false, istokenreachhome = false;
  } local;
  OlderPowers& older = PowerUpScript::Instance()->older;
  TutorialHooks& hooks = CTRLMg().tutorial;

  co_await CharacterIn();
  co_await Narrate(16);
  LetTouchesThrough();
  {
    older.MakeReady(Colour::kRed, OlderPowers::Freeze);
    const Subscription pressed = Once(PowerUpScript::Instance()->OnPowerupBtnClickedTTAction, [&](int pwrpno) {
      Log::Debug("{}", pwrpno);
      local.isfreezebtnClick = pwrpno == OlderPowers::Freeze;
    });
    co_await Until([&] { return local.isfreezebtnClick; });
  }

  // The panel of homes to freeze is open.
  ReleasePointer();
  StartFade();
  Run(CharacterOut());
  if (step().TargetElement) {
    // The guide has gone, and the veil with it: the panel dims the board round itself and says what to do, and a hole
    // in a veil over it would cut it.
    SpotlightOn(step().TargetElement, OBJECTTYPE::isUI, OBJECTSHAPE::isRectangle);
    ShowClickGuide();
  }
  LetTouchesThrough();
  co_await Until([this] { return CTRLMg().turns.BaseFreezed[Colour::kYellow]; });

  ReleasePointer();
  StartFade();
  co_await CharacterIn();
  co_await Narrate(17, std::string(kTutorialLines[17]));
  co_await WaitReal(0.5f);
  co_await WaitForTap();
  ReleasePointer();
  co_await CharacterOut();
  co_await WaitReal(0.4f);

  co_await PlayerTurn(5);
  Got_My_Turn = false;
  CTRLMg().tutorial.AllowPlayerToTouchTT(true);
  co_await PlayerRoll();
  isdicerolled = false;
  co_await PlayerRun();
  onmytokenruncomplete = false;

  {
    // The dice is armed before the pause, so the player may roll it during the text: the roll then comes when time
    // runs again. Both are awaited from here on, so that neither can pass unseen.
    const Subscription turn = Once(hooks.OnMyTurn, &TutorialManager::GotMyTurn);
    const Subscription rolled = Once(hooks.OnDiceRollCompleteAction, &TutorialManager::OnDiceRollComplete);
    const Subscription ran = Once(hooks.OnMyTokenRunComplete, &TutorialManager::OnMyTokenRunComplete);
    DiceNumber = 3;
    Giveturn(kRed);  // The frozen opponent is passed over.
    PauseGame(true);
    co_await Until([&] { return Got_My_Turn; });

    Got_My_Turn = false;
    co_await CharacterIn();
    co_await ReadOn(18);
    co_await CharacterOut();

    PauseGame(false);
    CTRLMg().tutorial.AllowPlayerToTouchTT(true);
    co_await Until([&] { return isdicerolled; });
    isdicerolled = false;
    co_await Until([&] { return onmytokenruncomplete; });
    onmytokenruncomplete = false;
  }

  CTRLMg().House(Colour::kYellow).Unfreeze();
  co_await OpponentChooses(1, 0);
  OnenemyChooseToken = false;
  co_await WaitReal(0.4f);

  co_await CharacterIn();
  co_await Narrate(19, std::string(kTutorialLines[19]));
  co_await WaitReal(0.5f);
  Log::Debug("stareted66666");
  co_await WaitForTap();
  ReleasePointer();
  co_await CharacterOut();

  co_await Rearrange(&TutorialManager::SetUpTheWayHome);

  co_await PlayerTurn(2);
  Got_My_Turn = false;
  {
    // Any token's arrival ends the wait, but only the player's can be walking now.
    Subscription arrival;
    arrival = TokenScript::OnTokenFinalPos.Subscribe([&](TokenScript&) {
      local.istokenreachhome = true;
      arrival.Cancel();
    });
    co_await Until([&] { return local.istokenreachhome; });
  }
  co_await WaitReal(1.3f);
  isStepCompleted = true;
}

void TutorialManager::SetUpTheWayHome() {
  mytokens(1).SetStateTT(TokenState::SafeState);
  mytokens(1).InSafeZone = true;
  ForceSetTokenPosition(kRed, 1, kFirstColumnCount + 1);  // In the home column, two squares from home.
}

}  // namespace kestrune
