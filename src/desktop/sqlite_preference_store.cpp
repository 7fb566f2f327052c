/*
 * Passes preference changes from callers to a writing thread through one waiting batch. Write
 * merges into it, WriteWaiting takes it out whole and puts it back on failure, and WaitStored
 * sleeps until a round has ended. The mutex is let go during the file write, so callers are not
 * held up by the disk.
 */
#include "desktop/sqlite_preference_store.h"

#include <chrono>
#include <utility>

namespace kestrune {
namespace {

constexpr std::chrono::milliseconds kRetryPause{500};

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& path, LogSink& log) : log_(log) {
  try {
    Open(path);
  } catch (const DamagedFile& damage) {
    file_.reset();
    damage_notice_ = fmt::format("the saved data is damaged ({}); it is kept as {} and the game starts afresh",
                                 damage.what(), PreferenceFile::SetAside(path).string());
    log_.Write(LogLevel::kWarning, *damage_notice_);
    Open(path);
  }
  // Started last, when file_ is open for it.
  writer_ = std::jthread([this](std::stop_token stop) { KeepWriting(stop); });
}

void SqlitePreferenceStore::Open(const std::filesystem::path& path) { opened_with_ = file_.emplace(path).Read(); }

void SqlitePreferenceStore::Write(PreferenceChanges changes) {
  const std::lock_guard lock(mutex_);
  changes.merge(waiting_);  // Of two values for a key, this keeps the newer.
  waiting_ = std::move(changes);
  changed_.notify_one();
}

void SqlitePreferenceStore::Close() {
  // Assigning an empty jthread requests a stop and joins, so the last round is over and failure_
  // can be read without the lock.
  writer_ = {};
  if (failure_) throw std::runtime_error("the latest progress was not saved: " + *failure_);
}

void SqlitePreferenceStore::KeepWriting(std::stop_token stop) {
  // WriteWaiting is the loop's step, so it runs once more after a stop is seen, and after the body
  // has released the lock it needs.
  for (bool last_round = false; !last_round; WriteWaiting()) {
    std::unique_lock lock(mutex_);
    // The predicate is never true, so new changes cannot shorten the pause, though a stop does.
    if (failure_) changed_.wait_for(lock, stop, kRetryPause, [] { return false; });
    changed_.wait(lock, stop, [this] { return !waiting_.empty(); });
    last_round = stop.stop_requested();
  }
}

void SqlitePreferenceStore::WriteWaiting() {
  std::unique_lock lock(mutex_);
  PreferenceChanges batch = std::exchange(waiting_, {});
  if (batch.empty()) return;
  writing_ = true;
  lock.unlock();
  std::optional<std::string> failure;
  try {
    file_->Write(batch);
  } catch (const std::exception& error) {
    failure = error.what();
  }
  lock.lock();
  writing_ = false;
  if (!failure) {
    if (std::exchange(failure_, {})) log_.Write(LogLevel::kInfo, "Preferences are being saved again");
  } else {
    if (!std::exchange(failure_, failure)) log_.Write(LogLevel::kError, "Preferences not saved: " + *failure_);
    // Keys already waiting are skipped: if 3 failed and 5 came meanwhile, 5 stays.
    waiting_.merge(batch);
  }
  stored_.notify_all();
}

bool SqlitePreferenceStore::WaitStored() {
  std::unique_lock lock(mutex_);
  if (!writer_.joinable()) return waiting_.empty() && !failure_;  // Closed: nothing more is written.
  // While the file fails, the writer tries again now and then: the caller is not held up for that.
  stored_.wait(lock, [this] { return failure_ || (waiting_.empty() && !writing_); });
  return !failure_;
}

}  // namespace kestrune
