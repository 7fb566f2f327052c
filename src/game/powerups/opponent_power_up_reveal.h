// Shows which power-up another player used: a card flies from their slot to the middle of the screen, pops into their
// badge, and fades. In pass-and-play every use is shown. The turn waits for it.
#pragma once

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "game/powerups/power_up_registry.h"
#include "rules/colour.h"

namespace kestrune {

class OpponentPowerUpReveal final : public Behaviour {
 public:
  struct Card {
    Ref<CanvasGroup> root;
    Ref<Image> background, icon;
  };
  // Cards are made in the middle of this behaviour's node.
  struct View {
    Template<Card> revealCardPrefab;
    Ref<Node> smokePuffParticle;
    PerColour<Sprite> teamIcons;
  };

  explicit OpponentPowerUpReveal(View view) : view_(std::move(view)) {}

 private:
  void Awake() override;
  void OnPowerUpReveal(Colour player, const PowerUpData& data);
  Routine Reveal(Colour player, Sprite icon, Vec3 from);
  void Puff() const;

  View view_;
};

}  // namespace kestrune
