/*
 * Tone and Noise make raw samples, and the methods of Sound then filter, shape, echo and mix them.
 * A Curve is called for each sample with the time from that sound's own start, so a pitch and an
 * envelope given to one sound stay in step. Add changes the sound it is called on, while the
 * filters, Shaped and InRoom leave theirs alone and return a new one. Nothing here limits the
 * level, so a mix can go beyond 1.
 */
#include "synth/sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

namespace kestrune::synth {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kHighestHarmonic = 15000;
constexpr double kLastMoment = 0.012;

double TimeOf(std::size_t sample) { return static_cast<double>(sample) / kSampleRate; }

// A state-variable filter, which stays stable however fast its frequency moves. `mix` weighs its three outputs.
struct FilterMix {
  double low, band, high;
};
Sound Filtered(Sound sound, const Curve& hertz, double resonance, FilterMix mix) {
  double first = 0, second = 0;
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    // The tangent turns negative above half the sample rate, so `hertz` must stay below 22050.
    const double g = std::tan(kPi * hertz(TimeOf(i)) / kSampleRate), damping = 1 / resonance;
    const double high = (sound.samples[i] - (damping + g) * first - second) / (1 + g * (damping + g));
    const double band = first + g * high, low = second + g * band;
    first = band + g * high;
    second = low + g * band;
    sound.samples[i] = static_cast<float>(low * mix.low + band * damping * mix.band + high * mix.high);
  }
  return sound;
}

// Echoes `delay` samples apart, each quieter and duller than the last.
Sound Echoes(const Sound& dry, std::size_t delay, double seconds) {
  // Every pass loses the same share, so that even without the dulling an echo is down to a
  // thousandth after `seconds`. A delay of 1123 samples is 0.0255 s, which for 0.6 s gives about
  // 0.75 a pass.
  const auto feedback = static_cast<float>(std::pow(0.001, TimeOf(delay) / seconds));
  Sound wet(dry.seconds() + seconds);
  float dulled = 0;
  for (std::size_t i = delay; i < wet.samples.size(); ++i) {
    dulled += (wet.samples[i - delay] - dulled) * 0.6f;
    wet.samples[i] = (i - delay < dry.samples.size() ? dry.samples[i - delay] : 0) + dulled * feedback;
  }
  return wet;
}

// Smears each echo into many without colouring it.
void Diffuse(Sound& sound, std::size_t delay) {
  // The loop overwrites the samples while it still needs the input from `delay` back, hence the
  // copy.
  const std::vector<float> in = sound.samples;
  for (std::size_t i = 0; i < in.size(); ++i) {
    sound.samples[i] = -0.6f * in[i] + (i >= delay ? in[i - delay] + 0.6f * sound.samples[i - delay] : 0);
  }
}

}  // namespace

Curve Steady(double value) {
  return [=](double) { return value; };
}

Curve Glide(double from, double to, double seconds) {
  // Equal times multiply by equal ratios, so both ends must be above zero: 880 to 220 in 1 s
  // passes 440 halfway.
  return [=](double t) { return from * std::pow(to / from, std::min(t / seconds, 1.0)); };
}

Curve Wobble(Curve curve, double depth, double rate) {
  return [curve = std::move(curve), depth, rate](double t) {
    return curve(t) * (1 + depth * std::sin(2 * kPi * rate * t));
  };
}

Curve Strike(double attack, double decay) {
  // Both halves give 1 at `attack`, so they meet without a jump. An attack of 0 starts at full
  // strength and never divides by zero.
  return [=](double t) { return t < attack ? t / attack : std::exp((attack - t) / decay); };
}

Curve Swell(double attack, double hold, double release) {
  return [=](double t) { return std::min(t / attack, 1.0) * std::clamp(1 - (t - hold) / release, 0.0, 1.0); };
}

Sound& Sound::Add(const Sound& other, double at, double gain) {
  const auto start = static_cast<std::size_t>(at * kSampleRate);
  samples.resize(std::max(samples.size(), start + other.samples.size()));
  for (std::size_t i = 0; i < other.samples.size(); ++i)
    samples[start + i] += other.samples[i] * static_cast<float>(gain);
  return *this;
}

Sound Sound::Shaped(const Curve& envelope) const {
  Sound shaped = *this;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Reaches 0 on the very last sample, from 1 about 529 samples earlier.
    const double ending = std::min(TimeOf(samples.size() - 1 - i) / kLastMoment, 1.0);
    shaped.samples[i] *= static_cast<float>(envelope(TimeOf(i)) * ending);
  }
  return shaped;
}

Sound Sound::LowPass(const Curve& hertz, double resonance) const {
  return Filtered(*this, hertz, resonance, {1, 0, 0});
}

Sound Sound::BandPass(const Curve& hertz, double resonance) const {
  return Filtered(*this, hertz, resonance, {0, 1, 0});
}

Sound Sound::HighPass(const Curve& hertz) const { return Filtered(*this, hertz, 0.7, {0, 0, 1}); }

Sound Sound::InRoom(double wet, double seconds, int character) const {
  Sound room;
  for (const int delay : {1123, 1291, 1427, 1601, 1783})
    room.Add(Echoes(*this, delay + 31 * character, seconds), 0, 0.35);
  for (const int delay : {557, 227, 83}) Diffuse(room, delay + 7 * character);
  // The echoes are cut off where their buffer ends, so the flat envelope is there just for the
  // closing fade of Shaped.
  return Sound(*this).Add(room.Shaped(Steady(1)), 0, wet);
}

Sound Tone(double seconds, const Curve& hertz, const std::vector<double>& harmonics) {
  Sound tone(seconds);
  double phase = 0;
  for (std::size_t i = 0; i < tone.samples.size(); ++i) {
    const double frequency = hertz(TimeOf(i)), twice_cosine = 2 * std::cos(phase);
    // sin((k + 1)x) = 2 cos(x) sin(kx) - sin((k - 1)x), which saves a sine for each harmonic.
    double sum = 0, previous = 0, sine = std::sin(phase), harmonic = frequency;
    for (const double strength : harmonics) {
      // Harmonics fade out between 13000 and 15000 Hz, 14000 keeping half, so a gliding pitch does
      // not switch them on or off abruptly.
      sum += sine * strength * std::clamp((kHighestHarmonic - harmonic) / 2000, 0.0, 1.0);
      previous = std::exchange(sine, twice_cosine * sine - previous);
      harmonic += frequency;
    }
    tone.samples[i] = static_cast<float>(sum);
    // Adding up the phase keeps the wave unbroken while the pitch moves; the remainder keeps the
    // number small and so precise.
    phase = std::fmod(phase + 2 * kPi * frequency / kSampleRate, 2 * kPi);
  }
  return tone;
}

Sound Noise(double seconds, std::uint32_t seed) {
  Sound noise(seconds);
  std::mt19937 bits(seed);
  // The upper 24 bits fit a float exactly and land from -1 to just under 1.
  for (float& sample : noise.samples) sample = static_cast<float>(bits() >> 8) / (1 << 23) - 1;
  return noise;
}

}  // namespace kestrune::synth
