/*
 * Builds notes and noises by layering tones and filtered noise under a loudness curve, and plays
 * written scores with them. Struck sounds get their length from their decay times, while blown
 * ones last for the held time plus a short release. The score player turns each note name into a
 * pitch, has the instrument sound it and adds the result at the note's time, so a note that rings
 * on overlaps the next.
 */
#include "synth/instruments.h"

#include <cmath>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string>

namespace kestrune::synth {
namespace {

constexpr double kRingOut = 5;  // Decay times after which nothing is left to hear.

// The pitch as a multiple of the struck one, the strength, and the decay in seconds.
struct Partial {
  double ratio, strength, decay;
};

// Something struck: partials that each die away by themselves.
Sound Struck(double hertz, std::initializer_list<Partial> partials) {
  Sound sound;
  for (const auto& [ratio, strength, decay] : partials) {
    sound.Add(Tone(decay * kRingOut, Steady(hertz * ratio)).Shaped(Strike(0.002, decay)), 0, strength);
  }
  return sound;
}

// Strengths run 1, 1/2, 1/3 and so on, the first being the note's own pitch.
std::vector<double> Sawtooth(int harmonics) {
  std::vector<double> strengths;
  for (int k = 1; k <= harmonics; ++k) strengths.push_back(1.0 / k);
  return strengths;
}

double Hertz(const std::string& note) {
  // A letter's index is its distance from C in semitones; the dots stand for the black keys.
  constexpr std::string_view kLetters = "C.D.EF.G.A.B";
  const std::size_t letter = kLetters.find(note.at(0));
  if (letter == kLetters.npos) throw std::invalid_argument(note + " is not a note");
  const int accidental = note.at(1) == '#' ? 1 : note[1] == 'b' ? -1 : 0;
  const int octave = std::stoi(note.substr(accidental == 0 ? 1 : 2));
  // A4, with index 9, is 440 Hz. For Bb3 the semitones are 11 - 1 - 9 = 1 and the octave is -1,
  // which gives 440 * 2^(-11/12), about 233 Hz.
  return 440 * std::exp2(octave - 4 + (static_cast<int>(letter) + accidental - 9) / 12.0);
}

}  // namespace

Sound Marimba(double hertz, double) { return Struck(hertz, {{1, 1, 0.13}, {4, 0.3, 0.035}, {9.9, 0.06, 0.012}}); }

Sound Bell(double hertz, double) { return Struck(hertz, {{1, 1, 0.2}, {2.76, 0.22, 0.08}, {5.4, 0.07, 0.03}}); }

Sound Lute(double hertz, double) {
  return Tone(0.6, Steady(hertz), Sawtooth(10)).LowPass(Glide(hertz * 9, hertz * 1.5, 0.2)).Shaped(Strike(0.003, 0.12));
}

// The fall is timed to end with the tone: held for 0.5 s, it starts at 0.4 s and takes 0.16 s, up
// to the length of 0.56 s.
Sound Flute(double hertz, double seconds) {
  const double length = seconds + 0.06;
  return Tone(length, Wobble(Steady(hertz), 0.004, 5.2), {1, 0.28, 0.12, 0.03})
      .Add(Noise(length).BandPass(Steady(hertz * 2), 6), 0, 0.25)
      .Shaped(Swell(0.03, seconds * 0.8, seconds * 0.2 + 0.06));
}

Sound Horn(double hertz, double seconds) {
  const double length = seconds + 0.08;
  return Tone(length, Wobble(Steady(hertz), 0.003, 5.5), Sawtooth(12))
      .LowPass(Glide(hertz * 1.2, hertz * 4.5, 0.06))
      .Shaped(Swell(0.02, seconds * 0.75, seconds * 0.25 + 0.08));
}

Sound Bass(double hertz, double seconds) {
  // Ends at `seconds` without ringing on; the last 0.05 s are the fade, so notes must be longer
  // than that.
  return Tone(seconds, Steady(hertz), {1, 0.55, 0.25, 0.1})
      .Shaped(Strike(0.006, 0.3))
      .Shaped(Swell(0.001, seconds - 0.05, 0.05));
}

Sound Thump(double from_hertz, double to_hertz, double decay) {
  return Tone(decay * kRingOut, Glide(from_hertz, to_hertz, decay), {1, 0.15}).Shaped(Strike(0.002, decay));
}

Sound Hiss(double hertz, double decay, std::uint32_t seed) {
  return Noise(decay * kRingOut + 0.02, seed).BandPass(Steady(hertz), 1.2).Shaped(Strike(0.002, decay));
}

Sound Whoosh(double from_hertz, double to_hertz, double seconds) {
  return Noise(seconds)
      .BandPass(Glide(from_hertz, to_hertz, seconds), 3)
      .Shaped(Swell(seconds * 0.6, seconds * 0.6, seconds * 0.4));
}

Sound Clang(double hertz, double decay) {
  return Struck(hertz, {{1, 1, decay}, {1.59, 0.6, decay * 0.8}, {2.31, 0.5, decay * 0.6}, {3.42, 0.3, decay * 0.4}});
}

Sound Cry(const Curve& hertz, double seconds, double brightness) {
  const Sound throat = Tone(seconds, hertz, Sawtooth(20));
  // The two bands shape the vowel and move with `brightness`: they start at 560 and 950 Hz for 1,
  // and at 840 and 1425 Hz for 1.5.
  return throat.BandPass(Glide(560 * brightness, 380 * brightness, seconds), 4)
      .Add(throat.BandPass(Glide(950 * brightness, 720 * brightness, seconds), 5), 0, 0.6)
      .Add(throat.LowPass(Steady(350)), 0, 0.3)
      .Shaped(Swell(0.03, seconds * 0.55, seconds * 0.45));
}

Sound Play(Instrument instrument, double step, std::string_view score) {
  Sound sound;
  double time = 0;
  std::istringstream words{std::string(score)};
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    const std::size_t colon = word.find(':');
    const double seconds = step * (colon == word.npos ? 1 : std::stod(word.substr(colon + 1)));
    std::istringstream chord(word.substr(0, colon));
    // A rest ends this loop at once, yet the time below still moves on. With a step of 0.09 s, "D5
    // A5 . F#5" starts its notes at 0, 0.09 and 0.27 s.
    for (std::string note; std::getline(chord, note, '+') && note != ".";)
      sound.Add(instrument(Hertz(note), seconds), time);
    time += seconds;
  }
  return sound;
}

}  // namespace kestrune::synth
