/*
 * Plays the game's sounds through a manager that outlives its scene and checks which clips are
 * audible, how often they were started and which requests are logged as errors. The fixture
 * registers three scenes and loads the first, which creates the manager; tests then change scenes
 * or call it directly. The table tests need no device and compare the names with the sound files
 * on disk.
 */
#include "game/audio/audio_manager.h"

#include <filesystem>

#include "game/audio/sound_relays.h"
#include "game/audio/sound_table.h"
#include "game/tutorial/tutorial_lines.h"
#include "support/device_test.h"

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class Sounds : public DeviceTest {
 protected:
  Sounds() {
    auto table = GameSounds();
    // Two made-up lines stand in for the guide, so the tests do not depend on its real clips.
    table.at(AudioManager::TutorialSounds).sounds = {"line0", "line1"};
    Scenes().Add("Loading", [table](Node& root) { root.AddChild("Audio").Add<AudioManager>(table); });
    Scenes().Add("Menu", [](Node&) {});
    Scenes().Add("Match", [](Node&) {});
    Load(0);
    audio = AudioManager::Instance();
  }

  void Load(int scene) {
    Scenes().Load(scene);
    RunFrames();
  }

  // The clips that can be heard now, looping ones starred.
  std::vector<std::string> Audible() const {
    std::vector<std::string> clips;
    for (const auto& voice : ports.audio.voices()) {
      if (!voice.stopped && voice.volume > 0) clips.push_back(voice.clip + (voice.loop ? "*" : ""));
    }
    return clips;
  }

  Ref<AudioManager> audio;
};

TEST_F(Sounds, TheThemeBelongsToTheMenuAndTheWinMusicKeepsItsLoop) {
  EXPECT_THAT(Audible(), ElementsAre());
  Load(1);
  Load(1);
  EXPECT_THAT(Audible(), ElementsAre("theme*"));
  // Loading the menu again starts the theme afresh, and the earlier voice must be gone or it would
  // be heard twice.
  EXPECT_EQ(ports.audio.TimesPlayed("theme"), 2);
  Load(2);
  EXPECT_THAT(Audible(), ElementsAre());
  audio->PlayWinnerTheme();
  EXPECT_THAT(Audible(), ElementsAre("win*"));

  Load(0);  // Brings a second manager, which must not take over.
  audio->PlaySound(AudioManager::CoinSound);
  EXPECT_THAT(Audible(), ElementsAre("coin"));
}

TEST_F(Sounds, TeamsAndIndicesFindTheirClipsAndOthersPlayNothing) {
  // Teams 0 and 5 have no sound of their own: they stay silent and, unlike the bad indices below,
  // log nothing.
  for (const int team : {0, 5}) {
    audio->PlayAttackSound(team);
    audio->PlayDeathSound(team);
  }
  audio->PlayAttackSound(2);
  audio->PlayDeathSound(4);
  audio->PlaySound(19, 3);
  audio->PlaySound(27, 3);
  NewNode().Add<PlaySound>().PlayDiceRollSound();
  EXPECT_THAT(TakeErrors(), SizeIs(0));

  // Each pair and the random pick log one error, six in all. Type 27 fails at index 1 though index
  // 3 has just played, so a gap inside a list is refused as well.
  for (const auto& [type, index] : {std::pair(-1, 0), {29, 0}, {13, 2}, {13, -1}, {27, 1}})
    audio->PlaySound(type, index);
  audio->PlayRandomSound(AudioManager::BurningSound);
  EXPECT_THAT(TakeErrors(), SizeIs(6));
  EXPECT_THAT(Audible(), ElementsAre("rani_attack", "magician_death", "nuke_hit", "notify_refused", "dice_roll"));
}

TEST_F(Sounds, TheMainVolumeSilencesAllButTheSecondSourceWithoutRestartingAnything) {
  Load(1);
  audio->PlaySound(AudioManager::Swipe);
  audio->audioSource->SetVolume(0);
  audio->PlaySound(AudioManager::ButtonClick);
  audio->PlaySoundInLoop(AudioManager::SpinnerSound, 0);
  EXPECT_THAT(Audible(), ElementsAre("spinner_tick*"));
  audio->audioSource->SetVolume(1);
  // The theme and the swipe were only muted and are heard again. The button click, asked for at
  // volume 0, does not turn up afterwards.
  EXPECT_THAT(Audible(), ElementsAre("theme*", "swipe", "spinner_tick*"));
  EXPECT_EQ(ports.audio.TimesPlayed("theme"), 1);
}

TEST_F(Sounds, AVoiceLineCutsOffTheLastUnlessTheVoiceIsOff) {
  audio->PlayTutorialSound(AudioManager::TutorialSounds, 0);
  audio->PlayTutorialSound(AudioManager::TutorialSounds, 1);
  audio->tutorialVolume = 0;
  // With the voice off, the request neither plays nor cuts off the line still being spoken.
  audio->PlayTutorialSound(AudioManager::TutorialSounds, 0);
  EXPECT_THAT(Audible(), ElementsAre("line1"));
}

TEST_F(Sounds, AFadeGivesTheVolumeBackAndSparesANewLine) {
  for (const bool interrupted : {false, true}) {
    audio->PlayTutorialSound(AudioManager::TutorialSounds, 0);
    audio->StopTutorialSound();
    RunFor(0.1f);
    EXPECT_NEAR(audio->audioSource->volume(), 0.5f, 0.01f);
    // Stopping again halfway through the 0.2 s fade must neither start it over nor take the half
    // volume for the one to give back.
    audio->StopTutorialSound();
    if (interrupted) audio->PlayTutorialSound(AudioManager::TutorialSounds, 1);
    RunFor(0.1f);
    // In the second round the new line has to play on past the moment when the old fade would have
    // ended, at full volume.
    EXPECT_EQ(audio->audioSource->playing(), interrupted);
    EXPECT_EQ(audio->audioSource->volume(), 1);
  }
}

TEST(SoundTable, NamesOnlyClipsThatTheBuildMakes) {
  const auto table = GameSounds();
  EXPECT_THAT(table, SizeIs(AudioManager::TutorialSounds + 1));
  for (const SoundList& category : table) {
    for (const std::string& clip : category.sounds) {
      // An empty name is allowed: it marks an entry without a clip.
      EXPECT_TRUE(clip.empty() || std::filesystem::exists(KESTRUNE_ASSET_DIR "/sounds/" + clip + ".wav")) << clip;
    }
  }
}

// 16-bit mono at 44.1 kHz behind a 44-byte header, as the build writes every clip.
TEST(SoundTable, SpeaksEveryLineOfTheGuideInAFewSeconds) {
  const std::vector<std::string> guide = GameSounds().at(AudioManager::TutorialSounds).sounds;
  ASSERT_THAT(guide, SizeIs(kTutorialLines.size()));
  for (const std::string& clip : guide) {
    const auto file = std::filesystem::path(KESTRUNE_ASSET_DIR "/sounds") / (clip + ".wav");
    ASSERT_TRUE(std::filesystem::exists(file)) << clip;
    // Two bytes a sample make 88200 bytes a second, so a clip of 4 s has 352844 bytes with its
    // header.
    const double seconds = static_cast<double>(std::filesystem::file_size(file) - 44) / (2 * 44100);
    EXPECT_GT(seconds, 1) << clip;
    EXPECT_LT(seconds, 8) << clip;
  }
}

}  // namespace
}  // namespace kestrune
