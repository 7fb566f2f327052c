// Port: the loudspeaker. A clip is named like its file in assets/sounds, without the extension.
#pragma once

#include <cstdint>
#include <string_view>

namespace kestrune {

class AudioOutput {
 public:
  // One playing of a clip. A number is never used twice, and 0 is no voice.
  using Voice = std::uint64_t;

  virtual ~AudioOutput() = default;

  // Voices overlap freely. The volume goes from 0 to 1.
  virtual Voice Play(std::string_view clip, float volume, bool loop) = 0;
  virtual bool IsPlaying(Voice voice) = 0;
  // These do nothing to a voice that has ended.
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void SetLoop(Voice voice, bool loop) = 0;
  virtual void Stop(Voice voice) = 0;
};

}  // namespace kestrune
