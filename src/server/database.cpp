/*
 * Runs SQL on one SQLite connection and nests transactions as savepoints that are opened late.
 * Making a Transaction only raises open_; the next statement opens the savepoints still owed and
 * brings begun_ level. Leaving a Transaction lowers the counts, so they must be left innermost
 * first. When SQLite itself undoes everything, lost_ blocks further statements and commits until
 * the outermost one is left.
 */
#include "server/database.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

namespace kestrune::server {
namespace {

int Bind(sqlite3_stmt* statement, int at, std::nullptr_t) { return sqlite3_bind_null(statement, at); }
int Bind(sqlite3_stmt* statement, int at, std::int64_t number) { return sqlite3_bind_int64(statement, at, number); }
// SQLITE_STATIC means that SQLite makes no copy, so the text must outlive the statement. Execute's
// parameters do.
int Bind(sqlite3_stmt* statement, int at, const std::string& text) {
  return sqlite3_bind_text64(statement, at, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}
int Bind(sqlite3_stmt* statement, int at, const Blob& bytes) {
  if (bytes.empty()) return sqlite3_bind_zeroblob(statement, at, 0);  // With no data it would be bound as NULL.
  return sqlite3_bind_blob64(statement, at, bytes.data(), bytes.size(), SQLITE_STATIC);
}

Cell Column(sqlite3_stmt* statement, int at) {
  const int type = sqlite3_column_type(statement, at);
  if (type == SQLITE_NULL) return nullptr;
  if (type == SQLITE_INTEGER) return std::int64_t{sqlite3_column_int64(statement, at)};
  // The pointer is fetched before the length, since fetching it may convert the value and so
  // change its size.
  const auto* begin = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, at));
  const auto* end = begin + sqlite3_column_bytes(statement, at);
  return type == SQLITE_BLOB ? Cell(Blob(begin, end)) : Cell(std::string(begin, end));
}

}  // namespace

Database::Transaction::Transaction(Database& database) : database_(database) { ++database_.open_; }

Database::Transaction::~Transaction() {
  if (committed_) return;
  // Equal counts mean that this transaction has its own savepoint. ROLLBACK TO undoes the work but
  // leaves the savepoint open, hence the RELEASE. The shared name is no trouble, as SQLite takes
  // the innermost match.
  if (!database_.lost_ && database_.begun_ == database_.open_) database_.Command("ROLLBACK TO work; RELEASE work");
  End();
}

void Database::Transaction::Commit() {
  database_.CheckNotLost();
  // If this throws, committed_ is still false and the destructor rolls back.
  if (database_.begun_ == database_.open_) database_.Check(database_.Command("RELEASE work"));
  committed_ = true;
  End();
}

void Database::Transaction::End() {
  // With open_ 3 and begun_ 1, leaving gives 2 and 1: the inner one never reached SQLite. From 2
  // and 2 it gives 1 and 1.
  database_.begun_ = std::min(database_.begun_, --database_.open_);
  if (database_.open_ == 0) database_.lost_ = false;
}

Database::Database(const std::string& file) : handle_(nullptr, sqlite3_close) {
  sqlite3* handle = nullptr;
  const int result = sqlite3_open(file.c_str(), &handle);
  // Owned before the check, because a failed open can still return a handle that must be closed
  // and that holds the error message.
  handle_.reset(handle);
  Check(result);
  Script("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

void Database::Script(const char* sql) {
  BeginTransactions();
  Check(Command(sql));
}

void Database::BeginTransactions() {
  CheckNotLost();
  // begun_ rises only after a savepoint has succeeded, so a failure leaves the count true.
  for (; begun_ < open_; ++begun_) Check(Command("SAVEPOINT work"));
}

int Database::Command(const char* sql) { return sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr); }

std::vector<Row> Database::Execute(const char* sql, const std::vector<Cell>& parameters) {
  BeginTransactions();
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalise(statement, sqlite3_finalize);
  for (int at = 1; const Cell& parameter : parameters) {
    // Parameters are numbered from 1, though columns are numbered from 0.
    Check(std::visit([&](const auto& value) { return Bind(statement, at++, value); }, parameter));
  }

  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int at = 0; at < sqlite3_column_count(statement); ++at) row.cells.push_back(Column(statement, at));
  }
  // SQLITE_DONE is the normal end but differs from SQLITE_OK, so Check would throw on it.
  if (result != SQLITE_DONE) Check(result);
  return rows;
}

void Database::Check(int result) {
  if (result == SQLITE_OK) return;
  // Some failures, such as a full disk, can make SQLite undo the whole transaction, and so the work of every
  // transaction around this one, which must not then carry on as if it were still there.
  lost_ |= begun_ > 0 && sqlite3_get_autocommit(handle_.get()) != 0;
  throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(handle_.get()));
}

void Database::CheckNotLost() const {
  if (lost_) throw std::runtime_error("database: the transaction was undone by a failure within it");
}

}  // namespace kestrune::server
