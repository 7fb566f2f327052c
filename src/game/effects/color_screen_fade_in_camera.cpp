/*
 * Alpha stays at 1 until the hold has run out, then falls frame by frame as the tint Draw uses.
 */
#include "game/effects/color_screen_fade_in_camera.h"

#include "engine/application.h"
#include "engine/frame.h"

namespace kestrune {

void ColorScreenFadeInCamera::Update() {
  if (passedBlackScreenTime_ < blackScreenDuration_) {
    passedBlackScreenTime_ += Time::Delta();
  } else {
    // A fade time of zero clears the cover at once, with no division.
    alpha_ = fadeTime_ > 0 ? Clamp01(alpha_ - Time::Delta() / fadeTime_) : 0;
  }
}

void ColorScreenFadeInCamera::Draw(DrawContext& context) {
  if (!covering_) return;
  context.OverEverything().AddFlat(
      {.content = ImageDraw{}, .rect = {Vec2(0), Screen::Size()}, .tint = WithAlpha(fadeColor_, alpha_)});
}

}  // namespace kestrune
