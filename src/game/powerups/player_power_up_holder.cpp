/*
 * Tracks what a colour holds in two parallel arrays: one for power-ups that have landed, one for
 * those whose card is still flying. A grant enters the second array, and the card's landing
 * callback moves it to the first. Use, server clearing and server sync work on landed power-ups,
 * while the search for a free slot looks at both. FillSlot and EmptySlot change the array and the
 * slot's widget together, so changes should go through them.
 */
#include "game/powerups/player_power_up_holder.h"

#include "game/match/control_manager.h"
#include "game/powerups/ludo_game_events.h"
#include "game/powerups/power_up_card.h"

namespace kestrune {

std::array<int, PlayerPowerUpHolder::MaxSlots> PlayerPowerUpHolder::SlotTypes() const {
  std::array<int, MaxSlots> types{};
  for (int i = 0; i < MaxSlots; ++i) {
    // A flying card wins over what the slot still holds, since it will replace it on landing. With
    // A landed in slot 0 and B flying to slot 1, the result is A, B, kEmpty.
    const PowerUpData* data = incoming_[i] ? incoming_[i] : slots_[i];
    types[i] = data ? static_cast<int>(data->Type) : kEmpty;
  }
  return types;
}

int PlayerPowerUpHolder::FirstEmptySlot() const {
  const auto types = SlotTypes();
  const auto empty = std::ranges::find(types, kEmpty);
  return empty == types.end() ? kEmpty : static_cast<int>(empty - types.begin());
}

bool PlayerPowerUpHolder::IsGrantAnimationInProgress() const {
  // With one card in flight two entries are null, and 2 < 3 gives true; with none in flight it is
  // 3 < 3, false.
  return std::ranges::count(incoming_, nullptr) < MaxSlots;
}

void PlayerPowerUpHolder::AddPowerUp(const PowerUpData& data) {
  const int free_slot = FirstEmptySlot();
  if (free_slot == kEmpty) return Log::Warning("[Player {}] All slots full.", ColourIndex(playerIndex_));
  AddPowerUpAtSlot(free_slot, data);
}

void PlayerPowerUpHolder::AddPowerUpAtSlot(int slotIndex, const PowerUpData& data) {
  if (!IsSlot(slotIndex)) return;
  incoming_[slotIndex] = &data;
  // The callback keeps a reference to `data`, which must therefore outlive the flight, and carries
  // the timer hold along until the card has landed.
  const auto land = [self = Ref(*this), slotIndex, &data, hold = Match().timer.HoldForAnimation()] {
    self->incoming_[slotIndex] = nullptr;
    self->FillSlot(slotIndex, data);
  };
  PowerUpCardSpawner::Instance()->SpawnCard(data, slot(slotIndex).node(), land);
}

void PlayerPowerUpHolder::ClearSlotFromServer(int slotIndex) {
  // GetSlotData gives null for a number out of range too, so a bad slot number stops here.
  if (!GetSlotData(slotIndex)) return;
  EmptySlot(slotIndex);
  Log::Debug("[Player {}] Slot {} cleared from server broadcast.", ColourIndex(playerIndex_), slotIndex);
}

void PlayerPowerUpHolder::SyncSlotFromServer(int slotIndex, int typeValue) {
  // One flying card puts off the sync of all three slots, because slots_ does not show that grant
  // yet.
  if (!IsSlot(slotIndex) || IsGrantAnimationInProgress()) return;
  if (typeValue == kEmpty) return EmptySlot(slotIndex);
  if (slots_[slotIndex]) return;
  // The number may match no known type; Get's null result then leaves the slot empty.
  if (const PowerUpData* data = PowerUpRegistry::Get(static_cast<PowerUpType>(typeValue))) FillSlot(slotIndex, *data);
}

void PlayerPowerUpHolder::ActivatePowerUp(int slotIndex) {
  const PowerUpData* const data = GetSlotData(slotIndex);
  if (!data) return Log::Warning("[Player {}] Slot {} already empty.", ColourIndex(playerIndex_), slotIndex);
  EmptySlot(slotIndex);
  // Must be set before the reveal is raised, because the reveal card starts from this slot.
  lastActivatedSlot_ = slotIndex;
  LudoGameEvents::RaisePowerUpActivated(playerIndex_, *data);
  Log::Debug("[Player {}] Activated: {}", ColourIndex(playerIndex_), data->Name);
  // Power-ups that need a target are revealed later by PowerUpEffectsHandler, once the target is
  // confirmed.
  if (!data->NeedsTarget()) LudoGameEvents::RaisePowerUpReveal(playerIndex_, *data);
  Match().turns.MarkPowerUpUsed();
  // Locks all three slots, not just the one used.
  SetSlotsInteractable(false);
}

void PlayerPowerUpHolder::SetSlotsInteractable(bool interactable) {
  slots_usable_ = interactable;
  for (const Ref<PowerUpSlotUI>& button : slotUIs_) button->SetInteractable(interactable);
}

void PlayerPowerUpHolder::FillSlot(int slotIndex, const PowerUpData& data) {
  slots_[slotIndex] = &data;
  slot(slotIndex).SetPowerUp(data, slotIndex, *this);
  Log::Debug("[Player {}] Slot {} filled with {}", ColourIndex(playerIndex_), slotIndex, data.Name);
  slot(slotIndex).SetInteractable(false);  // Until its colour's next turn.
}

void PlayerPowerUpHolder::EmptySlot(int slotIndex) {
  slots_[slotIndex] = nullptr;
  slot(slotIndex).ClearSlot();
}

}  // namespace kestrune
