// A finished clip: brought to the game's loudness, and ready to be written as a WAV file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "synth/sound.h"

namespace kestrune::synth {

// Loudnesses, in decibels below full scale. What is heard all the time, and the music, stay under the effects.
inline constexpr double kEffectLoudness = -19, kTickLoudness = -26, kMusicLoudness = -21;

struct Clip {
  std::string name;
  std::vector<Sound> channels;
  bool loops = false;
};

// Of the loudest fifth of a second, not counting rumble that small loudspeakers lose.
double Loudness(const Sound& sound);

Clip Effect(std::string name, const Sound& sound, double loudness = kEffectLoudness);
// What rings on after `seconds` is wrapped round to the start, so that the loop has no seam.
Clip Loop(std::string name, std::vector<Sound> channels, double seconds, double loudness = kMusicLoudness);

// As 16-bit NAME.wav. Throws when it cannot.
void WriteWav(const Clip& clip, const std::filesystem::path& folder);

std::vector<Clip> Effects();
// The longer noises, which the game starts and stops.
std::vector<Clip> Ambiences();
std::vector<Clip> Tunes();

}  // namespace kestrune::synth
