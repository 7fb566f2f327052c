#include "synth/clip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "synth/instruments.h"

namespace kestrune::synth {
namespace {

// 1 for the same sound at any loudness, near 0 for unrelated ones.
double Likeness(const std::vector<float>& a, const std::vector<float>& b) {
  const auto dot = [](const std::vector<float>& x, const std::vector<float>& y) {
    return std::inner_product(x.begin(), x.begin() + std::ssize(x.size() < y.size() ? x : y), y.begin(), 0.0);
  };
  return std::abs(dot(a, b)) / std::sqrt(dot(a, a) * dot(b, b));
}

TEST(Effects, AreShortDistinctEvenlyLoudAndStartAndEndInSilence) {
  const std::vector<Clip> clips = Effects();
  for (const Clip& clip : clips) {
    SCOPED_TRACE(clip.name);
    const Sound& sound = clip.channels.at(0);
    EXPECT_LT(sound.seconds(), 2.5);
    EXPECT_GT(Loudness(sound), kTickLoudness - 4);
    EXPECT_LT(Loudness(sound), kEffectLoudness + 0.5);
    EXPECT_TRUE(std::ranges::all_of(sound.samples, [](float sample) { return std::abs(sample) < 0.89f; }));
    EXPECT_NEAR(sound.samples.front(), 0, 1e-3);
    EXPECT_NEAR(sound.samples.back(), 0, 1e-3);
    for (const Clip* other = clips.data(); other != &clip; ++other) {
      EXPECT_LT(Likeness(sound.samples, other->channels[0].samples), 0.8) << other->name;
    }
  }
}

TEST(Tunes, LoopWithoutASeamOrAGap) {
  for (const Clip& clip : Tunes()) {
    for (const Sound& channel : clip.channels) {
      EXPECT_NEAR(channel.samples.back(), channel.samples.front(), 0.005) << clip.name;
      Sound ending;
      ending.samples.assign(channel.samples.end() - kSampleRate / 4, channel.samples.end());
      EXPECT_GT(Loudness(ending), kMusicLoudness - 20) << clip.name;
    }
  }
}

TEST(Ambiences, AreEvenlyLoudAndJoinTheirOwnStartWithoutAClick) {
  for (const Clip& clip : Ambiences()) {
    const Sound& sound = clip.channels.at(0);
    EXPECT_GT(Loudness(sound), kTickLoudness - 4) << clip.name;
    EXPECT_LT(Loudness(sound), kEffectLoudness + 0.5) << clip.name;
    EXPECT_NEAR(sound.samples.back(), sound.samples.front(), 0.01) << clip.name;
  }
}

TEST(Scores, PutNotesAtTheirPitchesAndTimes) {
  const Instrument sine = [](double hertz, double seconds) { return Tone(seconds, Steady(hertz)); };
  const Sound expected =
      Tone(0.5, Steady(440)).Add(Tone(0.25, Steady(277.18)), 0.75).Add(Tone(0.25, Steady(932.33)), 0.75);
  EXPECT_GT(Likeness(Play(sine, 0.25, "A4:2 | . C#4+Bb5").samples, expected.samples), 0.999);
  EXPECT_THROW(Play(sine, 1, "H4"), std::invalid_argument);
}

}  // namespace
}  // namespace kestrune::synth
