/*
 * Plays clips by category and index through two sources. Requests pass through Clip, so an unknown
 * one leaves the current sound alone. One-shots and themes share the main source, whose volume the
 * tutorial's fade borrows and gives back; loops have the other source.
 */
#include "game/audio/audio_manager.h"

#include "engine/random.h"
#include "engine/scene_manager.h"
#include "game/scene_names.h"

namespace kestrune {
namespace {

constexpr int kTeams = 4;
constexpr int kCategoriesPerTeam = AudioManager::TribalRun - AudioManager::VikingRun;
constexpr Seconds kVoiceFade = 0.2f;

}  // namespace

void AudioManager::Awake() {
  if (!BecomeLastingInstance()) return;
  audioSource = node().Add<AudioSource>();
  tempAudiosource = node().Add<AudioSource>();
}

void AudioManager::Start() { Listen(Scenes().OnSceneLoaded, &AudioManager::OnSceneLoaded); }

void AudioManager::OnSceneLoaded(const SceneInfo& scene) {
  if (scene.build_index != kMenuScene.build_index) return audioSource->Stop();
  audioSource->SetLoop(true);
  PlayTheme(ThemeMusic, 0);
}

void AudioManager::PlaySound(int type, int index) {
  if (const std::string* clip = Clip(type, index)) audioSource->PlayOneShot(*clip, audioSource->volume());
}

void AudioManager::PlayRandomSound(int type) {
  // Checking clip 0 first proves that the category exists and is not empty before its size is
  // read.
  if (Clip(type, 0)) PlaySound(type, Rng().Range(0, static_cast<int>(soundList_[type].sounds.size())));
}

void AudioManager::PlayAttackSound(int team) { PlayCharacterSound(team, VikingAttack); }

void AudioManager::PlayDeathSound(int team) { PlayCharacterSound(team, VikingDeath); }

void AudioManager::PlayCharacterSound(int team, soundType reds) {
  // Relies on each team's categories following the same order in soundType: team 3 attacking gives
  // 2 + 2 * 3 = 8, KnightAttack.
  if (team >= 1 && team <= kTeams) PlaySound(reds + (team - 1) * kCategoriesPerTeam);
}

void AudioManager::PlayTheme(int type, int themeIndex) {
  const std::string* clip = Clip(type, themeIndex);
  if (!clip) return;
  fade_.Cancel();  // It was meant for the old clip, and would silence the new one.
  audioSource->Play(*clip);
}

void AudioManager::PlayTutorialSound(int type, int index) {
  if (tutorialVolume > 0) PlayTheme(type, index);
}

void AudioManager::StopTutorialSound() {
  // A second fade begun during the first would take the half-lowered volume for the sound setting
  // and restore that.
  if (audioSource->playing() && !fade_.running()) fade_ = Run(FadeOutAndStop(kVoiceFade));
}

Routine AudioManager::FadeOutAndStop(Seconds fadeDuration) {
  const float start_volume = audioSource->volume();
  // The volume is the sound setting, so it comes back however the fade ends.
  const Finally restore([&] { audioSource->SetVolume(start_volume); });
  co_await Over(fadeDuration, [&](float t) { audioSource->SetVolume(start_volume * (1 - t)); });
  // Comes before `restore` runs at the end of the routine, so the clip is not heard again at full
  // volume.
  audioSource->Stop();
}

void AudioManager::PlaySoundInLoop(int type, int index) {
  const std::string* clip = Clip(type, index);
  if (!clip) return;
  tempAudiosource->SetLoop(true);
  tempAudiosource->Play(*clip);
}

const std::string* AudioManager::Clip(int type, int index) const {
  if (type >= 0 && type < std::ssize(soundList_)) {
    const auto& sounds = soundList_[type].sounds;
    // An empty name counts as missing, just like an index out of range.
    if (index >= 0 && index < std::ssize(sounds) && !sounds[index].empty()) return &sounds[index];
  }
  Log::Error("There is no clip {} in sound category {}", index, type);
  return nullptr;
}

}  // namespace kestrune
