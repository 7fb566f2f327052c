// What the board camera and the older rig have in common.
#pragma once

#include "engine/world/virtual_camera.h"
#include "game/match/board_layout.h"

namespace kestrune {

inline constexpr int kMatchFrameRate = 60;
inline constexpr float kOrbitDegreesPerSecond = 5;
// What the board camera looks at, at rest and in its orbit.
inline constexpr Vec3 kViewCentre{0, 0.8f, 0};

// Swings a view of the board from Red's side round to that colour's.
inline void TurnToSeat(Node& view, Colour colour) { view.RotateAround(Vec3(0), kUp, QuarterDegrees(colour)); }

// At game over a resting view opens up a little. One that is already wider is left alone.
inline void WidenAtGameOver(VirtualCamera& camera) {
  if (camera.field_of_view >= 16) return;
  camera.TweenValue(camera.field_of_view, 17.f, 2, [&camera](float degrees) { camera.field_of_view = degrees; })
      .Eased(EaseInCirc);
}

}  // namespace kestrune
