#include "game/tutorial/custom_ai_controller.h"

#include "support/match_test.h"

namespace kestrune {
namespace {

class ScriptedOpponent : public MatchTest {
 protected:
  ScriptedOpponent() {
    BeginTutorialBoard();
    Match().turns.GiveTurn(kYellow);
    choices = Match().tutorial.OnEnemyTokenChoose.Subscribe([this] { ++chosen; });
  }

  static CustomAIController& Opponent() { return TutorialManager::Instance()->aiController(); }

  int chosen = 0;
  Subscription choices;
};

TEST_F(ScriptedOpponent, RollsTheGivenValueAndMovesTheGivenTokenByTheRules) {
  Opponent().AITakeTurn(3, 2);
  Wait(1.2f);
  EXPECT_EQ(chosen, 0);
  Wait(0.2f);
  // Without a six a token stays in its base, and the move is reported all the same.
  EXPECT_EQ(std::tuple(chosen, Match().dice.DiceNumber, CountOf(kYellow, 2)), std::tuple(1, 3, kBase));
  Opponent().AITakeTurn(6, 2);
  Wait(1.5f);
  EXPECT_EQ(std::pair(chosen, CountOf(kYellow, 2)), std::pair(2, 0));
  Opponent().AITakeTurn(4, 2);
  Wait(3);
  EXPECT_EQ(std::pair(chosen, CountOf(kYellow, 2)), std::pair(3, 4));
  EXPECT_THROW(Opponent().AITakeTurn(7, 0), std::out_of_range);
  EXPECT_THROW(Opponent().AITakeTurn(6, 4), std::exception);
}

TEST_F(ScriptedOpponent, WaitsWhileTheMatchIsPausedAndMovesByTheLatestValue) {
  Time::SetScale(0);
  Opponent().AITakeTurn(2, 0);
  Wait(3);
  EXPECT_EQ(chosen, 0);
  Time::SetScale(1);
  Wait(0.5f);
  Opponent().AITakeTurn(6, 1);  // Within the first one's wait: both move by six.
  Wait(1.5f);
  EXPECT_EQ(std::tuple(chosen, CountOf(kYellow, 0), CountOf(kYellow, 1)), std::tuple(2, 0, 0));
}

}  // namespace
}  // namespace kestrune
