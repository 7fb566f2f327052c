/*
 * Fills, empties and dims one power-up button, and decides whether a tap on it counts. SetPowerUp
 * and ClearSlot change the data, the slot number and the holder together, so that a slot has all
 * three or none. A tap has to pass MayBeUsed before those three go to the popup.
 */
#include "game/powerups/power_up_slot_ui.h"

#include "game/audio/audio_manager.h"
#include "game/match/control_manager.h"
#include "game/powerups/player_power_up_holder.h"
#include "game/powerups/power_up_info_popup.h"

namespace kestrune {
namespace {

constexpr float kInactiveAlpha = 0.4f;

}  // namespace

void PowerUpSlotUI::SetPowerUp(const PowerUpData& data, int slotIndex, PlayerPowerUpHolder& holder) {
  data_ = &data;
  slotIndex_ = slotIndex;
  holder_ = holder;
  view_.iconImage->SetSprite(data.PowerupSprite);
  // Without an icon the image is switched off. The button itself is not touched, so a slot that
  // was cleared stays dim until SetInteractable(true).
  view_.iconImage->SetEnabled(static_cast<bool>(data.PowerupSprite));
}

void PowerUpSlotUI::ClearSlot() {
  data_ = nullptr;
  slotIndex_ = -1;
  holder_ = {};
  view_.iconImage->SetEnabled(false);
  SetInteractable(false);
}

void PowerUpSlotUI::SetInteractable(bool interactable) const {
  view_.button->SetInteractable(interactable);
  view_.canvasGroup->SetAlpha(interactable ? 1 : kInactiveAlpha);
}

bool PowerUpSlotUI::IsInteractableInCurrentMode() const {
  // In pass-and-play each seat is played on this device, otherwise only the seat of its own team
  // is.
  return Match().setup.pass_and_play() || holder_->PlayerIndex() == Match().setup.myTeam;
}

bool PowerUpSlotUI::MayBeUsed() const {
  const ControlManager& match = Match();
  // The data is tested first because the mode test follows holder_, which is unset in a cleared
  // slot.
  if (!data_ || !IsInteractableInCurrentMode() || match.turns.finalGameoverState) return false;
  if (match.turns.whoseTurn() != holder_->PlayerIndex()) {
    Log::Debug("{}",
               match.setup.online() ? "[PowerUpSlotUI] Not your turn (online)!" : "[PowerUpSlotUI] Not your turn!");
    return false;
  }
  if (match.turns.hasUsedPowerUpThisTurn) Log::Debug("[PowerUpSlotUI] Already used a powerup this turn!");
  return !match.turns.hasUsedPowerUpThisTurn && view_.button->interactable();
}

void PowerUpSlotUI::OnSlotClicked() {
  if (!MayBeUsed()) return;
  PlayClick();
  PowerUpInfoPopup::Instance()->Show(*data_, slotIndex_, *holder_);
}

}  // namespace kestrune
