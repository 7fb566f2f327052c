/*
 * Scores a move by testing the token's square before and after the roll and taking the highest
 * priority found. Tests that concern other tokens go through AnyOpponent with a condition of their
 * own. returnIfSomeoneCanKillMe stands apart: it measures true distance round the ring and has no
 * part in the score.
 */
#include "rules/move_evaluation.h"

#include <algorithm>

namespace kestrune {
namespace {

// Only the order counts, as the results meet in a max; that is why two names can share the value
// 1.
enum Priority {
  kNothing = 0,
  kStandsSafe = 1,
  kLandsInDanger = 1,
  kStandsExposed = 2,
  kStandsNearHome = 3,
  kGivesChase = 4,
  kFleesDanger = 5,
  kLeavesBase = 6,
  kLandsSafe = 7,
  kComesNearHome = 8,
  kArrives = 9,
  kKills = 10,
};

constexpr int kNearHome = 37;
constexpr int kChaseReach = 10;
constexpr int kAlmostALap = 29;

}  // namespace

// Tokens in the home columns and those that have arrived are let through, so a test that wants the
// ring alone must ask for it, as checkCutting does.
bool MoveEvaluation::AnyOpponent(auto test) const {
  return std::ranges::any_of(
      pieces_, [&](const Piece& other) { return other.colour != piece_.colour && !other.in_base() && test(other); });
}

int MoveEvaluation::ReturnMyPriority() const {
  const int leaving = piece_.in_base() ? kLeavesBase : kNothing;
  const int arriving = returnLastCount() == kHomeCount ? kArrives : kNothing;
  return std::max({leaving, arriving, currState_NS_P(), nextState_NS_P(), currFsafe(), nextFsafe(), canCutSomeone(),
                   checkCutting(), returnCurrDanger(), returnNextDanger()});
}

int MoveEvaluation::currState_NS_P() const { return IsSafeSquare(returnactualCount()) ? kStandsSafe : kNothing; }

int MoveEvaluation::nextState_NS_P() const { return IsSafeSquare(returnactualNextCount()) ? kLandsSafe : kNothing; }

int MoveEvaluation::currFsafe() const { return piece_.count >= kNearHome ? kStandsNearHome : kNothing; }

// Rewards only the move that crosses the line: count 35 with a 2 reaches 37 and scores, while a
// token already on 37 does not.
int MoveEvaluation::nextFsafe() const {
  return piece_.count < kNearHome && returnLastCount() >= kNearHome ? kComesNearHome : kNothing;
}

int MoveEvaluation::canCutSomeone() const {
  if (returnLastCount() >= kNearHome || IsSafeSquare(returnactualNextCount())) return kNothing;
  const auto ahead = [&](const Piece& other) {
    const int gap = other.square() - returnactualNextCount();
    return gap >= 1 && (gap <= kChaseReach || gap >= kAlmostALap);
  };
  return AnyOpponent(ahead) ? kGivesChase : kNothing;
}

int MoveEvaluation::checkCutting() const {
  const auto there = [&](const Piece& other) { return other.on_ring() && other.square() == returnactualNextCount(); };
  return AnyOpponent(there) ? kKills : kNothing;
}

int MoveEvaluation::returnCurrDanger() const {
  if (IsSafeSquare(returnactualCount())) return kNothing;
  const auto behind = [&](const Piece& other) {
    const int gap = returnactualCount() - other.square();
    return gap >= 1 && (gap <= kSix || gap >= kAlmostALap);
  };
  return AnyOpponent(behind) ? kFleesDanger : kStandsExposed;
}

int MoveEvaluation::returnNextDanger() const {
  const int next = returnactualNextCount();
  const auto behind = [&](const Piece& other) {
    const int square = other.square();
    // The short reach is measured from the square being left, not from the one landed on. Moving
    // from 12 to 16, an opponent on 2 counts (12 - 2 = 10), and one on 1 does not.
    return square < next && (next - square >= kAlmostALap || returnactualCount() - square <= kChaseReach);
  };
  return !IsSafeSquare(next) && AnyOpponent(behind) ? kLandsInDanger : kNothing;
}

bool MoveEvaluation::returnIfSomeoneCanKillMe() const {
  return AnyOpponent([&](const Piece& other) {
    // Adding the ring's length carries the gap past square 0: for a token on 2 and an opponent on
    // 34 it is 4. Blue stands there at count 7 and can reach it; red is at count 34, and 38 lies
    // beyond the ring.
    const int gap = (returnactualCount() - other.square() + kRingSquares) % kRingSquares;
    return gap >= 1 && gap <= kSix && other.count + gap <= kLastRingCount;
  });
}

}  // namespace kestrune
