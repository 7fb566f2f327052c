#include "engine/widgets/control.h"

#include <glm/matrix.hpp>

namespace kestrune {

void Control::SetInteractable(bool interactable) {
  interactable_ = interactable;
  Point(hovered_, pressed_);
}

Vec2 Control::Within(const Node& node, Vec2 point) {
  // Depth is dropped first, as in drawing, so a card turned about its upright axis is hit where it is seen.
  const Mat4 world = node.WorldMatrix();
  return glm::inverse(glm::mat2(world)) * (point - Vec2(world[3]));
}

void Control::Point(bool hovered, bool pressed) {
  hovered_ = hovered;
  pressed_ = pressed && interactable_;
  State state = State::kNormal;
  if (hovered_) state = pressed_ ? State::kPressed : State::kHovered;
  if (!interactable_) state = State::kDisabled;
  if (std::exchange(state_, state) != state) OnStateChanged(state);
}

}  // namespace kestrune
