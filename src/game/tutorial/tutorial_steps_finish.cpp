// The last step: the nuke, the respawn and the double turn, and then the board set for a win that the player plays
// out. Each power is made ready just before the player is asked to press it.
#include "game/match/control_manager.h"
#include "game/powerups/power_up_script.h"
#include "game/tutorial/tutorial_lines.h"
#include "game/tutorial/tutorial_manager.h"

namespace kestrune {

Routine TutorialManager::PerformStep19() {
  struct {
    bool isnukeclick = false, isRespawnBtnClick = false, isdoubleturn = false;
  } local;
  PowerUpScript& powers = *PowerUpScript::Instance();
  OlderPowers& older = powers.older;
  const auto line = [](int clip) { return std::string(kTutorialLines[clip]); };
  // Makes Red's power ready and waits until the player presses its button.
  const auto press = [&](OlderPowers::Power power, bool& pressed) -> Routine {
    older.MakeReady(Colour::kRed, power);
    const Subscription subscription =
        Once(powers.OnPowerupBtnClickedTTAction, [&](int pwrpno) { pressed = pwrpno == power; });
    co_await Until([&] { return pressed; });
  };
  const auto roll = [this](int dice) -> Routine {
    co_await PlayerTurn(dice);
    Got_My_Turn = false;
    co_await PlayerRoll();
    isdicerolled = false;
  };

  // The token home, and the nuke.
  co_await CharacterIn();
  co_await Narrate(20, line(20));
  co_await WaitReal(0.5f);
  co_await WaitForTap();
  ReleasePointer();
  co_await Narrate(21, line(21));
  co_await WaitReal(0.5f);
  co_await WaitReal(1.5f);
  StartFade();
  co_await Narrate(22, line(22));
  co_await WaitReal(0.5f);
  LetTouchesThrough();
  co_await press(OlderPowers::Nuke, local.isnukeclick);
  ReleasePointer();
  co_await FadeInOutBlackBackground(true);
  co_await CharacterOut();
  // The player taps a marked enemy token, and the missile flies to it.
  co_await Until([&] { return powers.missileScript().onhit; });
  co_await WaitReal(0.3f);
  co_await CharacterIn();
  co_await Narrate(23);
  co_await WaitForTap();
  ReleasePointer();
  co_await CharacterOut();

  // The opponent brings its token back, and nobody rolls a six.
  co_await WaitReal(0.5f);
  Giveturn(kYellow);
  co_await WaitReal(0.4f);
  older.MakeReady(Colour::kYellow, OlderPowers::Spawn);
  older.Hit(Colour::kYellow, OlderPowers::Spawn);
  co_await WaitReal(0.5f);
  {
    // Still on the same turn of Yellow's.
    const Subscription stopped =
        Once(CTRLMg().tutorial.OnEnemyTokenRunComplete, &TutorialManager::OnEnemyTokenRunComplete);
    co_await OpponentMove(3, 0);
    co_await Until([this] { return OnEnemyRunComplete; });
  }
  OnEnemyRunComplete = false;
  Log::Debug("Started77777");
  DiceNumber = 2;
  {
    const Subscription turn = Once(CTRLMg().tutorial.OnMyTurn, &TutorialManager::GotMyTurn);
    co_await WaitReal(0.2f);
    Giveturn(kRed);
    co_await Until([&] { return Got_My_Turn; });
  }
  Got_My_Turn = false;
  Log::Debug("Started77777111111");
  co_await PlayerRoll();
  isdicerolled = false;
  co_await WaitReal(0.4f);
  Log::Debug("Started8888");
  co_await OpponentWalks(4, 0);
  co_await WaitReal(0.4f);
  Log::Debug("Started9999");
  co_await roll(4);
  co_await WaitReal(0.4f);
  Log::Debug("Started1010111");
  co_await OpponentWalks(1, 0);
  co_await WaitReal(0.4f);

  // The respawn.
  co_await CharacterIn();
  co_await Narrate(24, line(24));
  clickAnimCoroutine.Cancel();
  co_await press(OlderPowers::Spawn, local.isRespawnBtnClick);
  ReleasePointer();
  StartFade();
  co_await WaitReal(0.3f);
  co_await Narrate(25, line(25));
  co_await WaitReal(0.5f);
  co_await WaitForTap();
  ReleasePointer();
  Run(CharacterOut());
  co_await roll(4);
  co_await WaitReal(0.4f);

  // Turns until two sixes in a row.
  co_await OpponentWalks(4, 0);
  co_await roll(2);
  co_await WaitReal(0.4f);
  co_await OpponentWalks(2, 0);
  co_await roll(4);
  co_await WaitReal(0.4f);
  co_await OpponentWalks(3, 0);
  co_await roll(6);
  co_await PlayerPicks(2);
  isTokenSelected = false;
  co_await roll(6);
  co_await PlayerPicks(3);
  isTokenSelected = false;

  // The double turn.
  co_await CharacterIn();
  co_await ReadOn(26);
  StartFade();
  co_await ReadOn(27);
  co_await ReadOn(28);
  co_await CharacterOut();

  // One more turn each, then how to win.
  co_await roll(5);
  co_await PlayerPicks(0);
  isTokenSelected = false;
  co_await OpponentWalks(4, 0);
  co_await CharacterIn();
  co_await ReadOn(29);
  co_await ReadOn(30);
  co_await CharacterOut();

  // Behind the overlay, the board is set for the finish.
  co_await Rearrange(&TutorialManager::SetUpTheFinish);

  // The finish.
  co_await roll(4);
  co_await PlayerRun();
  onmytokenruncomplete = false;
  co_await WaitReal(0.4f);
  co_await OpponentWalks(3, 2);
  co_await WaitReal(0.6f);
  co_await CharacterIn();
  co_await Narrate(31, line(31));
  co_await WaitReal(0.5f);
  LetTouchesThrough();
  co_await press(OlderPowers::DoubleTurn, local.isdoubleturn);
  ReleasePointer();
  StartFade();
  co_await CharacterOut();
  for (const int dice : {3, 2}) {  // The second arrives home and wins the match.
    co_await roll(dice);
    co_await PlayerRun();
    onmytokenruncomplete = false;
    co_await WaitReal(dice == 3 ? 0.4f : 1.5f);
  }

  co_await CharacterIn();
  co_await Narrate(32, line(32));
  co_await WaitReal(3);
  co_await Narrate(33, line(33));
  co_await WaitReal(3);
  co_await CharacterOut();
  isStepCompleted = true;
}

void TutorialManager::SetUpTheFinish() {
  constexpr int kHomedBeforeTheFinish = 3;
  struct Placing {
    int team, token, count;
  };
  constexpr std::array kEndSetUp{Placing{kRed, 0, kHomeCount},    Placing{kRed, 1, kHomeCount},
                                 Placing{kRed, 2, kHomeCount},    Placing{kRed, 3, 29},
                                 Placing{kYellow, 0, kHomeCount}, Placing{kYellow, 1, kHomeCount},
                                 Placing{kYellow, 2, 30},         Placing{kYellow, 3, kHomeCount}};
  for (const Placing& placing : kEndSetUp) {
    ForceSetTokenPosition(placing.team, placing.token, placing.count);
    TokenScript& token = placing.team == kRed ? mytokens(placing.token) : enemytokens(placing.token);
    if (placing.count == kHomeCount) {
      token.SetStateTT(TokenState::FinalState);
      token.SetActive(false);
    } else if (placing.team == kYellow) {
      token.SetStateTT(TokenState::NormalState);
    }
    if (placing.team == kRed && placing.token == 3) CTRLMg().turns.SetFinalState(Colour::kRed, kHomedBeforeTheFinish);
  }
}

}  // namespace kestrune
