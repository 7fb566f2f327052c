// What a button or a tab looks like. It swells and lights up under the pointer, sinks when pressed and turns grey when
// disabled. It moves on real time, so that it answers in a paused game, and the control's own rectangle stays still.
#pragma once

#include <string>

#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/hue.h"

namespace kestrune::kit {

class Face final : public Behaviour {
 public:
  enum class Shape { kOblong, kRound };

  // On a new node that fills the control's.
  static Face& AddTo(Control& control, Shape shape, Hue hue);
  Face(Shape shape, Image& plate, Node& marks) : shape_(shape), plate_(plate), marks_(marks) {}

  void SetHue(Hue hue);
  // Returns the icon's node, which is centred.
  Node& AddIcon(Sprite icon, float side);
  // Keeps `indent` free on the left, for an icon.
  Node& AddCaption(std::string text, float size, float indent = 0);

 private:
  void Show(Control::State state);
  void Paint();

  Shape shape_;
  Ref<Image> plate_;
  Ref<Node> marks_;
  Ref<Image> icon_;
  Ref<Label> caption_;
  Hue hue_ = Hue::kGold;
  bool disabled_ = false;
};

}  // namespace kestrune::kit
