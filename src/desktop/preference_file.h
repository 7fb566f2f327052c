// The SQLite file that preferences are kept in. Every call waits for the disk, and throws when it fails.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

#include "desktop/c_handle.h"
#include "engine/preferences.h"

namespace kestrune {

// The contents of the file are at fault, rather than the disk, the permissions or another program.
class DamagedFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PreferenceFile {
 public:
  // Creates the file if there is none. A damaged one is left exactly as it was found.
  explicit PreferenceFile(std::filesystem::path path);

  PreferenceMap Read();
  // All or nothing.
  void Write(const PreferenceChanges& changes);

  // Renames a closed file and its write-ahead log to a name that is still free, and returns that.
  static std::filesystem::path SetAside(const std::filesystem::path& path);

 private:
  using Statement = CHandle<sqlite3_stmt, sqlite3_finalize>;

  void CheckSize() const;
  void CheckContents();
  void WriteOne(const std::string& key, const std::optional<PreferenceValue>& value);
  Statement Prepare(const char* sql);
  // True when there is a row.
  bool Step(const Statement& statement);
  void Execute(const char* sql);
  void Check(int result) const;

  std::filesystem::path path_;
  CHandle<sqlite3, sqlite3_close> database_;
};

}  // namespace kestrune
