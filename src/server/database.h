// The server's SQLite store. A commit is on the disk before it returns. Values reach SQL only as parameters. A
// transaction inside another is a savepoint of it, so that many pieces of work can share one commit, and so one sync
// of the disk, while each can still be undone alone.
//
//   database.Run("UPDATE wallets SET coins = ? WHERE user = ?", coins, user);
//   for (const Row& row : database.Run("SELECT name FROM accounts")) row.Text(0);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace kestrune::server {

using Blob = std::vector<std::uint8_t>;
using Cell = std::variant<std::nullptr_t, std::int64_t, std::string, Blob>;

// A cell of another type throws.
struct Row {
  bool IsNull(int column) const { return std::holds_alternative<std::nullptr_t>(cells.at(column)); }
  std::int64_t Whole(int column) const { return std::get<std::int64_t>(cells.at(column)); }
  const std::string& Text(int column) const { return std::get<std::string>(cells.at(column)); }
  const Blob& Bytes(int column) const { return std::get<Blob>(cells.at(column)); }

  std::vector<Cell> cells;
};

// Every failure throws std::runtime_error.
class Database {
 public:
  // Undone unless committed. It may lie inside another. It costs nothing until its first statement.
  class Transaction {
   public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();
    void Commit();

   private:
    void End();

    Database& database_;
    bool committed_ = false;
  };

  static constexpr const char* kInMemory = ":memory:";

  explicit Database(const std::string& file);

  // Several statements with no parameters, for making tables.
  void Script(const char* sql);

  template <class... Parameters>
  std::vector<Row> Run(const char* sql, Parameters&&... parameters) {
    return Execute(sql, {Cell(std::forward<Parameters>(parameters))...});
  }
  template <class... Parameters>
  std::optional<Row> First(const char* sql, Parameters&&... parameters) {
    std::vector<Row> rows = Run(sql, std::forward<Parameters>(parameters)...);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
  }

 private:
  std::vector<Row> Execute(const char* sql, const std::vector<Cell>& parameters);
  void BeginTransactions();
  int Command(const char* sql);
  void Check(int result);
  void CheckNotLost() const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
  int open_ = 0, begun_ = 0;  // The nested transactions, and the outer ones among them that SQLite knows of.
  bool lost_ = false;         // SQLite has undone them all, and they can only be left now.
};

}  // namespace kestrune::server
