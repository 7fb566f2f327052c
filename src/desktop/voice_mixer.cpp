/*
 * Mixes in floating point: Mix clears a sum, has the voices add their samples to it through
 * AddToSum, and limits the result to 16 bits. One mutex guards the voices, so changes fall between
 * buffers. A stopped voice is only marked, and fades out over the next buffer before it is erased.
 */
#include "desktop/voice_mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math.h"

namespace kestrune {
namespace {

constexpr float kFullScale = std::numeric_limits<std::int16_t>::max();
constexpr float kKnee = 0.8f * kFullScale;

// Loud sounds on top of each other are rounded off, where clipping would crackle.
std::int16_t Limit(float sample) {
  constexpr float kHeadroom = kFullScale - kKnee;
  const float excess = std::abs(sample) - kKnee;
  // Below the knee samples pass unchanged; above it they near full scale without passing it. A sum
  // of 40000 comes out at about 32575.
  if (excess > 0) sample = std::copysign(kKnee + kHeadroom * std::tanh(excess / kHeadroom), sample);
  return static_cast<std::int16_t>(std::lround(sample));
}

}  // namespace

VoiceMixer::Voice VoiceMixer::Play(std::span<const std::int16_t> samples, float volume, bool loop) {
  if (samples.empty()) return 0;
  const std::lock_guard lock(mutex_);
  voices_.emplace(++last_voice_, Playing{samples, Clamp01(volume), Clamp01(volume), loop});
  return last_voice_;
}

void VoiceMixer::Change(Voice voice, auto change) {
  const std::lock_guard lock(mutex_);
  // A stopped voice counts as ended here, even while its fade is still to be mixed.
  if (const auto found = voices_.find(voice); found != voices_.end() && !found->second.stopped) change(found->second);
}

bool VoiceMixer::IsPlaying(Voice voice) {
  bool found = false;
  Change(voice, [&](const Playing&) { found = true; });
  return found;
}

void VoiceMixer::SetVolume(Voice voice, float volume) {
  Change(voice, [=](Playing& playing) {
    playing.volume = Clamp01(volume);
    // Nothing has been heard yet, so there is no jump to smooth.
    if (playing.next == 0) playing.heard_volume = playing.volume;
  });
}

void VoiceMixer::SetLoop(Voice voice, bool loop) {
  Change(voice, [=](Playing& playing) { playing.loop = loop; });
}

void VoiceMixer::Stop(Voice voice) {
  // The volume goes first, because Change passes over a voice once it is stopped.
  SetVolume(voice, 0);
  Change(voice, [](Playing& playing) { playing.stopped = true; });
}

void VoiceMixer::Mix(std::span<std::int16_t> output) {
  const std::lock_guard lock(mutex_);
  sum_.assign(output.size(), 0);
  for (auto voice = voices_.begin(); voice != voices_.end();) {
    voice = AddToSum(voice->second) ? std::next(voice) : voices_.erase(voice);
  }
  std::ranges::transform(sum_, output.begin(), Limit);
}

bool VoiceMixer::AddToSum(Playing& playing) {
  for (std::size_t i = 0; i < sum_.size(); ++i) {
    // Checked before reading, so a voice that ran out exactly at a buffer's end can still be made
    // to loop before the next one.
    if (playing.next == playing.samples.size()) {
      if (!playing.loop) return false;
      playing.next = 0;
    }
    const float share = static_cast<float>(i + 1) / static_cast<float>(sum_.size());
    sum_[i] += playing.samples[playing.next++] * Lerp(playing.heard_volume, playing.volume, share);
  }
  playing.heard_volume = playing.volume;
  return !playing.stopped;
}

}  // namespace kestrune
