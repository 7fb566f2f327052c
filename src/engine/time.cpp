#include "engine/time.h"

#include <cmath>
#include <stdexcept>

#include "engine/device.h"
#include "engine/host.h"

namespace kestrune {
namespace {

// After a stall the game slows down rather than leaping ahead.
constexpr Seconds kLongestGameFrame = 1.f / 3;
// How long nobody may touch the device before ambient time moves in steps, and how long each step is: slow decoration
// moves by about a pixel in each, and so looks the same.
constexpr Seconds kIdleBeforeAmbientSteps = 3, kAmbientStep = 1.f / 15;

Clock& CurrentClock() { return Device::Current().clock(); }

}  // namespace

Instant Time::Now(Timeline timeline) {
  const Clock& clock = CurrentClock();
  switch (timeline) {
    case Timeline::kGame: return clock.game_;
    case Timeline::kReal: return clock.real_;
    case Timeline::kAmbient: return clock.ambient_;
  }
  throw std::invalid_argument("no such timeline");
}

Seconds Time::Delta(Timeline timeline) {
  const Clock& clock = CurrentClock();
  switch (timeline) {
    case Timeline::kGame: return clock.game_delta_;
    case Timeline::kReal: return clock.real_delta_;
    case Timeline::kAmbient: return clock.ambient_delta_;
  }
  throw std::invalid_argument("no such timeline");
}

std::uint64_t Time::Frame() { return CurrentClock().frame_; }

float Time::Scale() { return CurrentClock().scale_; }

void Time::SetScale(float scale) {
  if (!std::isfinite(scale) || scale < 0) throw std::invalid_argument("the time scale must be 0 or more");
  CurrentClock().scale_ = scale;
}

std::int64_t Time::Utc() { return Device::Current().ports().host.UtcSeconds(); }

void Clock::BeginFrame(Seconds elapsed) {
  ++frame_;
  real_delta_ = elapsed > 0 ? elapsed : 0;
  game_delta_ = std::fmin(real_delta_, kLongestGameFrame) * scale_;
  real_ += real_delta_;
  game_ += game_delta_;
  ambient_delta_ = 0;
  if (ambient_still_) {
    ambient_stood_ += real_delta_;
    return;
  }
  const bool idle = real_ - touched_ >= kIdleBeforeAmbientSteps;
  if (!idle || Reached(AmbientDue() - ambient_, kAmbientStep)) CatchUpAmbient();
}

void Clock::Touch() {
  touched_ = real_;
  if (!ambient_still_) CatchUpAmbient();
}

void Clock::CatchUpAmbient() {
  const Instant due = AmbientDue();
  ambient_delta_ += static_cast<Seconds>(due - ambient_);
  ambient_ = due;
}

bool Clock::TakeFixedStep() {
  if (!Reached(game_, static_cast<Instant>(fixed_steps_ + 1) * Time::kFixedStep)) return false;
  ++fixed_steps_;
  return true;
}

}  // namespace kestrune
