// Plays one clip at a time, which can be looped and stopped, and any number of one-shots over it. The source's volume
// applies to all of them, also while they play. Its clip stops when it is disabled or destroyed.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/audio_output.h"
#include "engine/behaviour.h"

namespace kestrune {

class AudioSource final : public Behaviour {
 public:
  AudioSource() = default;
  AudioSource(std::string clip, bool loop) : clip_(std::move(clip)), loop_(loop) {}

  // Starts the clip from its beginning, in place of whatever was playing.
  void Play();
  void Play(std::string_view clip);
  void Stop();
  bool playing() const;

  void PlayOneShot(std::string_view clip, float volume_scale = 1);

  float volume() const { return volume_; }
  void SetVolume(float volume);
  void SetLoop(bool loop);

 private:
  struct OneShot {
    AudioOutput::Voice voice;
    float volume_scale;
  };

  void OnDisable() override { Stop(); }

  std::string clip_;
  bool loop_ = false;
  float volume_ = 1;
  AudioOutput::Voice voice_ = 0;
  std::deque<OneShot> recent_one_shots_;
};

}  // namespace kestrune
