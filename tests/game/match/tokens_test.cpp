/*
 * Checks where tokens stand, how large they are drawn and what state they carry, from single steps
 * along the path to a whole match restored from its record. Tests set up a position, let simulated
 * time pass and compare the nodes with the board layout. Each colour counts squares from its own
 * start, nine further on than the colour before, so one square has several counts: Red's 20 is
 * Green's 11 and Yellow's 2.
 */
#include "engine/world/camera.h"
#include "game/match/board_layout.h"
#include "game/records/record_json.h"
#include "support/match_test.h"

namespace kestrune {
namespace {

class TokensOnBoard : public MatchTest {
 protected:
  static Node& NodeOf(Colour colour, int index) { return Match().Token(colour, index).node(); }
  static float Off(Colour colour, int index, Vec3 place) {
    return glm::distance(NodeOf(colour, index).position(), place);
  }
};

TEST(TheBoard, IsOneUnbrokenPathForEveryColour) {
  for (const Colour colour : kColours) {
    for (int count = 1; count <= kHomeCount; ++count) {
      // Measured in tiles: 1 along a side, and the square root of 2 at the one diagonal step in
      // each run of kSquaresPerArm counts.
      const float step = glm::distance(PositionOfCount(colour, count - 1), PositionOfCount(colour, count)) / kTile;
      EXPECT_NEAR(step, count % kSquaresPerArm == 3 ? std::sqrt(2.f) : 1, 1e-4) << count;
    }
  }
}

TEST_F(TokensOnBoard, AnyNumberOfVictimsDieAndStandExactlyInTheirBases) {
  // Everyone else is on square 20.
  Begin(
      sim::Position(MatchMode::kLocal,
                    {{kRed, {19, kBase, kBase, kBase}}, {kGreen, {11, 11, 11, 11}}, {kYellow, {2, 2, kBase, kBase}}}));
  table.Roll(1);
  Wait(1);
  EXPECT_LT(glm::distance(Camera::Main()->View().position, ReturnposUsingCount(20)), 3) << "the close-up";
  Wait(3.7f);
  for (const Colour colour : {kGreen, kYellow}) {
    for (int i = 0; i < kTokensPerColour; ++i) {
      // The distance must be zero, not merely small, also for the two yellow tokens that never
      // left their base.
      EXPECT_EQ(Off(colour, i, BasePosition(colour, i)), 0);
      EXPECT_FLOAT_EQ(NodeOf(colour, i).scale().x, kTokenScale);
    }
  }
  EXPECT_GT(Camera::Main()->View().position.y, 30);
  // Four green and two yellow victims make the six kills.
  EXPECT_EQ(std::pair(Match().exp_in_game, Match().tokenskilled_in_game), std::pair(70, 6));
  Wait(1.2f);
  EXPECT_TRUE(phone.Sees("+10xp"));
}

TEST_F(TokensOnBoard, ShareASafeSquareInACircleUntilOneLeaves) {
  // Yellow's 0 is Red's 18, so a roll of 1 brings Red onto Yellow's square without a kill.
  Begin(Duel({17, kBase, kBase, kBase}, {0, kBase, kBase, kBase}));
  const Vec3 square = ReturnposUsingCount(18);
  table.Roll(1);
  Wait(0.6f);
  EXPECT_NEAR(glm::distance(NodeOf(kRed, 0).position(), NodeOf(kYellow, 0).position()), 0.4f, 1e-4);
  EXPECT_FLOAT_EQ(NodeOf(kYellow, 0).scale().x, 0.8f);
  table.Roll(1);
  Wait(0.6f);
  // Neither distance can be negative, so one bound on the sum holds both tokens to the centres of
  // their squares.
  EXPECT_LT(Off(kRed, 0, square) + Off(kYellow, 0, ReturnposUsingCount(19)), 1e-4);
  EXPECT_FLOAT_EQ(NodeOf(kRed, 0).scale().x, kTokenScale);
}

TEST_F(TokensOnBoard, EveryShieldLastsThreeRounds) {
  Begin(Duel({4, kBase, kBase, kBase}));
  for (int shield = 0; shield < 2; ++shield) {
    // The second pass shows that a new shield counts its rounds from the start once the first has
    // run out.
    Match().Token(kRed, 0).ImmuneMe();
    for (int round = 1; round <= 3; ++round) {
      SkipTo(kRed);
      EXPECT_EQ(PieceOf(kRed, 0).shielded, round < 3) << shield << ' ' << round;
    }
  }
}

TEST_F(TokensOnBoard, TheServerCanPlaceThemAndAnnounceTheirKills) {
  BeginScripted(MatchMode::kRandom);
  TokenScript &red = Match().Token(kRed, 0), &yellow = Match().Token(kYellow, 0);
  Match().Token(kRed, 1).ForcePositionChange(38);
  red.ForcePositionChange(18);
  yellow.ForcePositionChange(1);
  // Red steps from 18 to 19, which is Yellow's 1, and Yellow stays where it is.
  red.TakeTurn(1);
  Wait(6);
  EXPECT_EQ(CountOf(kYellow, 0), 1) << "nobody announced this kill";
  yellow.ForcePositionChange(2);
  // The announcement comes before the move that lands on the victim, here from 19 to 20.
  red.StartCameraAnimOnline(yellow);
  red.TakeTurn(1);
  Wait(6);
  EXPECT_EQ(CountOf(kYellow, 0), kBase);
  EXPECT_FALSE(NodeOf(kRed, 1).shown() || Match().turns.whoseTurn());
}

TEST_F(TokensOnBoard, ThePanelCountsThoseAtHomeUntilTheNextTurn) {
  Begin(sim::Position(MatchMode::kComputer, {{kGreen, {kHome, 1, kBase, kBase}}, {kRed, {kHome, kHome, kHome, 1}}}));
  phone.Tap("TokensHome");
  EXPECT_TRUE(phone.Sees("1/4") && phone.Sees("3/4") && !phone.Sees("0/4"));
  table.TapOnSeat("Skip");
  EXPECT_FALSE(phone.Sees("1/4"));
}

using Resuming = TokensOnBoard;

TEST_F(Resuming, BringsBackTheBoardTheTurnAndEverythingOnIt) {
  RejoinGameData position = sim::Position(
      MatchMode::kLocal,
      {{kRed, {9, 36, kHome, kBase}}, {kGreen, {0, 20, kBase, kBase}}, {kBlue, {3, kBase, kBase, kBase}}});
  position.WhoseTurn = TeamNumber(kGreen);
  // The index is four times the colour plus the token: 5 is Green's second and 12 is Blue's first.
  // Yellow's places are kept although it does not play.
  position.allTokens[5].immune = position.allTokens[12].isFrozen = position.BaseFreezed[kBlue] = true;
  position.allTokens[5].shieldrounds = 2;
  position.turnSkipCount = {0, 2, 0, 3};
  position.gameTime = 125;
  position.exp_in_game = 40;
  position.slotsUsable = false;
  Begin(Holding(PowerUpType::Shield, position, kGreen, 1));
  Wait(0.1f);

  EXPECT_TRUE(PieceOf(kGreen, 1).shielded && !PieceOf(kGreen, 0).shielded && PieceOf(kBlue, 0).frozen);
  EXPECT_EQ(Off(kRed, 1, ReturnposSafeCount(kRed, 1)), 0);
  EXPECT_NEAR(Off(kRed, 0, NodeOf(kGreen, 0).position()), 0.4f, 1e-4) << "they share square 9";
  EXPECT_FALSE(NodeOf(kRed, 2).shown());
  EXPECT_TRUE(phone.Sees("02:05"));
  EXPECT_EQ(std::pair(Match().exp_in_game, Skips(kBlue)), std::pair(40, 3));
  // The slot still holds its power-up, but slotsUsable was saved as false, so it cannot be tapped.
  EXPECT_TRUE(Holder(kGreen).GetSlotData(1) && !phone.CanTap("Seat1/Slot1"));
  EXPECT_EQ(TimesLogged("Powerup_Use"), 0);
  table.TapOnSeat("Skip");
  EXPECT_EQ(OnTurn(), kRed) << "Blue is next, but frozen";
}

TEST_F(Resuming, TheStoredRecordKeepsItsOldKeysFirstAndTheNewOnesOptional) {
  table.StartMatch(MatchMode::kLocal, 2, kGreen);
  Json stored = Json::parse(Prefs().GetString("RejoinGameData"));
  EXPECT_THAT(
      stored.dump(),
      testing::StartsWith(
          R"({"saved":true,"isOptedToRejoin":false,"UserTeam":[0,1,0,1],"whosePlay":[0,1,0,1],)"
          R"("myTeam":1,"WhoseTurn":2,"numPlayer":2,"gamemode":2,"allTokens":[{"Team":1,"TeamPos":0,"target":{"x")"));
  // Cuts away whatever follows gameTime, which relies on the object keeping its keys in stored
  // order.
  stored.erase(std::next(stored.find("gameTime")), stored.end());
  for (Json& token : stored["allTokens"]) token.erase("isFrozen");
  // Team numbers start at 1 here, so 4 is Blue.
  stored["WhoseTurn"] = 4;
  Prefs().SetString("RejoinGameData", stored.dump());
  simulator.Step();
  table.Resume();
  EXPECT_EQ(std::pair(OnTurn(), Match().exp_in_game), std::pair(kBlue, 10));
}

}  // namespace
}  // namespace kestrune
