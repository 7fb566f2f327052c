/*
 * Brings sounds to a chosen loudness and writes them out as WAV files. One-shot sounds and loops
 * share the same measuring and gain, but treat their ends differently: the first lose their faint
 * tail, the second have it folded over the start. Levels and lengths must be settled before
 * writing, which takes the samples as they are.
 */
#include "synth/clip.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace kestrune::synth {
namespace {

constexpr std::size_t kLoudnessWindow = kSampleRate / 5;
constexpr double kCeiling = 0.88;
constexpr float kInaudible = 0.0005f;

// Peaks are rounded off under the ceiling rather than clipped.
void Amplify(Sound& sound, double decibels) {
  // 6 dB is a gain of about 2. A sample scaled to 0.1 stays near 0.1, while one scaled to 2 comes
  // out near 0.86.
  const double gain = std::pow(10, decibels / 20);
  for (float& sample : sound.samples) sample = static_cast<float>(kCeiling * std::tanh(sample * gain / kCeiling));
}

}  // namespace

double Loudness(const Sound& sound) {
  const std::vector<float> heard = sound.HighPass(Steady(120)).samples;
  double energy = 0, most = 0;
  for (std::size_t i = 0; i < heard.size(); ++i) {
    energy += heard[i] * heard[i];
    // Drops the sample that has just left the window, so that one pass finds the loudest stretch.
    if (i >= kLoudnessWindow) energy -= heard[i - kLoudnessWindow] * heard[i - kLoudnessWindow];
    most = std::max(most, energy);
  }
  return 10 * std::log10(most / kLoudnessWindow);
}

Clip Effect(std::string name, const Sound& sound, double loudness) {
  Sound finished = sound.HighPass(Steady(30));
  // Done before the trimming, so that the tail is judged at its final level.
  Amplify(finished, loudness - Loudness(finished));
  while (std::abs(finished.samples.back()) < kInaudible) finished.samples.pop_back();
  return {std::move(name), {finished.Shaped(Swell(0.0005, finished.seconds(), 1))}};
}

Clip Loop(std::string name, std::vector<Sound> channels, double seconds, double loudness) {
  // Measured on the first channel and applied to all, which keeps the balance between them.
  const double change = loudness - Loudness(channels.at(0));
  for (Sound& channel : channels) {
    Sound wrapped(seconds);
    // With `seconds` at 5.4, a sample at 6.0 s is added at 0.6 s.
    for (std::size_t i = 0; i < channel.samples.size(); ++i)
      wrapped.samples[i % wrapped.samples.size()] += channel.samples[i];
    Amplify(wrapped, change);
    channel = std::move(wrapped);
  }
  return {std::move(name), std::move(channels), true};
}

void WriteWav(const Clip& clip, const std::filesystem::path& folder) {
  const std::size_t frames = clip.channels.at(0).samples.size(), frame_bytes = clip.channels.size() * 2;
  std::string bytes;
  const auto put = [&](std::size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
  };
  bytes += "RIFF";
  // What follows this field: 4 bytes of "WAVE", 24 of format, 8 of data header, then the samples.
  put(36 + frames * frame_bytes, 4);
  bytes += "WAVEfmt ";
  put(16, 4);  // The length of this chunk,
  put(1, 2);   // which describes plain samples.
  put(clip.channels.size(), 2);
  put(kSampleRate, 4);
  put(kSampleRate * frame_bytes, 4);
  put(frame_bytes, 2);
  put(16, 2);
  bytes += "data";
  put(frames * frame_bytes, 4);
  for (std::size_t i = 0; i < frames; ++i) {
    // Channels are interleaved frame by frame, so each needs as many samples as the first.
    for (const Sound& channel : clip.channels)
      put(static_cast<std::size_t>(std::lround(channel.samples[i] * 32767)), 2);
  }

  const auto file = folder / (clip.name + ".wav");
  if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
    throw std::runtime_error("cannot write " + file.string());
}

}  // namespace kestrune::synth
