#include "engine/time.h"

#include <cmath>
#include <stdexcept>

#include "engine/device.h"
#include "engine/host.h"

namespace kestrune {
namespace {

// After a stall the game slows down rather than leaping ahead.
constexpr Seconds kLongestGameFrame = 1.f / 3;

Clock& CurrentClock() { return Device::Current().clock(); }

}  // namespace

Instant Time::Now(Timeline timeline) {
  const Clock& clock = CurrentClock();
  return timeline == Timeline::kGame ? clock.game_ : clock.real_;
}

Seconds Time::Delta(Timeline timeline) {
  const Clock& clock = CurrentClock();
  return timeline == Timeline::kGame ? clock.game_delta_ : clock.real_delta_;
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
}

bool Clock::TakeFixedStep() {
  if (!Reached(game_, static_cast<Instant>(fixed_steps_ + 1) * Time::kFixedStep)) return false;
  ++fixed_steps_;
  return true;
}

}  // namespace kestrune
