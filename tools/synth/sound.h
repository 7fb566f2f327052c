// A stretch of mono sound, and the few operations from which every clip of the game is made.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace kestrune::synth {

inline constexpr int kSampleRate = 44100;

// A value that changes with the time in seconds: a pitch, a loudness, a filter's frequency.
using Curve = std::function<double(double)>;

Curve Steady(double value);
// From `from` to `to` in `seconds`, evenly to the ear, and then steady.
Curve Glide(double from, double to, double seconds);
// `curve`, wavering by the share `depth`, `rate` times a second.
Curve Wobble(Curve curve, double depth, double rate);
// Up in `attack` seconds, then down by a factor of e every `decay`.
Curve Strike(double attack, double decay);
// Up in `attack` seconds, level until `hold`, then down to nothing in `release`.
Curve Swell(double attack, double hold, double release);

struct Sound {
  Sound() = default;
  explicit Sound(double seconds) : samples(static_cast<std::size_t>(seconds * kSampleRate)) {}

  double seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }

  // Mixes `other` in from the time `at`, growing to hold it.
  Sound& Add(const Sound& other, double at = 0, double gain = 1);

  // Times the curve, and faded out over its last moment so that it cannot end on a click.
  Sound Shaped(const Curve& envelope) const;
  Sound LowPass(const Curve& hertz, double resonance = 0.7) const;
  Sound BandPass(const Curve& hertz, double resonance = 2) const;
  Sound HighPass(const Curve& hertz) const;
  // In a room whose echoes take about `seconds` to die. Rooms of different `character` differ only in detail.
  Sound InRoom(double wet, double seconds = 0.6, int character = 0) const;

  std::vector<float> samples;
};

// Harmonics of the given strengths, less those too high for the sample rate.
Sound Tone(double seconds, const Curve& hertz, const std::vector<double>& harmonics = {1});
Sound Noise(double seconds, std::uint32_t seed = 1);

}  // namespace kestrune::synth
