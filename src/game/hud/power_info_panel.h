// The side panel that explains the five older powers, a line for each. When one becomes ready for the local colour its
// line flashes and is struck through, and a dot on the toggle says so while the panel is away.
#pragma once

#include <array>

#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"

namespace kestrune {

class PowerInfoPanel : public Owner {
 public:
  static constexpr float kShownX = -335, kHiddenX = 335;

  struct View {
    Ref<Node> powerupInfoPanel;
    Ref<Toggle> powerup_toggle_Btn;
    Ref<Node> red_dot;
    std::array<Ref<Label>, 5> powerup_info_txt;
  };

  // It was opened during the tutorial.
  Event<> OnClickedOnPowerupBtn;

  PowerInfoPanel(Owner& whole, const View& view);

  // The toggle follows, so that its next press does the opposite.
  void ShowPowerupInfo() const { view_.powerup_toggle_Btn->SetOn(true); }
  void HidePowerupInfo() const { view_.powerup_toggle_Btn->SetOn(false); }

 private:
  void OnShowPowToggleChanged(bool state);
  void OnPwrpActivate(int no);
  Routine Flash(Ref<Label> line);

  const View& view_;
  std::array<bool, 5> struck_{};
};

}  // namespace kestrune
