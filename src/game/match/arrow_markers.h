// The arrows that bob over the tokens which a person on this device can move: one for each token index.
#pragma once

#include <array>

#include "engine/node.h"
#include "rules/board.h"

namespace kestrune {

class ControlManager;
class TokenScript;

class ArrowMarkers {
 public:
  using View = std::array<Ref<Node>, kTokensPerColour>;

  ArrowMarkers(ControlManager& match, const View& view) : match_(match), view_(view) {}

  void AlignArrowMarkers() const;
  void ShowArrowMarkers(const TokenScript& token) const;
  // Over exactly those tokens that can be tapped for a move now.
  void ShowOffers() const;
  void HideArrowMarkers() const;

 private:
  ControlManager& match_;
  const View& view_;
};

}  // namespace kestrune
