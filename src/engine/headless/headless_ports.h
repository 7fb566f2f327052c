// Ports that live in memory, for the simulator and the tests. They outlast any number of devices, as a phone's
// storage outlasts the runs of a game.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio_output.h"
#include "engine/device.h"
#include "engine/host.h"
#include "engine/http.h"
#include "engine/log.h"
#include "engine/preferences.h"

namespace kestrune {

class MemoryLog final : public LogSink {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  LogLevel threshold() const override { return heard ? LogLevel::kDebug : least_level; }
  void Write(LogLevel level, std::string_view line) override {
    Line written{level, std::string(line)};
    if (heard) heard(written);
    if (level >= least_level) lines.push_back(std::move(written));
  }

  void Clear() { lines.resize(taken_ = 0); }
  bool Contains(std::string_view part) const;
  // The lines that contain it.
  int Count(std::string_view part) const;
  // The error lines since the last call.
  std::vector<std::string> TakeErrors();

  LogLevel least_level = LogLevel::kDebug;
  std::vector<Line> lines;
  // Hears each line as it is written, in the middle of whatever wrote it, at every level, kept or not: for a test that
  // looks at the device then.
  std::function<void(const Line&)> heard;

 private:
  std::size_t taken_ = 0;
};

class MemoryPreferenceStore final : public PreferenceStore {
 public:
  PreferenceMap Load() override { return values; }
  void Write(PreferenceChanges changes) override;
  bool WaitStored() override {
    waited_for = values;
    return true;
  }

  PreferenceMap values;
  // What was written when the last wait began: what a store on a disk would surely hold by its end.
  PreferenceMap waited_for;
};

// Remembers what was played. A voice plays until it is stopped.
class RecordingAudio final : public AudioOutput {
 public:
  struct Playing {
    std::string clip;
    float volume;
    bool loop;
    bool stopped = false;
  };

  Voice Play(std::string_view clip, float volume, bool loop) override;
  bool IsPlaying(Voice voice) override { return Find(voice) != nullptr; }
  void SetVolume(Voice voice, float volume) override;
  void SetLoop(Voice voice, bool loop) override;
  void Stop(Voice voice) override;

  int TimesPlayed(std::string_view clip) const;
  const std::vector<Playing>& voices() const { return voices_; }

 private:
  Playing* Find(Voice voice);

  std::vector<Playing> voices_;
};

// Answers each request at the next poll through `serve`. Without one, every request fails.
class MemoryHttpClient final : public HttpClient {
 public:
  Pending Send(HttpRequest request) override;
  void Poll() override;

  std::function<HttpResponse(const HttpRequest&)> serve;

 private:
  std::vector<std::pair<HttpRequest, Pending::weak_type>> waiting_;
};

class HeadlessHost final : public Host {
 public:
  std::int64_t UtcSeconds() override { return static_cast<std::int64_t>(utc); }
  std::string Description() override { return "headless"; }
  std::string ClipboardText() override { return clipboard; }
  void SetClipboardText(std::string_view text) override { clipboard = text; }
  bool OpenUrl(std::string_view url) override;
  void Vibrate() override { ++vibrations; }
  void KeepScreenAwake(bool awake) override { screen_kept_awake = awake; }
  std::filesystem::path CacheFolder() override { return files; }
  std::filesystem::path PicturesFolder() override { return files / "Pictures"; }
  void SavePicture(const Frame& frame, const std::filesystem::path& file) override;
  std::string PaintSprite(const Sprite& sprite) override { return painter ? painter(sprite) : ""; }

  double utc = 1'800'000'000;  // Whoever ticks the device moves it.
  std::string clipboard;
  std::vector<std::string> opened_urls;
  std::filesystem::path files = "/nonexistent";  // Give it a real folder, or nothing can be written.
  int vibrations = 0;
  bool screen_kept_awake = false;
  // Without one, saving a picture fails.
  std::function<void(const Frame&, const std::filesystem::path&)> photographer;
  // Without one, no sprite can be painted.
  std::function<std::string(const Sprite&)> painter;
};

struct HeadlessPorts {
  Ports ports() { return {log, preferences, audio, http, host}; }

  MemoryLog log;
  MemoryPreferenceStore preferences;
  RecordingAudio audio;
  MemoryHttpClient http;
  HeadlessHost host;
};

}  // namespace kestrune
