// A cover of one colour over the whole screen, which holds for a while and then fades away. Its time runs from its
// start, but there is nothing to see until Fade is called.
#pragma once

#include "engine/behaviour.h"

namespace kestrune {

class ColorScreenFadeInCamera final : public Behaviour {
 public:
  ColorScreenFadeInCamera(Rgba fadeColor, Seconds blackScreenDuration, Seconds fadeTime)
      : fadeColor_(fadeColor), blackScreenDuration_(blackScreenDuration), fadeTime_(fadeTime) {}

  void Fade() { covering_ = true; }
  void Draw(DrawContext& context) override;

 private:
  void Update() override;

  Rgba fadeColor_;
  Seconds blackScreenDuration_;
  Seconds fadeTime_;
  Seconds passedBlackScreenTime_ = 0;
  float alpha_ = 1;
  bool covering_ = false;
};

}  // namespace kestrune
