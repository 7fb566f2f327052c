// Preferences that last on disk. A thread of its own writes them, so a frame waits only when it asks to, and always
// whole batches in one transaction, so a kill at any moment leaves the state after some frame. What cannot be written
// is kept, reported and tried again.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "desktop/preference_file.h"
#include "engine/log.h"
#include "engine/preferences.h"

namespace kestrune {

class SqlitePreferenceStore final : public PreferenceStore {
 public:
  // A damaged file is set aside and a new one begun. Any other trouble throws. The writing thread also uses `log`.
  SqlitePreferenceStore(const std::filesystem::path& path, LogSink& log);

  // What to tell the player if the file was damaged.
  const std::optional<std::string>& damage_notice() const { return damage_notice_; }

  // What the file held when it was opened.
  PreferenceMap Load() override { return opened_with_; }
  void Write(PreferenceChanges changes) override;
  bool WaitStored() override;

  // Stores what is still waiting, and throws if it cannot. The destructor does the same but only logs.
  void Close();

 private:
  void Open(const std::filesystem::path& path);
  void KeepWriting(std::stop_token stop);
  void WriteWaiting();

  LogSink& log_;
  std::optional<PreferenceFile> file_;
  PreferenceMap opened_with_;
  std::optional<std::string> damage_notice_;
  std::optional<std::string> failure_;  // Of the last write.

  std::mutex mutex_;
  std::condition_variable_any changed_, stored_;
  PreferenceChanges waiting_;
  bool writing_ = false;  // A batch taken from `waiting_` is on its way to the file.
  std::jthread writer_;
};

}  // namespace kestrune
