// Fades a node and everything below it as one, and can put all of it out of the pointer's reach.
#pragma once

#include "engine/behaviour.h"
#include "engine/frame.h"

namespace kestrune {

class CanvasGroup final : public Behaviour {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }
  Tween FadeTo(float alpha, Seconds duration) {
    return TweenValue(alpha_, alpha, duration, [this](float value) { SetAlpha(value); });
  }

  // When false, the pointer passes through to what lies behind.
  bool blocks_pointer() const { return blocks_pointer_; }
  void SetBlocksPointer(bool blocks) { blocks_pointer_ = blocks; }

  void Draw(DrawContext& context) override { context.alpha *= alpha_; }

 private:
  float alpha_ = 1;
  bool blocks_pointer_ = true;
};

}  // namespace kestrune
