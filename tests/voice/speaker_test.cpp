#include "voice/speaker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kestrune::voice {
namespace {

using synth::Sound;

TEST(GuideClip, CutsTheSilenceAtTheEndsToABreathAndFadesAcrossIt) {
  Sound speech(2.0);
  const Sound words = synth::Tone(0.5, synth::Steady(220));
  speech.Add(words, 0.7);
  const synth::Clip clip = GuideClip("line", speech);
  const Sound& sound = clip.channels.at(0);
  EXPECT_NEAR(sound.seconds(), 0.5, 0.12);
  EXPECT_NEAR(synth::Loudness(sound), synth::kEffectLoudness, 0.5);
  EXPECT_NEAR(sound.samples.front(), 0, 1e-3);
  EXPECT_NEAR(sound.samples.back(), 0, 1e-3);
  EXPECT_THROW(GuideClip("quiet", Sound(1.0)), std::invalid_argument);
}

TEST(Speak, TurnsALineIntoSpeechAtTheGamesRate) {
  const Sound short_line = Speak("Tap your dice.");
  const Sound long_line = Speak("Tap your dice to roll it. Let's hope for a six!");
  EXPECT_GT(short_line.seconds(), 0.5);
  EXPECT_GT(long_line.seconds(), short_line.seconds() + 1);
  EXPECT_TRUE(std::ranges::any_of(long_line.samples, [](float sample) { return std::abs(sample) > 0.05f; }));
}

}  // namespace
}  // namespace kestrune::voice
