/*
 * Moves the coins of a match through the wallets and keeps a row for each fee and prize. A fee is
 * held from TakeFee until Settle marks it spent, and one still held when the server starts is
 * refunded by the constructor. The rows are also what makes a repeated TakeFee or PayPrize do
 * nothing.
 */
#include "server/referee/fee_ledger.h"

#include <fmt/core.h>

#include "server/records/records.h"

namespace kestrune::server {
namespace {

// Stored as numbers in match_fees, so the order must not change while a database holds them.
enum class FeeState { kHeld, kSpent, kRefunded };

}  // namespace

FeeLedger::FeeLedger(Hub& hub) : hub_(hub) {
  hub.database().Script(R"(
    CREATE TABLE IF NOT EXISTS match_fees (
      match TEXT NOT NULL, user INTEGER NOT NULL REFERENCES accounts, amount INTEGER NOT NULL,
      state INTEGER NOT NULL, PRIMARY KEY (match, user)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS match_prizes (
      match TEXT PRIMARY KEY, user INTEGER NOT NULL REFERENCES accounts, amount INTEGER NOT NULL) WITHOUT ROWID)");
  // Runs before this object can take a fee, so whatever is held now was left by an earlier run.
  RefundCutOff();
}

void FeeLedger::TakeFee(const std::string& match, UserId user, std::int64_t fee) {
  if (hub_.database().First("SELECT 1 FROM match_fees WHERE match = ? AND user = ?", match, user)) return;
  // A player who cannot pay gets no row, and so is given nothing back if the match is cut off.
  if (CoinsOf(hub_, user) < fee || ChangeCoins(hub_, user, -fee) != Status::kOk) return;
  hub_.database().Run("INSERT INTO match_fees VALUES (?, ?, ?, ?)", match, user, fee,
                      static_cast<std::int64_t>(FeeState::kHeld));
}

void FeeLedger::PayPrize(const std::string& match, UserId user, std::int64_t prize) {
  // Looks for the match alone, not the user: a match has one prize.
  if (hub_.database().First("SELECT 1 FROM match_prizes WHERE match = ?", match)) return;
  // A payment that fails, as when it would take the wallet past its limit, is logged and still
  // entered below, so it is not tried again.
  const Status outcome = ChangeCoins(hub_, user, prize);
  if (outcome != Status::kOk)
    hub_.environment().Log(
        fmt::format("the prize of match {} could not be paid: outcome {}", match, static_cast<int>(outcome)));
  hub_.database().Run("INSERT INTO match_prizes VALUES (?, ?, ?)", match, user, prize);
}

void FeeLedger::Settle(const std::string& match) {
  hub_.database().Run("UPDATE match_fees SET state = ? WHERE match = ? AND state = ?",
                      static_cast<std::int64_t>(FeeState::kSpent), match, static_cast<std::int64_t>(FeeState::kHeld));
}

void FeeLedger::RefundCutOff() {
  // The coins and the new states are committed together. Otherwise a stop between them would leave
  // the fees held, and the next start would refund them a second time.
  Database::Transaction transaction(hub_.database());
  const auto held = static_cast<std::int64_t>(FeeState::kHeld);
  for (const Row& row : hub_.database().Run("SELECT match, user, amount FROM match_fees WHERE state = ?", held)) {
    if (ChangeCoins(hub_, row.Whole(1), row.Whole(2)) != Status::kOk)
      hub_.environment().Log(fmt::format("the fee of match {} could not be refunded", row.Text(0)));
  }
  hub_.database().Run("UPDATE match_fees SET state = ? WHERE state = ?", static_cast<std::int64_t>(FeeState::kRefunded),
                      held);
  transaction.Commit();
}

}  // namespace kestrune::server
