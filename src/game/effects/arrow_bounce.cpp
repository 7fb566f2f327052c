#include "game/effects/arrow_bounce.h"

#include <cmath>

#include "engine/node.h"

namespace kestrune {
namespace {

constexpr float kLift = 0.8f;

}  // namespace

void ArrowBounce::OnEnable() {
  node().SetWorldPosition(node().WorldPosition() + kUp * kLift);
  Run(BouncingAnimation());
}

// On the first showing this second routine is the one that is seen, a little higher than on later ones.
void ArrowBounce::Start() { Run(BouncingAnimation()); }

Routine ArrowBounce::BouncingAnimation() {
  if (moveDuration_ <= 0) co_return;  // Moves that take no time would loop for ever within one frame.
  const Vec3 start = node().WorldPosition();
  const Vec3 end = start + kUp * moveDistance_;
  while (true) {
    co_await MoveOverTime(start, end, moveDuration_);
    co_await MoveOverTime(end, start, moveDuration_);
  }
}

// Half a wave, from the midpoint to `end` and back, so that two moves make one smooth bob.
Routine ArrowBounce::MoveOverTime(Vec3 start, Vec3 end, Seconds duration) {
  co_await Over(duration, [&](float t) { node().SetWorldPosition(Lerp(start, end, std::sin(kPi * t) / 2 + 0.5f)); });
  node().SetWorldPosition(end);
}

}  // namespace kestrune
