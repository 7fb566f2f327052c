// One of the three power-up buttons on a seat. A tap on it, in its colour's turn, opens the info popup.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "game/powerups/power_up_registry.h"

namespace kestrune {

class PlayerPowerUpHolder;

class PowerUpSlotUI final : public Behaviour {
 public:
  struct View {
    Ref<Button> button;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> iconImage;
  };

  explicit PowerUpSlotUI(View view) : view_(std::move(view)) { ClearSlot(); }

  void SetPowerUp(const PowerUpData& data, int slotIndex, PlayerPowerUpHolder& holder);
  void ClearSlot();
  void SetInteractable(bool interactable) const;

  // Whether the player may use what is in it now. Why not goes only to the log.
  bool MayBeUsed() const;

 private:
  void Awake() override { Listen(view_.button->OnClick, &PowerUpSlotUI::OnSlotClicked); }
  bool IsInteractableInCurrentMode() const;
  void OnSlotClicked();

  View view_;
  const PowerUpData* data_ = nullptr;
  int slotIndex_ = -1;
  Ref<PlayerPowerUpHolder> holder_;
};

}  // namespace kestrune
