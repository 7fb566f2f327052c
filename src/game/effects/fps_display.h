// A readout of the smoothed frame time and frame rate, at the left edge of the screen, halfway up.
#pragma once

#include "engine/behaviour.h"

namespace kestrune {

class FPSDisplay final : public Behaviour {
 public:
  void Draw(DrawContext& context) override;

 private:
  void Update() override;

  Seconds deltaTime_ = 0;
};

}  // namespace kestrune
