/*
 * Checks voice mixing by exact sample values, then plays a clip through the whole sound path, with
 * SDL's disk driver standing in for a loudspeaker so the output can be read back.
 */
#include "desktop/speaker.h"

#include <gmock/gmock.h>

#include "engine/headless/headless_ports.h"
#include "support/process.h"

namespace kestrune {
namespace {

using testing::ElementsAre;

TEST(Voices, AddUpLoopUntilToldNotToAndNeverWrapRound) {
  const std::int16_t quiet[] = {100, 200}, loud[] = {30000, -30000};
  std::int16_t heard[4];
  VoiceMixer mixer;
  const auto looping = mixer.Play(quiet, 1, true);
  mixer.Play(quiet, 0.5f, false);
  mixer.Mix(heard);
  EXPECT_THAT(heard, ElementsAre(150, 300, 100, 200));

  mixer.SetLoop(looping, false);
  for (int i = 0; i < 3; ++i) mixer.Play(loud, 1, false);
  mixer.Mix(heard);
  // Three loud voices sum to 90000 and -90000, which are held at 32767 and, symmetrically, -32767
  // rather than wrapping.
  EXPECT_THAT(heard, ElementsAre(32767, -32767, 0, 0));
  EXPECT_FALSE(mixer.IsPlaying(looping));
}

TEST(Speakers, PlayOurClipsToTheAudioDeviceAndLogAMissingOneOnce) {
  const TemporaryFolder folder;
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (folder / "heard").c_str(), 1);
  MemoryLog log;
  {
    // SDL reads the variables when audio opens, so they are set first. Closing the block ends the
    // speaker before its file is read.
    Speaker speaker(KESTRUNE_ASSET_DIR "/sounds", log);
    const auto voice = speaker.Play("button_click", 1, false);
    for (int i = 0; i < 2; ++i) speaker.Play("missing", 1, false);
    EXPECT_TRUE(Eventually([&] { return !speaker.IsPlaying(voice); }));
  }
  EXPECT_NE(ReadFile(folder / "heard").find_first_not_of('\0'), std::string::npos);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("missing")));
}

}  // namespace
}  // namespace kestrune
