// The panel on which a player picks a home to freeze, within ten seconds. Freeze Home and the older freeze power both
// use it.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/slider.h"
#include "rules/colour.h"

namespace kestrune {

class PowerUpScript;

class FreezePanel : public Owner {
 public:
  struct View {
    Ref<Node> panel;
    PerColour<Ref<Button>> homes;  // Each with a CanvasGroup.
    Ref<Slider> freeze_slider;
    Ref<Button> close;
  };

  FreezePanel(PowerUpScript& script, const View& view);

  void Open(Colour freezeTeam);
  void ShowFreezeTimer();
  // Without a pick.
  void CloseFreezePanel();
  // The pick.
  void FreezeBase(Colour victim);

 private:
  void Hide();

  PowerUpScript& script_;
  const View& view_;
  Colour freezeTeam_ = Colour::kRed;
};

}  // namespace kestrune
