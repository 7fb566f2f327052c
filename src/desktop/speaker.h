// The real loudspeaker, through SDL2_mixer. Clips are read when first played. On a machine with no audio device the
// voices run their course unheard, so whatever waits for one to end still goes on in time.
#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <string>

#include "desktop/c_handle.h"
#include "desktop/voice_mixer.h"
#include "engine/audio_output.h"
#include "engine/log.h"

namespace kestrune {

class Speaker final : public AudioOutput {
 public:
  Speaker(std::filesystem::path sound_dir, LogSink& log);
  ~Speaker() override;

  Voice Play(std::string_view clip, float volume, bool loop) override {
    return mixer_.Play(Samples(clip), volume, loop);
  }
  bool IsPlaying(Voice voice) override { return mixer_.IsPlaying(voice); }
  void SetVolume(Voice voice, float volume) override { mixer_.SetVolume(voice, volume); }
  void SetLoop(Voice voice, bool loop) override { mixer_.SetLoop(voice, loop); }
  void Stop(Voice voice) override { mixer_.Stop(voice); }

 private:
  // None for a clip that cannot be read, which is logged once.
  std::span<const std::int16_t> Samples(std::string_view clip);

  std::filesystem::path sound_dir_;
  LogSink& log_;
  std::map<std::string, CHandle<Mix_Chunk, Mix_FreeChunk>> clips_;
  VoiceMixer mixer_;
};

}  // namespace kestrune
