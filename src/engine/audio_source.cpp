#include "engine/audio_source.h"

#include "engine/device.h"

namespace kestrune {
namespace {

// More than ever sound at once, so a change of volume reaches every one that is still playing.
constexpr std::size_t kRememberedOneShots = 32;

AudioOutput& Output() { return Device::Current().ports().audio; }

}  // namespace

void AudioSource::Play() {
  Stop();
  if (!clip_.empty()) voice_ = Output().Play(clip_, volume_, loop_);
}

void AudioSource::Play(std::string_view clip) {
  clip_ = clip;
  Play();
}

void AudioSource::Stop() { Output().Stop(std::exchange(voice_, 0)); }

bool AudioSource::playing() const { return Output().IsPlaying(voice_); }

void AudioSource::PlayOneShot(std::string_view clip, float volume_scale) {
  if (recent_one_shots_.size() == kRememberedOneShots) recent_one_shots_.pop_front();
  recent_one_shots_.push_back({Output().Play(clip, volume_ * volume_scale, false), volume_scale});
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  Output().SetVolume(voice_, volume_);
  for (const OneShot& shot : recent_one_shots_) Output().SetVolume(shot.voice, volume_ * shot.volume_scale);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  Output().SetLoop(voice_, loop);
}

}  // namespace kestrune
