// Shows, beside each seat, how many of its tokens have arrived. A tap on its button opens it; the next turn or a kill
// closes it.
#pragma once

#include <array>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "rules/colour.h"

namespace kestrune {

class TokensInfo final : public Behaviour {
 public:
  struct View {
    Ref<Button> button;
    Ref<Node> tokeninfoPanel;
    // In the order of the seat panels.
    std::array<Ref<Node>, kColourCount> tokenObjects;
    std::array<Ref<Label>, kColourCount> tokenCountText;
  };

  explicit TokensInfo(View view) : view_(std::move(view)) {}

 private:
  void Awake() override;
  void Update() override;
  void OnPointerClick();
  void ShowTokenCount() const;

  View view_;
};

}  // namespace kestrune
