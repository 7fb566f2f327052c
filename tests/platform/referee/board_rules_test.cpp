/*
 * Checks the board rules and the power-up rules directly on a MatchState, without a room or a
 * clock. The fixture seats Red and Green; each test puts pieces on chosen counts, calls a rule
 * function and reads both its result and the changed state. The rule functions change the state in
 * place, so later expectations in a test depend on the calls before them.
 */
#include "server/referee/board_rules.h"

#include <gmock/gmock.h>

#include "server/referee/power_ups.h"

namespace kestrune::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Derives the state from the count, so a piece in the home column is marked safe without the
// caller saying so. It cannot make a piece that is in base or has arrived; the tests take a plain
// Piece for one in base.
Piece On(Colour colour, int count, bool shielded = false, bool frozen = false) {
  return {.colour = colour,
          .state = count >= kFirstColumnCount ? TokenState::SafeState : TokenState::NormalState,
          .count = count,
          .shielded = shielded,
          .frozen = frozen};
}

class Board : public testing::Test {
 protected:
  Board() {
    SetUpPieces(state);
    // The order matters: Red becomes seats[0], which the power-up tests index directly.
    for (const Colour colour : {Colour::kRed, Colour::kGreen}) state.seats.push_back({.colour = colour});
  }

  MatchState state;
};

TEST_F(Board, MovesAsOnADevice) {
  const struct {
    Piece piece;
    int roll;
    bool movable;
    // The count after the move and the squares travelled are separate: leaving base ends on count
    // 0 after 1 square, and a thaw spends the 6 on 0 squares. Rows that cannot move leave the rest
    // zero, since the loop skips them.
    int count, squares;
    bool extra, tile;
  } cases[] = {
      {Piece{.colour = Colour::kRed}, 6, true, 0, 1, true, false},  // Out of base, and another roll.
      {Piece{.colour = Colour::kRed}, 5, false},
      {On(Colour::kRed, 33), 5, true, kHomeCount, 5, true, false},  // Arrives exactly.
      {On(Colour::kRed, 33), 6, false},
      {On(Colour::kRed, 3), 4, true, 7, 4, false, true},               // Crosses the tile on square 5.
      {On(Colour::kRed, 5), 1, true, 6, 1, false, true},               // Leaves it.
      {On(Colour::kRed, 0), 5, true, 5, 5, false, false},              // Stops on it: the tile fires when it is left.
      {On(Colour::kRed, 6, false, true), 6, true, 6, 0, true, false},  // A frozen token thaws, and rolls again.
      {On(Colour::kRed, 6, false, true), 3, false},
  };
  for (const auto& c : cases) {
    // Overwrites the same token for each row, so no row inherits the move before it.
    state.piece(Colour::kRed, 0) = c.piece;
    const std::vector<int> movable = MovableTokens(state, Colour::kRed, c.roll);
    // Looks for token 0 alone, because Red's other three tokens may be movable too. The assertion
    // stops the test before ApplyMove gets a move that the rules do not offer.
    ASSERT_EQ(std::ranges::count(movable, 0) == 1, c.movable) << c.piece.count << '+' << c.roll;
    if (!c.movable) continue;
    const MoveResult move = ApplyMove(state, Colour::kRed, 0, c.roll);
    const Piece& moved = state.piece(Colour::kRed, 0);
    EXPECT_EQ(moved.count, c.count) << c.piece.count << '+' << c.roll;
    EXPECT_EQ(move.squares, c.squares) << c.piece.count << '+' << c.roll;
    EXPECT_EQ(move.extra_roll, c.extra) << c.piece.count << '+' << c.roll;
    EXPECT_EQ(move.crossed_power_tile, c.tile) << c.piece.count << '+' << c.roll;
    EXPECT_FALSE(moved.frozen);
    EXPECT_EQ(move.arrived, moved.state == TokenState::FinalState);
  }
}

TEST_F(Board, CapturesOffTheSafeSquaresUnlessShielded) {
  // Green's count 4 is square 13, and its count 9 the safe square 18.
  state.piece(Colour::kGreen, 0) = On(Colour::kGreen, 4, false, true);
  // Shares square 13 with the token above, so one landing shows both outcomes: the bare token is
  // taken and the shielded one stays.
  state.piece(Colour::kGreen, 1) = On(Colour::kGreen, 4, true);
  state.piece(Colour::kGreen, 2) = On(Colour::kGreen, 9);
  // Red's counts equal the square numbers here: 10 + 3 lands on square 13, and 15 + 3 on the safe
  // square 18.
  state.piece(Colour::kRed, 0) = On(Colour::kRed, 10);
  state.piece(Colour::kRed, 1) = On(Colour::kRed, 15);

  const MoveResult capture = ApplyMove(state, Colour::kRed, 0, 3);
  EXPECT_THAT(capture.victims, ElementsAre(std::pair(Colour::kGreen, 0)));
  // The roll was a 3, so the extra roll comes from the capture and not from a six.
  EXPECT_TRUE(capture.extra_roll);
  EXPECT_TRUE(state.piece(Colour::kGreen, 0).in_base());
  EXPECT_FALSE(state.piece(Colour::kGreen, 0).frozen) << "a token goes back to base free of ice";
  EXPECT_EQ(state.piece(Colour::kGreen, 1).count, 4);

  EXPECT_THAT(ApplyMove(state, Colour::kRed, 1, 3).victims, IsEmpty());
  EXPECT_EQ(state.piece(Colour::kGreen, 2).count, 9);
}

