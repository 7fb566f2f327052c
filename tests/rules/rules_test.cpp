/*
 * Pins the board rules with small hand-placed pieces: which option a roll gives, whom a move
 * kills, when power tiles fire, what the die hands out and how the computer scores a move. The two
 * helpers below place a piece either by the steps it has walked or by the ring square it stands
 * on, and the tests mix both, because a count in the home column has no ring square. Tests share
 * no state; each builds its own table and compares plain values.
 */
#include <gmock/gmock.h>

#include "rules/biased_die.h"
#include "rules/move_evaluation.h"
#include "rules/moves.h"

namespace kestrune {
namespace {

using enum Colour;
using testing::ElementsAre;

// The state follows from the count, so a piece past the last ring count is Safe without the test
// saying so.
Piece At(Colour colour, int count) {
  return {colour, count <= kLastRingCount ? TokenState::NormalState : TokenState::SafeState, count};
}
// Turns a square into steps from the colour's first step. Adding kRingSquares before the remainder
// matters for a square that lies before that step: in C++ the remainder of a negative number is
// negative, and so would be the count.
Piece On(Colour colour, int square) {
  return At(colour, (square - TokenFirstStep(colour) + kRingSquares) % kRingSquares);
}

TEST(Moves, NeedASixToStartOrThawAndAnExactRollToArrive) {
  // Home is count 38 and has to be hit exactly: 33 + 5 and 37 + 1 walk, while 34 + 5 = 39 gives no
  // option. A frozen piece thaws on a 6 and ignores a 1.
  const Piece frozen{kRed, TokenState::NormalState, 36, false, true};
  const struct {
    Piece piece;
    int roll;
    Option option;
  } cases[] = {{{}, 5, Option::kNone},           {{}, 6, Option::kLeaveBase},
               {At(kRed, 33), 5, Option::kWalk}, {At(kRed, 34), 5, Option::kNone},
               {At(kRed, 37), 1, Option::kWalk}, {frozen, 1, Option::kNone},
               {frozen, 6, Option::kThaw},       {{kRed, TokenState::FinalState, 38}, 6, Option::kNone}};
  for (const auto& c : cases) EXPECT_EQ(OptionOf(c.piece, c.roll), c.option) << c.piece.count << '+' << c.roll;
}

TEST(Moves, KillEveryExposedOpponentOnAnUnsafeRingSquare) {
  // The results are indexes into pieces. Square 1 holds four tokens, yet red kills only 1 and 3:
  // index 0 is its own colour and index 2 is shielded. On square 18 green survives at index 4
  // although it has no shield.
  Piece shielded = On(kYellow, 1);
  shielded.shielded = true;
  // The last two would be on square 1 and 0 if their counts were ring squares.
  const Piece pieces[] = {On(kRed, 1), On(kGreen, 1), shielded, On(kBlue, 1), On(kGreen, 18), At(kRed, 37), {kRed}};
  EXPECT_THAT(Victims(pieces, On(kRed, 1)), ElementsAre(1, 3));
  EXPECT_THAT(Victims(pieces, On(kGreen, 1)), ElementsAre(0, 3));
  EXPECT_THAT(Victims(pieces, On(kRed, 18)), ElementsAre());
  EXPECT_THAT(Victims(pieces, At(kRed, 37)), ElementsAre());
}

TEST(PowerTiles, FireOnLeavingWithTheUnreducedNumber) {
  std::vector<int> tiles;
  for (int count = 1; count <= kHomeCount; ++count) {
    // Flattens each hit into count, tile. For blue the tile is the count plus 26, so 33 gives 59
    // and is not wrapped round the ring.
    if (const auto tile = PowerTileLeft(kBlue, count)) tiles.insert(tiles.end(), {count, *tile});
  }
  EXPECT_THAT(tiles, ElementsAre(6, 32, 15, 41, 24, 50, 33, 59));
}

TEST(Dice, HelpAColourOutOfItsBaseAndRefuseAThirdSix) {
  const auto rolls = [](const std::vector<bool>& on_board, const BiasedDie::Draw& draw) {
    BiasedDie die;
    std::vector<int> numbers;
    for (const bool has_token : on_board) numbers.push_back(die.Roll(has_token, draw));
    return numbers;
  };
  const auto lowest = [](int low, int) { return low; };
  const auto highest = [](int, int high) { return high - 1; };
  // Without a token the third roll is a 6, the next three are not, and a roll with a token starts
  // the count again, so the tenth is a 6.
  EXPECT_THAT(rolls({0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, lowest), ElementsAre(4, 4, 6, 4, 4, 4, 1, 4, 4, 6));
  // The third 6 in a row becomes a 5. The last roll also follows two sixes but stays a 6, since
  // the colour has no token out.
  EXPECT_THAT(rolls({0, 1, 1, 1, 1, 0}, highest), ElementsAre(6, 6, 5, 6, 6, 6));
}

TEST(TheComputer, ScoresAMoveByItsBestReason) {
  const struct {
    Piece piece;
    int roll;
    Piece opponent;
    int score;
    const char* why;
  } cases[] = {
      {At(kRed, 3), 4, On(kGreen, 7), 10, "kills"},
      {At(kRed, 32), 6, On(kGreen, 2), 10, "mistakes its column for the ring"},
      {At(kRed, 32), 6, {kGreen}, 9, "arrives"},
      {At(kRed, 33), 4, {kGreen}, 8, "comes near home"},
      {At(kRed, 5), 4, {kGreen}, 7, "lands safe"},
      {{kRed}, 6, {kGreen}, 6, "leaves its base"},
      {At(kRed, 5), 1, On(kGreen, 3), 5, "flees"},
      {At(kRed, 33), 1, On(kGreen, 1), 5, "flees from one that is ahead"},
      {At(kRed, 3), 1, On(kGreen, 14), 4, "gives chase"},
      {At(kRed, 3), 1, On(kGreen, 15), 2, "is too far behind to chase"},
      {At(kRed, 9), 1, {kGreen}, 1, "stands safe"},
  };
  // Only the highest applicable score counts. For the chase, red goes from 3 to 4: green on 14 is
  // 10 ahead and gives 4 points, on 15 it is 11 ahead and gives 2.
  for (const auto& c : cases)
    EXPECT_EQ(MoveEvaluation({&c.opponent, 1}, c.piece, c.roll).ReturnMyPriority(), c.score) << c.why;
}

TEST(TheComputer, FearsOnlyThoseWhoCanStillReachIt) {
  const auto threatens = [](Piece opponent, int square) {
    // A roll of 0 judges the piece where it stands. Yellow on 33 needs 5 steps round the ring to
    // reach 2, from 31 it would need 7, more than one roll gives.
    return MoveEvaluation({&opponent, 1}, On(kRed, square), 0).returnIfSomeoneCanKillMe();
  };
  EXPECT_TRUE(threatens(On(kYellow, 33), 2));
  EXPECT_FALSE(threatens(On(kYellow, 31), 2));
  EXPECT_FALSE(threatens(On(kYellow, 2), 2));
  EXPECT_FALSE(threatens(At(kGreen, 31), 8));
}

}  // namespace
}  // namespace kestrune
