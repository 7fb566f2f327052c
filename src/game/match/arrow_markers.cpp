/*
 * Places, turns and hides the token arrows. ShowOffers clears them all, then has ShowArrowMarkers
 * put one over each tappable token.
 */
#include "game/match/arrow_markers.h"

#include "game/match/control_manager.h"

namespace kestrune {

void ArrowMarkers::AlignArrowMarkers() const {
  const bool sideways = match_.setup.myTeam == Colour::kGreen || match_.setup.myTeam == Colour::kBlue;
  for (const Ref<Node>& marker : view_) marker->SetRotation(Euler(0, sideways ? 90 : 0, -90));
}

void ArrowMarkers::ShowArrowMarkers(const TokenScript& token) const {
  // In pass-and-play every colour's turn shows arrows; otherwise only that of this device's own
  // team.
  if (!match_.setup.pass_and_play() && match_.turns.whoseTurn() != match_.setup.myTeam) return;
  view_.at(token.TeamPos())->SetActive(false).SetWorldPosition(token.node().WorldPosition()).SetActive(true);
}

void ArrowMarkers::ShowOffers() const {
  // Arrows left from an earlier offer would otherwise stay up.
  HideArrowMarkers();
  for (const Ref<TokenScript>& token : match_.AllTokens()) {
    if (token->tappable_for_move()) ShowArrowMarkers(*token);
  }
}

void ArrowMarkers::HideArrowMarkers() const {
  for (const Ref<Node>& marker : view_) marker->SetActive(false);
}

}  // namespace kestrune