TEST_F(Board, AThawingTokenTakesNobodyOnItsSquare) {
  // Red's count 13 is Green's count 4, square 13.
  state.piece(Colour::kRed, 0) = On(Colour::kRed, 13, true, true);
  state.piece(Colour::kGreen, 0) = On(Colour::kGreen, 4);
  // The 6 is spent on thawing, so Red stays on count 13 and never lands there anew.
  const MoveResult thaw = ApplyMove(state, Colour::kRed, 0, 6);
  EXPECT_TRUE(thaw.thawed);
  EXPECT_THAT(thaw.victims, IsEmpty());
  EXPECT_EQ(state.piece(Colour::kGreen, 0).count, 4);
}

TEST_F(Board, PowerUpsNeedTheirTurnTheirSlotAndATarget) {
  state.phase = Phase::kRoll;
  state.turn = Colour::kRed;
  // A reference into the state, so what ApplyPowerUp does to the seat shows up in red without
  // reading it again.
  Seat& red = state.seats[0];
  red.slots = {static_cast<int>(PowerUpType::Shield), static_cast<int>(PowerUpType::FreezeToken),
               static_cast<int>(PowerUpType::DoubleRoll)};
  state.piece(Colour::kRed, 1) = On(Colour::kRed, 12);
  // Past the ring, for the row in which a shield on token 2 is refused.
  state.piece(Colour::kRed, 2) = On(Colour::kRed, 36);
  state.piece(Colour::kGreen, 3) = On(Colour::kGreen, 2);
  const int shield = static_cast<int>(PowerUpType::Shield), freeze = static_cast<int>(PowerUpType::FreezeToken),
            home = static_cast<int>(PowerUpType::FreezeHome);

  const struct {
    // Slot, type, target team, target token. Teams count from 1, so Red is 1 and Green 2, while
    // slots and tokens count from 0; -1 means no target.
    PowerUpUse use;
    bool allowed;
  } cases[] = {
      {{0, shield, 1, 1}, true},  {{0, shield, 1, 2}, false},  // Only on the ring.
      {{0, shield, 1, 0}, false}, {{0, shield, 2, 3}, false},  // Not in base, and not an opponent's.
      {{1, shield, 1, 1}, false},                              // Not what the slot holds.
      {{1, freeze, 2, 3}, true},  {{1, freeze, 1, 1}, false}, {{1, freeze, 3, 0}, false},  // Nobody plays Yellow.
      {{2, 0, -1, -1}, true},     {{3, 0, -1, -1}, false},    {{0, home, 2, -1}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MayUse(state, red, c.use), c.allowed)
        << c.use.slot << ' ' << c.use.type << ' ' << c.use.target_team << ' ' << c.use.target_token;
  }

  ApplyPowerUp(state, red, {1, freeze, 2, 3});
  EXPECT_TRUE(state.piece(Colour::kGreen, 3).frozen);
  EXPECT_EQ(red.slots[1], kNoPowerUp);
  EXPECT_FALSE(MayUse(state, red, {0, shield, 1, 1})) << "one a turn";
  // Cleared by hand, so that the next refusal can come only from the turn having passed to Green.
  state.used_power_up = false;
  state.turn = Colour::kGreen;
  EXPECT_FALSE(MayUse(state, red, {0, shield, 1, 1})) << "only in its own turn";
}

TEST_F(Board, AShieldLastsThreeOwnTurnsAndAGrantFillsTheFirstFreeSlot) {
  Seat& red = state.seats[0];
  state.piece(Colour::kRed, 1) = On(Colour::kRed, 12, true);
  // Runs one time fewer than kShieldTurns, so the shield must still hold here and end on the very
  // next call.
  for (int turn = 1; turn < kShieldTurns; ++turn) AgeShields(state, red);
  EXPECT_TRUE(state.piece(Colour::kRed, 1).shielded);
  AgeShields(state, red);
  EXPECT_FALSE(state.piece(Colour::kRed, 1).shielded);
  // The counter is back at its full value once the shield ends, ready for the next one.
  EXPECT_EQ(red.shield_rounds, kShieldTurns);

  red.slots = {static_cast<int>(PowerUpType::Shield), kNoPowerUp, kNoPowerUp};
  const auto grant = GrantPowerUp(red, 3);
  ASSERT_TRUE(grant);
  EXPECT_EQ(grant->slot, 1);
  EXPECT_EQ(grant->type, kGrantedPowerUps[3]);
  // Takes slot 2, the last free one, so the following grant finds nowhere to go.
  GrantPowerUp(red, 0);
  EXPECT_FALSE(GrantPowerUp(red, 0)) << "no free slot";
}

}  // namespace
}  // namespace kestrune::server
