// The match's interface apart from the seats and the power-ups, with the InGameUIManager that runs it.
#pragma once

#include "engine/world/virtual_camera.h"

namespace kestrune {

// Returns the toggle of the power-up information, which the tutorial points at.
Ref<Node> AddMatchScreen(Node& root, Node& hud, VirtualCamera& camera);

// Puts a button at the left or right edge of the screen, `y` above the middle: the only room between seats and board.
template <class Control>
Control& SideButton(Control& control, Vec2 side, float y) {
  control.node().Place(side, {(0.5f - side.x) * 148, y}, control.node().Size());
  return control;
}

}  // namespace kestrune
