// The credits: who made the game, and with what. The text rolls up by itself from the top to the end, and stops
// when the player takes hold of it.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "game/menu/menu_shell.h"

namespace kestrune {

class CreditsPage final : public Behaviour {
 public:
  struct View {
    Ref<Node> creditsPanel;
    Ref<Button> close;
    Ref<ScrollView> scrollRect;
  };

  // In positions of the scroll view a second: the whole text in twenty seconds.
  static constexpr float kScrollSpeed = 0.05f;

  CreditsPage(MenuShell& shell, View view) : shell_(shell), view_(std::move(view)) {}

  void OpenCreditsPage();
  void CloseCreditsPage();
  void StopScrolling();

  bool scrolling() const { return scroll_.running(); }

 private:
  void Awake() override;
  Routine AutoScroll();

  MenuShell& shell_;
  View view_;
  float scrollSpeed = kScrollSpeed;
  Job scroll_;
};

}  // namespace kestrune
