// The front for what the power-ups do on the board and over it: the pending double turns, the freeze panel, the big
// effects, the older powers with their missile, and the tints of the board camera's overlay. It is also the match's
// way to all of the power-ups.
#pragma once

#include "engine/world/virtual_camera.h"
#include "game/match/match_power_ups.h"
#include "game/online/online_power_ups.h"
#include "game/powerups/board_effects.h"
#include "game/powerups/freeze_panel.h"
#include "game/powerups/homing_missile.h"
#include "game/powerups/older_powers.h"

namespace kestrune {

class PowerUpScript final : public Single<PowerUpScript>, public MatchPowerUps, public OnlinePowerUps {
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
  void Awake() override {
    BecomeInstance();
    MatchPowerUps::PlugIn(*this);
    OnlinePowerUps::PlugIn(*this);
  }

  View view_;

 public:
  PerColour<bool> DoubleTurn;  // Plays again when its turn ends.
  FreezePanel freezePanel{*this, view_.freezePanel};
  BoardEffects effects{*this, view_.effects};
  OlderPowers older{*this, view_.PowerButtons};

  // For the match.
  void SetSlotsInteractable(Colour colour, bool interactable) override;
  void RotateHolders(Colour myTeam) override;
  int LastActivatedSlot(Colour colour) const override;
  std::optional<Card> CardIn(Colour colour, int slot) const override;
  void UseCard(Colour colour, int slot) override;
  const Template<>& FreezeEffectPrefab() const override;
  bool HasDoubleTurn(Colour colour) const override { return DoubleTurn[colour]; }
  void EndDoubleTurn(Colour colour) override { DoubleTurn[colour] = false; }
  bool MissileFlying() const override { return missileScript().go; }
  bool MissileAiming() const override { return older.missilelaunching; }
  void EndMissileAim() override { older.missilelaunching = false; }
  bool WatchForMissileTap() override { return older.WatchForMissileTap(); }
  void RaisePendingReveal(Colour player) override;
  void ShieldIsOn() override { OnPowerupBtnActivatedTTAction(OlderPowers::Shield); }
  void SaveInto(RejoinGameData& saved, Colour on_turn) const override;
  void RestoreFrom(const RejoinGameData& saved) override;

  // For the game server's messages.
  void ApplyRemoteGrant(int team, int slot, int type) override;
  void ApplyRemoteUse(const RemoteUse& use) override;
  void SyncRemoteSlots(int team, const RemoteSlots& slots) override;
};

}  // namespace kestrune
