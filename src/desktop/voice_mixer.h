// Adds up the voices that are playing, for the audio thread, while the game thread starts and changes them. There is
// no fixed number of channels, so nothing is ever cut off to make room, and a voice can stop looping while it plays.
// Samples are 16-bit stereo, left and right in turn.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio_output.h"

namespace kestrune {

class VoiceMixer {
 public:
  using Voice = AudioOutput::Voice;

  // The samples must outlive the voice. With none there is no voice.
  Voice Play(std::span<const std::int16_t> samples, float volume, bool loop);
  bool IsPlaying(Voice voice);
  void SetVolume(Voice voice, float volume);
  void SetLoop(Voice voice, bool loop);
  void Stop(Voice voice);

  // Fills `output` with what comes next.
  void Mix(std::span<std::int16_t> output);

 private:
  struct Playing {
    std::span<const std::int16_t> samples;
    float volume;
    float heard_volume;  // Glides to the volume over one buffer, because a jump would click.
    bool loop;
    bool stopped = false;
    std::size_t next = 0;
  };

  void Change(Voice voice, auto change);
  // False when the voice has ended.
  bool AddToSum(Playing& playing);

  std::mutex mutex_;
  std::map<Voice, Playing> voices_;
  Voice last_voice_ = 0;
  std::vector<float> sum_;
};

}  // namespace kestrune
