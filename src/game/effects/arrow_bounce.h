// Makes a marker arrow bob up and down while it is shown. Every showing first lifts it from where it stands, so whoever
// shows the marker places it first.
#pragma once

#include "engine/behaviour.h"

namespace kestrune {

class ArrowBounce final : public Behaviour {
 public:
  explicit ArrowBounce(float moveDistance = 2, Seconds moveDuration = 0.5f)
      : moveDistance_(moveDistance), moveDuration_(moveDuration) {}

 private:
  void OnEnable() override;
  void Start() override;
  Routine BouncingAnimation();
  Routine MoveOverTime(Vec3 start, Vec3 end, Seconds duration);

  float moveDistance_;
  Seconds moveDuration_;
};

}  // namespace kestrune
