/*
 * Fills the dialog for one slot and remembers that slot and its holder until the use button is
 * pressed. Whether the power-up is eligible is worked out once, on opening, and sets the button
 * and the reason label. Both buttons and the end of the game close it through Hide, which keeps
 * the panel active until its animation is over.
 */
#include "game/powerups/power_up_info_popup.h"

#include "game/audio/audio_manager.h"
#include "game/match/control_manager.h"
#include "game/match/power_up_eligibility_checker.h"

namespace kestrune {
namespace {

constexpr Seconds kAnimDuration = 0.18f;
constexpr float kSmallScale = 0.7f;

}  // namespace

void PowerUpInfoPopup::Awake() {
  BecomeInstance();
  for (const Ref<Button>& button : {view_.useButton, view_.cancelButton}) Listen(button->OnClick, PlayClick);
  Listen(view_.useButton->OnClick, &PowerUpInfoPopup::OnUseClicked);
  Listen(view_.cancelButton->OnClick, &PowerUpInfoPopup::OnCancelClicked);
  Listen(ControlManager::OnGameOver, [this](Colour) { Hide(); });
  view_.panel->SetActive(false);
}

void PowerUpInfoPopup::Show(const PowerUpData& data, int slotIndex, PlayerPowerUpHolder& holder) {
  currentSlot_ = slotIndex;
  currentHolder_ = holder;
  view_.iconImage->SetSprite(data.PowerupSprite);
  view_.iconImage->SetEnabled(static_cast<bool>(data.PowerupSprite));
  view_.titleLabel->SetText(data.Name);
  view_.descriptionLabel->SetText(data.Description);

  const bool eligible = PowerUpEligibilityChecker::CanUse(data.Type, holder.PlayerIndex());
  view_.useButton->SetInteractable(eligible);
  view_.notEligibleLabel->SetActive(!eligible);
  view_.notEligibleLabel->SetText(std::string(PowerUpEligibilityChecker::GetReason(data.Type)));

  view_.panel->SetActive(true);
  // Stops a closing animation that is still running; its last step would otherwise switch off the
  // panel just opened.
  view_.cardRoot->CancelTweens();
  view_.cardRoot->SetScale(kSmallScale).ScaleTo(1, kAnimDuration).Eased(Limited<EaseOutBack>);
}

void PowerUpInfoPopup::Hide() {
  view_.cardRoot->CancelTweens();
  view_.cardRoot->SetScale(1).ScaleTo(kSmallScale, kAnimDuration).Then([this] {
    // The full scale is restored before the panel goes, so the card is not left at 0.7.
    view_.cardRoot->SetScale(1);
    view_.panel->SetActive(false);
  });
}

void PowerUpInfoPopup::OnUseClicked() {
  // The turn may have run out while the dialog was open.
  if (currentHolder_->slot(currentSlot_).MayBeUsed()) currentHolder_->ActivatePowerUp(currentSlot_);
  // Closes the dialog even when the slot could no longer be used.
  Hide();
}

}  // namespace kestrune
