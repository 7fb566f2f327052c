#include "voice/speaker.h"

#include <flite.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

extern "C" cst_voice* register_cmu_us_slt(const char* voxdir);

namespace kestrune::voice {
namespace {

using synth::kSampleRate;
using synth::Sound;

// Quieter than this share of the loudest sample counts as silence at the ends.
constexpr double kSilence = 0.02;
// What is kept of the silence before and after the words, and how long the fades are.
constexpr double kLeadIn = 0.03, kTail = 0.08, kFadeIn = 0.01;
// The resampling filter reaches this many samples of the synthesiser's either side.
constexpr int kTaps = 16;

// One voice for the whole run: the synthesiser keeps it until the program ends.
cst_voice& Voice() {
  static cst_voice* const voice = [] {
    flite_init();
    return register_cmu_us_slt(nullptr);
  }();
  if (!voice) throw std::runtime_error("the speech synthesiser has no voice");
  return *voice;
}

double Sinc(double x) { return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x); }

// Band-limited interpolation under a Blackman window, cut a little below the source's highest frequency.
Sound Resampled(const short* samples, int count, int rate) {
  const double step = static_cast<double>(rate) / kSampleRate, cutoff = 0.95 * std::min(1.0, 1 / step);
  Sound sound(count / static_cast<double>(rate));
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    const double at = static_cast<double>(i) * step;
    const auto centre = static_cast<int>(std::floor(at));
    double sum = 0;
    for (int k = centre - kTaps + 1; k <= centre + kTaps; ++k) {
      if (k < 0 || k >= count) continue;
      const double x = at - k, w = (x / kTaps + 1) / 2 * 2 * std::numbers::pi;
      const double window = 0.42 - 0.5 * std::cos(w) + 0.08 * std::cos(2 * w);
      sum += samples[k] / 32768.0 * cutoff * Sinc(cutoff * x) * window;
    }
    sound.samples[i] = static_cast<float>(sum);
  }
  return sound;
}

}  // namespace

Sound Speak(std::string_view text) {
  const std::string words(text);
  cst_wave* const wave = flite_text_to_wave(words.c_str(), &Voice());
  if (!wave || wave->num_samples <= 0 || wave->num_channels != 1 || wave->sample_rate <= 0) {
    if (wave) delete_wave(wave);
    throw std::runtime_error("nothing was spoken for \"" + words + '"');
  }
  Sound sound = Resampled(wave->samples, wave->num_samples, wave->sample_rate);
  delete_wave(wave);
  return sound;
}

synth::Clip GuideClip(std::string name, const Sound& speech) {
  float peak = 0;
  for (const float sample : speech.samples) peak = std::max(peak, std::abs(sample));
  if (!(peak > 0)) throw std::invalid_argument(name + " is silent");
  const auto heard = [&](float sample) { return std::abs(sample) > kSilence * peak; };
  const auto first = std::ranges::find_if(speech.samples, heard);
  const auto last = std::ranges::find_if(speech.samples.rbegin(), speech.samples.rend(), heard).base();
  const auto keep = [](double seconds) { return static_cast<std::ptrdiff_t>(seconds * kSampleRate); };
  Sound words;
  words.samples.assign(first - std::min(keep(kLeadIn), first - speech.samples.begin()),
                       last + std::min(keep(kTail), speech.samples.end() - last));
  // The effects' finish cuts what is inaudible at the end and fades out over the last moment.
  return synth::Effect(std::move(name), words.Shaped(synth::Swell(kFadeIn, words.seconds(), 1)));
}

}  // namespace kestrune::voice
