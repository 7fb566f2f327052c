// Players' coins. Every change is entered in a ledger under the id that the device gave it, so that a request which is
// sent again has the same outcome and no further effect.
#include <array>

#include "server/rate_limit.h"
#include "server/records/records.h"

namespace kestrune::server {
namespace {

// The game counts coins in 32 bits.
constexpr std::int64_t kMostCoins = std::numeric_limits<std::int32_t>::max();
constexpr std::size_t kMostIdBytes = 64, kSeriesBytes = 12;
// A device sends its changes one at a time, and at most about eight together, when a player claims every task and
// chest of the day at once. Past this the ledger would grow as fast as a client can ask.
constexpr int kChangesAtOnce = 20;
constexpr double kSecondsEachChange = 0.2;

// Opens the wallet if this is its first use.
std::int64_t Coins(Hub& hub, UserId user) {
  hub.database().Run("INSERT OR IGNORE INTO wallets VALUES (?, ?)", user, hub.settings().opening_balance);
  return hub.database().First("SELECT coins FROM wallets WHERE user = ?", user).value().Whole(0);
}

Status Apply(Hub& hub, UserId user, const std::string& key, std::int64_t amount) {
  if (key != hub.settings().coin_wallet) return Status::kNotFound;
  const std::int64_t coins = Coins(hub, user);
  if (amount < -coins) return Status::kForbidden;
  if (amount > kMostCoins - coins) return Status::kTooMany;
  hub.database().Run("UPDATE wallets SET coins = ? WHERE user = ?", coins + amount, user);
  return Status::kOk;
}

class Wallets final : public Service {
 public:
  explicit Wallets(Hub& hub) : hub_(hub) {
    if (hub.settings().opening_balance < 0 || hub.settings().opening_balance > kMostCoins)
      throw std::invalid_argument("the opening balance must be from 0 to " + std::to_string(kMostCoins));
    hub.database().Script(R"(
      CREATE TABLE IF NOT EXISTS wallets (
        user INTEGER PRIMARY KEY REFERENCES accounts, coins INTEGER NOT NULL CHECK (coins >= 0));
      CREATE TABLE IF NOT EXISTS wallet_ledger (
        user INTEGER NOT NULL REFERENCES accounts, request TEXT NOT NULL, amount INTEGER NOT NULL,
        outcome INTEGER NOT NULL, PRIMARY KEY (user, request)) WITHOUT ROWID)");
    hub.Handle("wallet.get", [this](UserId user, const Json&) { return Statement(user, Status::kOk); });
    hub.Handle("wallet.change", std::bind_front(&Wallets::Change, this));
  }

  // A device makes its request ids from this, so that no two devices or runs use the same.
  void OnSignIn(UserId, Json& welcome) override {
    std::array<std::uint8_t, kSeriesBytes> series;
    hub_.environment().RandomBytes(series);
    welcome["wallet_series"] = wire::ToBase64(series);
  }

 private:
  Json Change(UserId user, const Json& body) {
    const std::string request = wire::Text(body, "request", kMostIdBytes);
    const std::int64_t amount = wire::Whole(body, "amount");
    if (const auto entry =
            hub_.database().First("SELECT outcome FROM wallet_ledger WHERE user = ? AND request = ?", user, request))
      return Statement(user, static_cast<Status>(entry->Whole(0)));

    // Refused before it is entered, so the device sends it again later and nothing is lost.
    changes_.Charge(std::to_string(user), hub_.environment().Now());
    const Status outcome = Apply(hub_, user, wire::Text(body, "key"), amount);
    hub_.database().Run("INSERT INTO wallet_ledger VALUES (?, ?, ?, ?)", user, request, amount,
                        static_cast<std::int64_t>(outcome));
    return Statement(user, outcome);
  }

  Json Statement(UserId user, Status outcome) {
    return {
        {"outcome", static_cast<int>(outcome)}, {"key", hub_.settings().coin_wallet}, {"balance", Coins(hub_, user)}};
  }

  Hub& hub_;
  RateLimit changes_{kChangesAtOnce, kSecondsEachChange};
};

}  // namespace

std::unique_ptr<Service> MakeWallets(Hub& hub) { return std::make_unique<Wallets>(hub); }

std::int64_t CoinsOf(Hub& hub, UserId user) { return Coins(hub, user); }

Status ChangeCoins(Hub& hub, UserId user, std::int64_t amount) {
  return Apply(hub, user, hub.settings().coin_wallet, amount);
}

}  // namespace kestrune::server
