// The match's interface apart from the seats and the power-ups, with the InGameUIManager that runs it.
#pragma once

#include "engine/world/virtual_camera.h"

namespace kestrune {

// Returns the toggle of the power-up information, which the tutorial points at.
Ref<Node> AddMatchScreen(Node& root, Node& hud, VirtualCamera& camera);

// What stands in the strips at the left and right edges of the screen, between the seats: the only room between seats
// and board. Their heights are above the middle of the screen. On the shortest screen, the layout's, they keep clear of
// one another and of the seats grown at their turns; what shows over a seat's power-ups stays out of the strips.
namespace side {
inline constexpr float kStrip = 148;  // Wide.
inline constexpr float kClock = 60, kPause = -50, kChat = -170;
inline constexpr float kTokensHome = 60, kPowerInfo = -60;
}  // namespace side

// Puts a button in the middle of the strip at the left or right edge of the screen, `y` above the middle.
template <class Control>
Control& SideButton(Control& control, Vec2 side, float y) {
  control.node().Place(side, {(0.5f - side.x) * side::kStrip, y}, control.node().Size());
  return control;
}

}  // namespace kestrune
