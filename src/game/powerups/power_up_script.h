// The front for what the power-ups do on the board and over it: the pending double turns, the freeze panel, the big
// effects, the older powers with their missile, and the tints of the board camera's overlay.
#pragma once

#include "engine/world/virtual_camera.h"
#include "game/powerups/board_effects.h"
#include "game/powerups/freeze_panel.h"
#include "game/powerups/homing_missile.h"
#include "game/powerups/older_powers.h"

namespace kestrune {

class PowerUpScript final : public Single<PowerUpScript> {
 public:
  struct View {
    FreezePanel::View freezePanel;
    BoardEffects::View effects;
    OlderPowers::Buttons PowerButtons;  // Those that the scene has.
    Ref<HomingMissile> missileScript;
    Ref<VirtualCamera> cam;
  };

  // An older power has become ready for the local colour.
  static inline StaticEvent<int /*no*/> OnPWRPActivate;
  static inline StaticEvent<Colour, int /*pwrp_no*/> OnPWRPClick;  // Nothing raises it.
  // For the tutorial, with the number of one of Red's older powers.
  Event<int> OnPowerupBtnClickedTTAction;
  Event<int> OnPowerupBtnActivatedTTAction;

  explicit PowerUpScript(View view) : view_(std::move(view)) {}

  HomingMissile& missileScript() const { return *view_.missileScript; }

  // A tint over the world, under the interface.
  Routine Fade(Rgba colour, float from, float to, Seconds duration, Easing easing) {
    co_await Over(duration, [&](float t) { view_.cam->overlay = WithAlpha(colour, Lerp(from, to, easing(t))); });
  }

 private:
  void Awake() override { BecomeInstance(); }

  View view_;

 public:
  PerColour<bool> DoubleTurn;  // Plays again when its turn ends.
  FreezePanel freezePanel{*this, view_.freezePanel};
  BoardEffects effects{*this, view_.effects};
  OlderPowers older{*this, view_.PowerButtons};
};

}  // namespace kestrune
