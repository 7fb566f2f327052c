/*
 * Resumes saved matches against the computer in mid-turn and checks that neither a power-up's
 * report nor the choice to use one is repeated.
 */
#include "support/match_test.h"

namespace kestrune {
namespace {

using AResumedTurn = MatchTest;

TEST_F(AResumedTurn, ReportsNoShieldAgainAndKeepsItsDoubleTurnAndKills) {
  // Against the computer, because pass-and-play never reports a power-up.
  RejoinGameData position = Duel({4, kBase, kBase, kBase}, kInBase, MatchMode::kComputer);
  position.allTokens[0].immune = position.DoubleTurn[kRed] = true;
  position.tokenskilled_in_game = 3;
  Begin(position);
  EXPECT_TRUE(PieceOf(kRed, 0).shielded);
  EXPECT_EQ(TimesLogged("Powerup_Use"), 0);
  EXPECT_EQ(Match().tokenskilled_in_game, 3);

  // The kept double turn uses up the first skip, so Red stays on turn and the second skip reaches
  // Yellow.
  for (const Colour next : {kRed, kYellow}) {
    table.TapOnSeat("Skip");
    EXPECT_EQ(OnTurn(), next);
  }
}

TEST_F(AResumedTurn, GivesTheComputerNoSecondChanceAtAPowerUp) {
  RejoinGameData position = Duel({30, kBase, kBase, kBase}, kInBase, MatchMode::kComputer);
  position.WhoseTurn = TeamNumber(kYellow);
  // With all of Yellow's tokens in base a 4 moves nothing, so Red's turn comes without a freeze.
  table.LoadDice({4});
  Begin(Holding(PowerUpType::FreezeToken, position, kYellow));
  WaitForTurnOf(kRed);
  EXPECT_FALSE(PieceOf(kRed, 0).frozen);
  table.TapOnSeat("Skip");
  EXPECT_TRUE(PieceOf(kRed, 0).frozen);
}

}  // namespace
}  // namespace kestrune
