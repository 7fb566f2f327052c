// The current device's clock. It moves only between frames. Game time follows the time scale and stands still at
// scale 0; real time never does. Ambient time is real time for motion that only decorates a screen, such as drifting
// clouds: once nobody has touched the device for a few seconds, it moves in steps of a fraction of a second, so that a
// screen left alone is drawn only a few times a second, and a touch brings it back to every frame. While a veil is shown
// under a dialog, ambient time stands still, and it goes on from there once the veil goes.
#pragma once

#include <cstdint>

namespace kestrune {

using Seconds = float;

// Seconds since the device started. A float would lose milliseconds within hours.
using Instant = double;

enum class Timeline { kGame, kReal, kAmbient };

class Time {
 public:
  static constexpr Seconds kFixedStep = 0.02f;

  static Instant Now(Timeline timeline = Timeline::kGame);
  // How far the time moved for this frame.
  static Seconds Delta(Timeline timeline = Timeline::kGame);
  static Instant RealNow() { return Now(Timeline::kReal); }
  static Seconds RealDelta() { return Delta(Timeline::kReal); }
  static std::uint64_t Frame();

  static float Scale();
  static void SetScale(float scale);

  // The wall clock, in seconds since 1970.
  static std::int64_t Utc();
};

// The state behind Time. The device moves it.
class Clock {
 public:
  void BeginFrame(Seconds elapsed);
  // Somebody did something in this frame: ambient time catches up and keeps up with real time again.
  void Touch();
  // Whether ambient time stands still from the next frame on.
  void StillAmbient(bool still) { ambient_still_ = still; }
  // True once for each fixed step that the game time has covered.
  bool TakeFixedStep();

  // Whether `now` has reached `due`, forgiving the rounding in a sum of frame times: 18 sixtieths are 0.3 s.
  static bool Reached(Instant now, Instant due) { return now >= due - 1e-5; }

 private:
  friend class Time;

  // Where ambient time would be if it kept up.
  Instant AmbientDue() const { return real_ - ambient_stood_; }
  void CatchUpAmbient();

  std::uint64_t frame_ = 0;
  float scale_ = 1;
  Instant game_ = 0, real_ = 0, ambient_ = 0;
  Seconds game_delta_ = 0, real_delta_ = 0, ambient_delta_ = 0;
  Instant touched_ = 0;  // In real time.
  bool ambient_still_ = false;
  Seconds ambient_stood_ = 0;  // How long ambient time has stood still in all, which it keeps behind real time.
  std::uint64_t fixed_steps_ = 0;
};

// Measures a stretch of time from the moment it is made.
class Stopwatch {
 public:
  explicit Stopwatch(Timeline timeline = Timeline::kGame) : timeline_(timeline), start_(Time::Now(timeline)) {}

  Instant elapsed() const { return Time::Now(timeline_) - start_; }
  bool Reached(Instant duration) const { return Clock::Reached(elapsed(), duration); }

 private:
  Timeline timeline_;
  Instant start_;
};

}  // namespace kestrune
