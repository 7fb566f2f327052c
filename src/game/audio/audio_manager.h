// The one sound player of the game, kept across scenes. Callers choose what to play, by category and clip index; it
// only starts the theme in the menu and stops the music elsewhere. Music, effects and the tutorial's voice all go
// through `audioSource`, so its volume is the game's sound setting.
#pragma once

#include <string>
#include <vector>

#include "engine/audio_source.h"
#include "engine/behaviour.h"

namespace kestrune {

struct SceneInfo;

// The clips of one category.
struct SoundList {
  std::string name;
  std::vector<std::string> sounds;
};

class AudioManager final : public Single<AudioManager> {
 public:
  enum soundType {
    ThemeMusic,
    VikingRun,
    VikingAttack,
    VikingDeath,
    TribalRun,
    TribalAttck,
    TribalDeath,
    KnightRun,
    KnightAttack,
    KnightDeath,
    MagicianRun,
    MagicianAttack,
    MagicianDeath,
    DiceRoll,
    Swipe,
    FireWork,
    BurningSound,
    ShieldSounds,
    SpawnSounds,
    NukeSounds,
    FreezeSounds,
    FinalPosSound,
    WinMusic,
    ButtonClick,
    CoinSound,
    ChestSounds,
    SpinnerSound,
    NotifyAlert,
    TutorialSounds,
  };

  // Clip indices within a category.
  enum NukeType { NukeClick, NukeAlarm, NukeLaunch, NukeHit };
  enum ShieldType { ShieldClick, ShieldApply };
  enum FreezeType { FreezeClick, FreezeApply };
  enum SpawnType { SpawnClick, SpawnApply };
  enum FireworkType { Launch, Blast1, Blast2, Blast3 };

  // Entry k of `soundList` is category k. Asking for a clip that it lacks logs an error and plays nothing.
  explicit AudioManager(std::vector<SoundList> soundList) : soundList_(std::move(soundList)) {}

  // One-shots, which overlap freely and leave the music alone.
  void PlaySound(int type, int index = 0);
  void PlayRandomSound(int type);
  void PlayInSeriesSound(int type) { PlaySound(type); }
  // For the team numbers 1 to 4; any other plays nothing.
  void PlayAttackSound(int team);
  void PlayDeathSound(int team);

  // These take the place of whatever the main source is playing.
  void PlayTheme(int type, int themeIndex);
  void PlayWinnerTheme() { PlayTheme(WinMusic, 0); }
  void PlayTutorialSound(int type, int index);

  void StopTutorialSound();
  Routine FadeOutAndStop(Seconds fadeDuration);

  // Loops on the second source, which the sound setting does not reach.
  void PlaySoundInLoop(int type, int index);

  Ref<AudioSource> audioSource;
  Ref<AudioSource> tempAudiosource;
  bool is_vibrate = true;
  float tutorialVolume = 1;  // 0 switches the tutorial's voice off.

 private:
  void Awake() override;
  void Start() override;
  void OnSceneLoaded(const SceneInfo& scene);
  void PlayCharacterSound(int team, soundType reds);
  // Null when there is no such clip.
  const std::string* Clip(int type, int index) const;

  std::vector<SoundList> soundList_;
  Job fade_;
};

inline void PlayClick() { AudioManager::Instance()->PlaySound(AudioManager::ButtonClick); }

}  // namespace kestrune
