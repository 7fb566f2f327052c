// The light of the running scene.
#pragma once

#include "engine/scene_manager.h"
#include "engine/world/light.h"

namespace kestrune {

inline Light& Sun() { return *Scenes().Find("Directional Light")->Get<Light>(); }

// Takes the place of any other change of its intensity.
inline Tween TweenSun(float from, float to, Seconds duration) {
  Light& sun = Sun();
  sun.CancelTweens();
  return sun.TweenValue(from, to, duration, [&sun](float intensity) { sun.intensity = intensity; });
}

}  // namespace kestrune
