// The three power-ups of one colour. A grant fills a slot when its card has landed; a use empties it. Slot numbers and
// types that come from the game server may be anything.
#pragma once

#include <array>

#include "game/powerups/power_up_slot_ui.h"
#include "rules/colour.h"

namespace kestrune {

class PlayerPowerUpHolder final : public Behaviour {
 public:
  static constexpr int MaxSlots = 3;
  static constexpr int kEmpty = -1;

  explicit PlayerPowerUpHolder(std::array<Ref<PowerUpSlotUI>, MaxSlots> slotUIs) : slotUIs_(std::move(slotUIs)) {}

  static bool IsSlot(int index) { return index >= 0 && index < MaxSlots; }

  Colour PlayerIndex() const { return playerIndex_; }
  void SetPlayerIndex(Colour colour) { playerIndex_ = colour; }

  // Null for an empty slot.
  const PowerUpData* GetSlotData(int slotIndex) const { return IsSlot(slotIndex) ? slots_[slotIndex] : nullptr; }
  // The type in each slot, or on its way there, or kEmpty.
  std::array<int, MaxSlots> SlotTypes() const;
  // Not counting those that a card is flying to; kEmpty when there is none.
  int FirstEmptySlot() const;
  bool IsGrantAnimationInProgress() const;

  void AddPowerUp(const PowerUpData& data);
  // It replaces what is there.
  void AddPowerUpAtSlot(int slotIndex, const PowerUpData& data);
  void ClearSlotFromServer(int slotIndex);
  // Empties the slot or fills it, but never replaces one power-up by another.
  void SyncSlotFromServer(int slotIndex, int typeValue);

  void ActivatePowerUp(int slotIndex);
  int LastActivatedSlot() const { return lastActivatedSlot_; }
  Node& GetLastActivatedSlotRect() const { return slot(lastActivatedSlot_).node(); }

  void SetSlotsInteractable(bool interactable);
  bool slots_usable() const { return slots_usable_; }
  PowerUpSlotUI& slot(int slotIndex) const { return *slotUIs_.at(slotIndex); }

 private:
  void FillSlot(int slotIndex, const PowerUpData& data);
  void EmptySlot(int slotIndex);

  std::array<Ref<PowerUpSlotUI>, MaxSlots> slotUIs_;
  Colour playerIndex_ = Colour::kRed;
  std::array<const PowerUpData*, MaxSlots> slots_{}, incoming_{};
  int lastActivatedSlot_ = 0;
  bool slots_usable_ = false;
};

}  // namespace kestrune
