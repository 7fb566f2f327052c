// A value in a range, shown by how much of its parent the fill covers. The player can drag it while it is
// interactable; otherwise it is a progress bar.
#pragma once

#include "engine/widgets/control.h"

namespace kestrune {

class Slider final : public Control {
 public:
  struct View {
    Ref<Node> fill;
    Insets overhang;  // How far the fill reaches beyond its share, so that round ends are never squashed.
  };

  explicit Slider(View view, float min = 0, float max = 1);

  float value() const { return value_; }
  // Limited to the range.
  void SetValue(float value);
  void SetRange(float min, float max);

  Event<float> OnValueChanged;

 private:
  void OnPress(Vec2 point) override { OnDrag(point); }
  void OnDrag(Vec2 point) override;

  View view_;
  float min_, max_, value_;
};

}  // namespace kestrune
