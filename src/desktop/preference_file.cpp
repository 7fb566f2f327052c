/*
 * Keeps preferences in one SQLite table, and tells a damaged file from other failures. Opening has
 * a fixed order: the size is looked at before SQLite touches the file, then the contents are
 * checked, and only then are the journal mode and the table set up. Read and Write work through
 * Prepare and Step, and Check turns a failing result into a DamagedFile or a plain runtime error.
 * SetAside needs no open database, and clears the path for a new file.
 */
#include "desktop/preference_file.h"

#include <fmt/core.h>

#include <limits>

namespace kestrune {
namespace {

namespace fs = std::filesystem;

// How long SQLite keeps trying for a lock that another connection holds. After that the call fails
// as busy, which Check does not count as damage.
constexpr int kBusyWaitMilliseconds = 250;
// The smallest page size that SQLite allows, so no database with anything in it is shorter.
constexpr std::uintmax_t kSmallestDatabase = 512;

// Added to the name without a separator, as SQLite does: "preferences.db" gives
// "preferences.db-wal".
fs::path WriteAheadLog(fs::path database) { return database += "-wal"; }

std::uintmax_t SizeOrZero(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  return error ? 0 : size;
}

// The length comes from SQLite and not from a terminator, so text with a zero byte inside stays
// whole. A null pointer, as for an empty blob, becomes an empty string.
std::string Text(sqlite3_stmt* row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

PreferenceValue Value(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int(row, column);
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // Which is how SQLite stores one.
    default: return Text(row, column);
  }
}

int Bind(sqlite3_stmt* statement, int index, int value) { return sqlite3_bind_int(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, float value) { return sqlite3_bind_double(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  // SQLITE_STATIC means that SQLite does not copy the text, so `value` must outlive the
  // statement's last step. In WriteOne it belongs to the caller and does.
  return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

PreferenceFile::PreferenceFile(fs::path path) : path_(std::move(path)) {
  CheckSize();
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(fs::absolute(path_).c_str(), &opened);
  // Taken over before the result is checked: SQLite usually hands out a connection even when
  // opening fails, and that one must be closed too.
  database_.reset(opened);
  Check(result);
  // SQLite opens a file that it may not write to as read-only and calls that a success. Here it
  // fails at once, and not at the first write.
  if (sqlite3_db_readonly(opened, "main")) Check(SQLITE_READONLY);
  sqlite3_busy_timeout(opened, kBusyWaitMilliseconds);

  // Closing folds the write-ahead log into the file, which must not happen to a damaged one.
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  CheckContents();
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  Execute("PRAGMA journal_mode = WAL");
  // With a write-ahead log, FULL syncs the log at each commit, so that a finished Write outlasts a
  // power cut.
  Execute("PRAGMA synchronous = FULL");
  // The value column has no type, so SQLite keeps each value as it was bound: 1 comes back as an
  // integer, 1.0 as a float and "1" as text. Value relies on this.
  Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

// SQLite takes a file that was cut down to next to nothing for a new one, and deletes its write-ahead log.
void PreferenceFile::CheckSize() const {
  const std::uintmax_t size = SizeOrZero(path_);
  if (size >= kSmallestDatabase || !fs::is_regular_file(path_)) return;
  // An empty file without a log passes as new. One of 100 bytes, or an empty one beside a log with
  // contents, does not.
  if (size > 0 || SizeOrZero(WriteAheadLog(path_)) > 0) throw DamagedFile("it is cut short");
}

void PreferenceFile::CheckContents() {
  // The 1 stops the check at the first problem. A sound database gives a single row that says
  // "ok".
  const Statement check = Prepare("PRAGMA integrity_check(1)");
  if (!Step(check) || Text(check.get(), 0) != "ok") Check(SQLITE_CORRUPT);
}

PreferenceMap PreferenceFile::Read() {
  PreferenceMap values;
  const Statement rows = Prepare("SELECT key, value FROM preferences");
  while (Step(rows)) values.emplace(Text(rows.get(), 0), Value(rows.get(), 1));
  return values;
}

void PreferenceFile::Write(const PreferenceChanges& changes) {
  // Takes the write lock at once, so another writer is met before anything has changed and there
  // is nothing to roll back.
  Execute("BEGIN IMMEDIATE");
  try {
    for (const auto& [key, value] : changes) WriteOne(key, value);
    Execute("COMMIT");
  } catch (...) {
    // Its result is ignored, so that the caller gets the first error. SQLite may have rolled back
    // by itself already.
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// A change without a value deletes the key, and it is no error if the key was not there.
void PreferenceFile::WriteOne(const std::string& key, const std::optional<PreferenceValue>& value) {
  const Statement statement =
      Prepare(value ? "REPLACE INTO preferences VALUES (?, ?)" : "DELETE FROM preferences WHERE key = ?");
  Check(Bind(statement.get(), 1, key));
  if (value) std::visit([&](const auto& typed) { Check(Bind(statement.get(), 2, typed)); }, *value);
  Step(statement);
}

fs::path PreferenceFile::SetAside(const fs::path& path) {
  for (int number = 1;; ++number) {
    const fs::path aside = fmt::format("{}.damaged-{}", path.string(), number);
    // Both names must be free, because a rename would replace a file that has one of them.
    if (fs::exists(aside) || fs::exists(WriteAheadLog(aside))) continue;
    // The log goes first: left behind on its own, it would be deleted.
    if (fs::exists(WriteAheadLog(path))) fs::rename(WriteAheadLog(path), WriteAheadLog(aside));
    fs::rename(path, aside);
    return aside;
  }
}

PreferenceFile::Statement PreferenceFile::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

bool PreferenceFile::Step(const Statement& statement) {
  const int result = sqlite3_step(statement.get());
  if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
  return result == SQLITE_ROW;
}

void PreferenceFile::Execute(const char* sql) { Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr)); }

void PreferenceFile::Check(int result) const {
  if (result == SQLITE_OK) return;
  // Our statements are fixed, so a plain error means a header or a table that is not what we wrote.
  if (result == SQLITE_ERROR) throw DamagedFile(sqlite3_errmsg(database_.get()));
  // The text is made from the code, because CheckContents passes in a SQLITE_CORRUPT that the
  // connection itself may not have reported.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw DamagedFile(sqlite3_errstr(result));
  throw std::runtime_error(fmt::format("cannot use the saved data in {}: {}", path_.string(), sqlite3_errstr(result)));
}

}  // namespace kestrune
