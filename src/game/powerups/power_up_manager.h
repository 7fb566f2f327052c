// Knows which seat holds which colour's power-ups, and grants one when a token leaves a power tile: at random offline,
// and online the one that the game server announced.
#pragma once

#include <optional>

#include "game/powerups/player_power_up_holder.h"

namespace kestrune {

class PowerUpManager final : public Single<PowerUpManager> {
 public:
  struct View {
    PowerUpSpriteRegistry spriteRegistry;
    std::array<Ref<PlayerPowerUpHolder>, kColourCount> holdersBySlot;  // In the order of the seat panels.
    std::array<Ref<Node>, kColourCount> powerupGenerateEffect;         // In the order of the power tiles.
    Template<> freezeEffectPrefab;
  };

  explicit PowerUpManager(View view) : view_(std::move(view)) {}

  void RotateHolders(Colour myTeam);
  PlayerPowerUpHolder& GetHolder(Colour colour) const { return *holdersByColor_[colour]; }
  void SetSlotsInteractable(Colour colour, bool interactable) const {
    GetHolder(colour).SetSlotsInteractable(interactable);
  }

  // It replaces any earlier one, and waits for that colour's next power tile, however many turns that takes.
  void SetPendingGrant(Colour colour, int slotIndex, const PowerUpData& data);

  const Template<>& FreezeEffectPrefab() const { return view_.freezeEffectPrefab; }

 private:
  struct Grant {
    Colour colour;
    int slot;
    const PowerUpData* data;
  };

  void Awake() override;
  void HandlePowerUpTileEnter(Colour colour, int tileno);
  void PlayTileEnterEffect(int tileno) const;

  View view_;
  PerColour<Ref<PlayerPowerUpHolder>> holdersByColor_;
  std::optional<Grant> pendingGrant_;
};

}  // namespace kestrune
