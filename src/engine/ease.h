// Easing curves. Each takes the share of the time that has passed, 0 to 1, and gives the share of the way.
#pragma once

#include <cmath>

#include "engine/math.h"

namespace kestrune {

using Easing = float (*)(float);

inline float EaseLinear(float x) { return x; }
inline float SmoothStep(float x) { return x * x * (3 - 2 * x); }

inline float EaseInQuad(float x) { return x * x; }
inline float EaseOutQuad(float x) { return (2 - x) * x; }
inline float EaseInOutQuad(float x) { return x < 0.5f ? 2 * x * x : 1 - 2 * (1 - x) * (1 - x); }

inline float EaseOutCubic(float x) { return 1 - std::pow(1 - x, 3.f); }
inline float EaseInOutCubic(float x) { return x < 0.5f ? 4 * x * x * x : 1 - 4 * std::pow(1 - x, 3.f); }

inline float EaseInOutSine(float x) { return (1 - std::cos(kPi * x)) / 2; }

inline float EaseInCirc(float x) { return 1 - std::sqrt(1 - x * x); }
inline float EaseOutCirc(float x) { return 1 - EaseInCirc(1 - x); }

inline float EaseInOutExpo(float x) {
  if (x <= 0 || x >= 1) return Clamp01(x);
  return x < 0.5f ? std::exp2(20 * x - 10) / 2 : 1 - std::exp2(10 - 20 * x) / 2;
}

// Draws back before it sets off.
inline float EaseInBack(float x) {
  constexpr float kPull = 1.70158f;
  return x * x * ((kPull + 1) * x - kPull);
}
// Overshoots, then settles.
inline float EaseOutBack(float x) { return 1 - EaseInBack(1 - x); }

inline float EaseInElastic(float x) {
  if (x <= 0 || x >= 1) return Clamp01(x);
  return -std::exp2(10 * x - 10) * std::sin((10 * x - 10.75f) * 2 * kPi / 3);
}

// The same curve with its overshoot cut off.
template <Easing kEasing>
float Limited(float x) {
  return Clamp01(kEasing(x));
}

}  // namespace kestrune
