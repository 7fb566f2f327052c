// Behaviours through which a scene's animations ask for sounds without knowing the AudioManager. The empty operations
// are cues that an animation may still give, for sounds that the token plays itself.
#pragma once

#include "engine/behaviour.h"
#include "game/audio/audio_manager.h"

namespace kestrune {

class PlayAttackSound final : public Behaviour {
 public:
  void PlayAttackSoundClip() const { AudioManager::Instance()->PlaySound(footStepType); }
  void PlayDeathSound() const { AudioManager::Instance()->PlaySound(deathsound); }

  AudioManager::soundType footStepType = AudioManager::VikingAttack;
  AudioManager::soundType deathsound = AudioManager::VikingDeath;
};

class PlaySound final : public Behaviour {
 public:
  void PlayDiceRollSound() const { AudioManager::Instance()->PlaySound(DiceRoll); }
  void PlayAttackSoundClip() const {}
  void PlayDeathSound() const {}

  AudioManager::soundType attacksound = AudioManager::VikingAttack;
  AudioManager::soundType deathsound = AudioManager::VikingDeath;
  AudioManager::soundType DiceRoll = AudioManager::DiceRoll;
};

class PlayFootStepSound final : public Behaviour {
 public:
  void PlayFootSteps() const {}

  AudioManager::soundType footStepType = AudioManager::VikingRun;
};

}  // namespace kestrune
