/*
 * Tells the tokens that share a ring square how to stand: in a circle when there are several,
 * alone at full size when one is left. Squares are read from the piece, not from where the node is
 * seen, so NotifyDeparture must be called before the piece's count changes and CheckGrouping after
 * it.
 */
#include "game/match/square_sharing.h"

#include "game/match/control_manager.h"

namespace kestrune {
namespace {

constexpr Seconds kLeavingTime = 0.15f, kGrowingTime = 0.2f;

// Those that are arranged together with `token`, itself among them.
std::vector<TokenScript*> GroupOf(const TokenScript& token) {
  std::vector<TokenScript*> group;
  const int square = token.piece().square();
  for (const Ref<TokenScript>& other : Match().AllTokens()) {
    const bool there = other->node().shown() && other->piece().on_ring() && other->piece().square() == square;
    if (there && (IsSafeSquare(square) || other->Team() == token.Team())) group.push_back(other.get());
  }
  return group;
}

void Arrange(const std::vector<TokenScript*>& group) {
  const auto count = static_cast<int>(group.size());
  // Of two tokens, when one leaves, the other comes through here and grows back in the middle. An
  // empty group falls through both branches.
  if (count == 1) return group[0]->body().StandAlone(kGrowingTime);
  for (int place = 0; place < count; ++place) {
    group[place]->body().StandInGroup(place, count);
    group[place]->body().Shrink();
  }
}

}  // namespace

void NotifyDeparture(TokenScript& token) {
  token.body().StandAlone(kLeavingTime);
  if (!token.piece().on_ring()) return;
  std::vector<TokenScript*> remaining = GroupOf(token);
  // The piece has not moved yet, so GroupOf still finds the leaver, which would otherwise keep a
  // place in the circle.
  std::erase(remaining, &token);
  Arrange(remaining);
}

void CheckGrouping(TokenScript& token) {
  if (token.piece().on_ring()) Arrange(GroupOf(token));
}

}  // namespace kestrune
