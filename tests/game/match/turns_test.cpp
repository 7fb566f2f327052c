/*
 * Follows a turn from its hand-out through roll, choice and run to the next hand-out, and checks
 * who gets it and after how many seconds. Local and computer matches settle this on the device,
 * from a prepared position and known dice. Online the device sends requests and waits to be told,
 * and in the tutorial the script hands out the turns and listens to hooks. Time is simulated, so
 * checks shortly before and after a moment pin it down.
 */
#include "game/tutorial/tutorial_manager.h"
#include "support/match_test.h"

namespace kestrune {
namespace {

using Turns = MatchTest;

TEST_F(Turns, ANewMatchSeatsTheLocalColourFirstAndIsCountedOnce) {
  table.StartMatch(MatchMode::kComputer, 3, kYellow);
  EXPECT_EQ(OnTurn(), kRed);
  EXPECT_THAT(phone.DescribeScreen(),
              testing::AllOf(testing::HasSubstr("Seat0/Name  \"Knight\""), testing::HasSubstr("Seat2/Name  \"Viking\""),
                             testing::Not(testing::HasSubstr("Magician"))));
  EXPECT_FALSE(Match().Token(kBlue, 0).node().shown());
  EXPECT_FALSE(phone.CanTap("Seat2/Dice"));
  WaitForTurnOf(kYellow);
  EXPECT_TRUE(phone.CanTap("Seat0/Dice"));
  EXPECT_EQ(phone.ports.host.vibrations, 1);

  // Resuming must not count the match or its opening experience a second time.
  table.Resume();
  EXPECT_EQ(Match().exp_in_game, 10);
  EXPECT_EQ(Prefs().GetInt("TotalMachesAI"), 1);
  EXPECT_EQ(TimesLogged("Lead report Quick Play|Game played|Quick Play|0|"), 1);
}

TEST_F(Turns, ALoneMoveMakesItselfSeveralWaitForATapAndNonePassesTheTurn) {
  Begin(Duel({1, kBase, kBase, kBase}, {1, 2, kBase, kBase}));
  table.Roll(3);
  Wait(0.85f);
  EXPECT_EQ(OnTurn(), kRed);
  Wait(0.1f);
  EXPECT_EQ(CountOf(kRed, 0), 4);
  EXPECT_EQ(phone.ports.audio.TimesPlayed("dice_roll"), 1);

  // Both yellow tokens on the board can go 2 squares, so nothing moves for five seconds until one
  // is tapped. A token in base cannot be chosen with a 2.
  table.Roll(2);
  Wait(5);
  EXPECT_FALSE(CanTapToken(kYellow, 2));
  TapToken(kYellow, 1);
  WaitForTurnOf(kRed);
  EXPECT_EQ(std::pair(CountOf(kYellow, 0), CountOf(kYellow, 1)), std::pair(1, 4));

  // From 36 a 3 would overshoot home at 38, so Red has no move and the turn passes about a second
  // after the roll.
  Begin(Duel({36, kBase, kBase, kBase}));
  table.Roll(3);
  Wait(0.9f);
  EXPECT_EQ(OnTurn(), kRed);
  Wait(0.2f);
  EXPECT_EQ(OnTurn(), kYellow);
}

TEST_F(Turns, ASixAKillAndAnArrivalEachGiveAnotherRoll) {
  // Red leaves its base, rolls a six from 10, kills on 21 (Yellow's 3) and arrives home from 36,
  // keeping the turn each time. From 16 it only joins Yellow on the safe square 18, so the turn
  // passes.
  const struct {
    int from, roll;
    Seconds until_next_turn;
    Colour next;
  } cases[] = {
      {kBase, 6, 0, kRed}, {10, 6, 1.8f, kRed}, {19, 2, 4.6f, kRed}, {36, 2, 0.6f, kRed}, {16, 2, 0.6f, kYellow}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    // Red's other tokens are home, which leaves a single move that plays itself. For the run from
    // 36 one stays in base, or the arrival would bring all four home.
    Begin(Duel({c.from, kHome, kHome, c.from == 36 ? kBase : kHome}, {3, 0, kBase, kBase}));
    table.Roll(c.roll);
    const double rolled = simulator.elapsed();
    WaitForTurnOf(c.next);
    EXPECT_NEAR(simulator.elapsed() - rolled, c.until_next_turn, 0.05);
  }
}

TEST_F(Turns, TheTimerStandsStillFromTheChoiceUntilTheNextHandOut) {
  Begin(Duel({19, 1, kBase, kBase}, {3, kBase, kBase, kBase}));
  table.Roll(2);
  Wait(14.5f);
  // The tap comes after 14.5 seconds and the kill on 21 stretches the wait to 19.2, longer than a
  // turn lasts, yet no skip is counted.
  TapToken(kRed, 0);
  Wait(4.7f);
  EXPECT_EQ(Skips(kRed), 0);

  // A token that leaves its base by itself must not stop the timer of the turn that follows.
  Begin(Duel({kBase, kHome, kHome, kHome}));
  table.Roll(6);
  Wait(15.1f);
  EXPECT_EQ(Skips(kRed), 1);
  EXPECT_EQ(OnTurn(), kYellow);
}

// The ring round the die empties from the hand-out; in its last seconds it beats to white, so that nobody loses a life
// without seeing it coming.
TEST_F(Turns, TheTurnIndicatorRingsTheDieAndBeatsInItsLastSeconds) {
  Begin(Duel({19, 1, kBase, kBase}, {3, kBase, kBase, kBase}));
  const SeatPanel& seat = Match().seats.Of(kRed);
  const Image& indicator = *seat.turnIndicator;
  const Rect ring = indicator.node().WorldRect(), die = seat.diceButton->node().WorldRect();
  EXPECT_TRUE(indicator.node().shown());
  // The overlap equals the die's own rectangle just when the ring encloses it.
  EXPECT_EQ(ring.Intersection(die), die);
  EXPECT_GT(ring.size().x, die.size().x * 1.1f) << "the die hides it";
  const Rgba colour = indicator.colour();

  const auto wait_for = [&](Seconds left) {
    simulator.WaitUntil("the time", [&] { return Match().timer.remaining() <= left; });
  };
  wait_for(5.5f);
  EXPECT_EQ(indicator.colour(), colour);
  EXPECT_NEAR(indicator.fill(), 5.5f / Match().timer.waitTime, 0.01f);
  EXPECT_TRUE(seat.turnEdge->node().shown());
  EXPECT_EQ(seat.turnEdge->fill(), indicator.fill()) << "its edge empties with it";
  EXPECT_EQ(seat.turnEdge->colour(), kWhite) << "the seat's colour leaves its edge light on a tray of that colour";
  wait_for(4.75f);  // Half a beat in, at white.
  EXPECT_GT(std::min({indicator.colour().g, indicator.colour().b, indicator.colour().a}), 0.95f);
  wait_for(4.5f);
  EXPECT_NEAR(indicator.colour().g, colour.g, 0.05f) << "back to its colour at the end of the beat";
}

TEST_F(Turns, FrozenHomesAreSkippedInOnePassFromRedToBlue) {
  RejoinGameData position =
      sim::Position(MatchMode::kLocal, {{kYellow, kInBase}, {kRed, kInBase}, {kGreen, kInBase}, {kBlue, kInBase}});
  position.BaseFreezed = {{true, true, false, true}};
  Begin(position);
  std::vector<Colour> turns;
  for (int i = 0; i < 4; ++i) {
    table.TapOnSeat("Skip");
    turns.push_back(OnTurn());
  }
  // Yellow starts. Blue is skipped and the pass ends there, so Red gets the turn though frozen.
  // Then Green is skipped for Yellow, Blue plays because its skip is spent, and after Blue it is
  // Red's own skip that gives Green the turn.
  EXPECT_THAT(turns, testing::ElementsAre(kRed, kYellow, kBlue, kGreen));
}

TEST_F(Turns, TheComputerTakesItsBestMoveAndSpendsASixOnThawingOneToken) {
  RejoinGameData position = Duel({22, kBase, kBase, kBase}, {10, 1, 20, 21}, MatchMode::kComputer);
  position.WhoseTurn = TeamNumber(kYellow);
  position.allTokens[10].isFrozen = position.allTokens[11].isFrozen = true;
  // The 6 thaws token 2 and earns another roll. The 3 takes token 1 from 1 to 4, which is Red's
  // 22, a kill preferred to moving token 0.
  table.LoadDice({6, 3});
  Begin(position);
  simulator.WaitUntil("the kill", [] { return CountOf(kRed, 0) == kBase; });
  EXPECT_EQ(std::pair(CountOf(kYellow, 0), CountOf(kYellow, 1)), std::pair(10, 4));
  EXPECT_EQ(std::pair(PieceOf(kYellow, 2).frozen, PieceOf(kYellow, 3).frozen), std::pair(false, true));
  EXPECT_EQ(Match().tokenskilled_in_game, 0);
}

TEST_F(Turns, OnlineTheDeviceOnlyAsks) {
  BeginScripted(MatchMode::kPrivate);
  EXPECT_FALSE(Match().turns.whoseTurn());
  EXPECT_EQ(TimesLogged(R"({"tip":6,"senderid")") + TimesLogged(R"({"tip":12,"level":1,"senderid")"), 2);
  EXPECT_THAT(Prefs().GetString("Inventory"), testing::HasSubstr(R"({"quantity":0}],"emojis")"));

  Match().turns.GiveTurn(kRed);
  phone.Tap("Seat0/Dice");
  // The tap on the die only sends a request, so the number has to be handed in, and then the leave
  // to choose.
  Match().dice.TakeNumber(kSix);
  Match().chooser.OptionToDo(kRed);
  TapToken(kRed, 2);
  Wait(20);
  EXPECT_EQ(TimesLogged(R"({"tip":2,)") + TimesLogged(R"({"tip":3,"token":2,"senderid")"), 2);
  EXPECT_EQ(std::pair(OnTurn(), CountOf(kRed, 2)), std::pair(kRed, kBase));
  EXPECT_FALSE(Prefs().HasKey("RejoinGameData"));
}

TEST_F(Turns, InTheTutorialTheScriptDecidesAndIsToldOfEachMoment) {
  BeginTutorialBoard();
  TutorialManager& director = *TutorialManager::Instance();
  EXPECT_EQ(OnTurn(), kRed);  // The director's first hand-out.
  TutorialHooks& hooks = Match().tutorial;
  std::string heard;
  director.Listen(hooks.OnMyTurn, [&] { heard += "turn "; });
  director.Listen(hooks.OnDiceRollCompleteAction, [&] { heard += fmt::format("rolled{} ", Match().dice.DiceNumber); });
  director.Listen(hooks.OnMyTokenSelectionWithIndexAction, [&](int index) { heard += fmt::format("chose{} ", index); });
  director.Listen(hooks.OnMyTokenRunComplete, [&] { heard += "stopped"; });

  // Twenty seconds of Yellow's turn must add nothing to what is heard: the one "turn" comes from
  // Red's hand-out below.
  Match().turns.GiveTurn(kYellow);
  Wait(20);
  Match().turns.GiveTurn(kRed);
  phone.Tap("Seat0/Dice");
  Wait(0.4f);
  hooks.ChooseParticularToken(2);
  hooks.AllowPlayerToTouchTT(true);
  EXPECT_FALSE(CanTapToken(kRed, 0));
  TapToken(kRed, 2);
  Wait(20);
  EXPECT_EQ(heard, "turn rolled6 chose2 stopped");
  EXPECT_FALSE(Prefs().HasKey("RejoinGameData"));
  EXPECT_EQ(Prefs().GetInt("TotalMachesAI"), 0);
}

}  // namespace
}  // namespace kestrune
