// The match's interface apart from the seats and the power-ups, with the InGameUIManager that runs it.
#pragma once

#include "engine/world/virtual_camera.h"

namespace kestrune {

// Returns the toggle of the power-up information, which the tutorial points at.
Ref<Node> AddMatchScreen(Node& root, Node& hud, VirtualCamera& camera);

// What stands at the left and right edges of the screen, as heights above its middle: the only room between seats and
// board. On the shortest screen, the layout's, they keep clear of one another and of the band over each seat's
// power-ups, where its chat bubble and its count of tokens home show; a taller screen only spreads them apart.
namespace side {
inline constexpr float kClock = 112, kPause = 13, kChat = -100;
inline constexpr float kTokensHome = 60, kPowerInfo = -60;
}  // namespace side

// Puts a button at the left or right edge of the screen, `y` above the middle.
template <class Control>
Control& SideButton(Control& control, Vec2 side, float y) {
  control.node().Place(side, {(0.5f - side.x) * 148, y}, control.node().Size());
  return control;
}

}  // namespace kestrune
