/*
 * Opens the audio device and has SDL2_mixer's music hook call the voice mixer for each buffer on
 * the audio thread. Clips become chunks owned here, and the voices read their samples straight out
 * of that memory.
 */
#include "desktop/speaker.h"

#include <SDL.h>

namespace kestrune {
namespace {

constexpr int kSampleRate = 44100, kStereo = 2, kBufferFrames = 1024;

bool OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

std::span<std::int16_t> AsSamples(Uint8* bytes, std::size_t count) {
  // A buffer of 1024 stereo frames is 4096 bytes, so 2048 samples.
  return {reinterpret_cast<std::int16_t*>(bytes), count / sizeof(std::int16_t)};
}

void FillBuffer(void* mixer, Uint8* bytes, int count) { static_cast<VoiceMixer*>(mixer)->Mix(AsSamples(bytes, count)); }

}  // namespace

Speaker::Speaker(std::filesystem::path sound_dir, LogSink& log) : sound_dir_(std::move(sound_dir)), log_(log) {
  if (!OpenDevice()) {
    log_.Write(LogLevel::kWarning, fmt::format("No audio device, so playing silently: {}", SDL_GetError()));
    // The override priority wins even over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!OpenDevice()) return;
  }
  Mix_HookMusic(FillBuffer, &mixer_);
}

Speaker::~Speaker() {
  // Unhooked first, since the callback still reads samples that clips_ owns.
  Mix_HookMusic(nullptr, nullptr);
  clips_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::span<const std::int16_t> Speaker::Samples(std::string_view clip) {
  // A clip that failed keeps its null entry, so it is not read again.
  const auto [entry, is_new] = clips_.try_emplace(std::string(clip));
  auto& [name, chunk] = *entry;
  if (is_new) {
    chunk.reset(Mix_LoadWAV((sound_dir_ / (name + ".wav")).c_str()));
    if (!chunk) log_.Write(LogLevel::kError, fmt::format("Cannot read the sound \"{}\": {}", name, SDL_GetError()));
  }
  if (!chunk) return {};
  return AsSamples(chunk->abuf, chunk->alen);
}

}  // namespace kestrune
