// The dialog that a tap on a slot opens. It explains the power-up, and uses it or says why it cannot be used.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/powerups/player_power_up_holder.h"

namespace kestrune {

class PowerUpInfoPopup final : public Single<PowerUpInfoPopup> {
 public:
  // The panel lies below this behaviour's node.
  struct View {
    Ref<Node> panel, cardRoot;
    Ref<Image> iconImage;
    Ref<Label> titleLabel, descriptionLabel, notEligibleLabel;
    Ref<Button> useButton, cancelButton;
  };

  explicit PowerUpInfoPopup(View view) : view_(std::move(view)) {}

  void Show(const PowerUpData& data, int slotIndex, PlayerPowerUpHolder& holder);
  void Hide();

 private:
  void Awake() override;
  void OnUseClicked();
  void OnCancelClicked() { Hide(); }

  View view_;
  int currentSlot_ = 0;
  Ref<PlayerPowerUpHolder> currentHolder_;
};

}  // namespace kestrune
