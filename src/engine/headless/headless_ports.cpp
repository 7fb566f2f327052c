/*
 * Records what the engine does through its ports in plain containers that a test can read back, or
 * passes it to a callback that the test supplies. Order matters in two places: TakeErrors goes on
 * from where it last stopped, and a request gets its answer in a Poll after its Send.
 */
#include "engine/headless/headless_ports.h"

#include <algorithm>
#include <stdexcept>

namespace kestrune {

bool MemoryLog::Contains(std::string_view part) const {
  return std::ranges::any_of(lines, [&](const Line& line) { return line.text.find(part) != std::string::npos; });
}

int MemoryLog::Count(std::string_view part) const {
  return static_cast<int>(
      std::ranges::count_if(lines, [&](const Line& line) { return line.text.find(part) != std::string::npos; }));
}

std::vector<std::string> MemoryLog::TakeErrors() {
  std::vector<std::string> errors;
  // The mark passes lines of every level: with 5 lines already read and 2 added, the next call
  // looks only at indices 5 and 6.
  for (; taken_ < lines.size(); ++taken_) {
    if (lines[taken_].level == LogLevel::kError) errors.push_back(lines[taken_].text);
  }
  return errors;
}

void MemoryPreferenceStore::Write(PreferenceChanges changes) {
  for (auto& [key, value] : changes) {
    // A key without a value is a deletion.
    if (value) {
      values[key] = std::move(*value);
    } else {
      values.erase(key);
    }
  }
}

AudioOutput::Voice RecordingAudio::Play(std::string_view clip, float volume, bool loop) {
  voices_.push_back({std::string(clip), volume, loop});
  // A voice is its index plus one, so the first is 1 and 0 stays free to mean none. Entries are
  // never removed, as that would shift the later numbers.
  return voices_.size();
}

void RecordingAudio::SetVolume(Voice voice, float volume) {
  if (Playing* playing = Find(voice)) playing->volume = volume;
}

void RecordingAudio::SetLoop(Voice voice, bool loop) {
  if (Playing* playing = Find(voice)) playing->loop = loop;
}

void RecordingAudio::Stop(Voice voice) {
  if (Playing* playing = Find(voice)) playing->stopped = true;
}

int RecordingAudio::TimesPlayed(std::string_view clip) const {
  return static_cast<int>(std::ranges::count(voices_, clip, &Playing::clip));
}

RecordingAudio::Playing* RecordingAudio::Find(Voice voice) {
  if (voice == 0 || voice > voices_.size() || voices_[voice - 1].stopped) return nullptr;
  return &voices_[voice - 1];
}

HttpClient::Pending MemoryHttpClient::Send(HttpRequest request) {
  auto pending = std::make_shared<Pending::element_type>();
  waiting_.emplace_back(std::move(request), pending);
  return pending;
}

void MemoryHttpClient::Poll() {
  // Emptied before anything is served, so a request sent from inside serve waits for the next poll
  // instead of growing the vector under this loop.
  for (const auto& [request, wanted] : std::exchange(waiting_, {})) {
    if (const Pending pending = wanted.lock()) *pending = serve ? serve(request) : HttpResponse{.error = "no network"};
  }
}

bool HeadlessHost::OpenUrl(std::string_view url) {
  if (!IsWebAddress(url)) return false;
  opened_urls.emplace_back(url);
  return true;
}

void HeadlessHost::SavePicture(const Frame& frame, const std::filesystem::path& file) {
  if (!photographer) throw std::runtime_error("this device has no screen to take a picture of");
  photographer(frame, file);
}

}  // namespace kestrune
