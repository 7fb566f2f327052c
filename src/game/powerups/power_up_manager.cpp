/*
 * Maps colours to seats and turns a power tile event into a grant. RotateHolders must run before
 * GetHolder is used, because it alone fills the map that GetHolder dereferences. Online,
 * SetPendingGrant has to come before the tile event, which consumes what it stored.
 */
#include "game/powerups/power_up_manager.h"

#include "game/match/control_manager.h"

namespace kestrune {

void PowerUpManager::Awake() {
  BecomeInstance();
  PowerUpRegistry::Initialize(view_.spriteRegistry);
  Listen(TokenScript::OnPowerUpTileEnter, &PowerUpManager::HandlePowerUpTileEnter);
}

void PowerUpManager::RotateHolders(Colour myTeam) {
  for (const Colour colour : kColours) {
    // Seats are chosen by distance from the local colour, so the seat panels stay in place
    // whichever colour is played here.
    holdersByColor_[colour] = view_.holdersBySlot[PlacesBetween(myTeam, colour)];
    holdersByColor_[colour]->SetPlayerIndex(colour);
  }
}

void PowerUpManager::SetPendingGrant(Colour colour, int slotIndex, const PowerUpData& data) {
  if (!PlayerPowerUpHolder::IsSlot(slotIndex)) return Log::Warning("There is no power-up slot {}", slotIndex);
  pendingGrant_ = {colour, slotIndex, &data};
  Log::Debug("[PowerUpManager] Pending grant set for color={} slot={} type={}", ColourIndex(colour), slotIndex,
             data.Name);
}

void PowerUpManager::HandlePowerUpTileEnter(Colour colour, int tileno) {
  PlayerPowerUpHolder& holder = GetHolder(colour);
  // In the tutorial a power-up would let the opponent leave the script.
  if (Match().in_tutorial() || holder.FirstEmptySlot() == PlayerPowerUpHolder::kEmpty) return;
  PlayTileEnterEffect(tileno);

  if (!Match().setup.online())
    return holder.AddPowerUp(*PowerUpRegistry::Get(PowerUpRegistry::GetTestPowerUp(kGrantedPowerUps)));
  // The server grants by its own count of the slots, in which a power-up still waiting for its target fills one.
  if (!pendingGrant_ || pendingGrant_->colour != colour) {
    return Log::Warning("[PowerUpManager] Tile entered but no pending grant for color={}", ColourIndex(colour));
  }
  // Emptied as it is read, so one announcement gives one power-up.
  const Grant grant = *std::exchange(pendingGrant_, std::nullopt);
  holder.AddPowerUpAtSlot(grant.slot, *grant.data);
}

void PowerUpManager::PlayTileEnterEffect(int tileno) const {
  const int square = tileno % kRingSquares;
  // The tile check keeps other squares from setting off their arm's effect; going off and on
  // restarts an effect that is already active.
  if (IsPowerTile(square)) view_.powerupGenerateEffect.at(square / kSquaresPerArm)->SetActive(false).SetActive(true);
}

}  // namespace kestrune
