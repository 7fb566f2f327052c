#include "game/online/online_wallet.h"

#include <charconv>

#include "engine/preferences.h"
#include "game/records/inventory.h"
#include "services/game_services_platform.h"

namespace kestrune {
namespace {

// Followed by the player's id and the wallet key: the coins that they won while signed out, which wait for them.
constexpr std::string_view kOwedKey = "wallet_owed.";

std::string OwedKey(const std::string& user, const std::string& key) {
  return fmt::format("{}{}.{}", kOwedKey, user, key);
}

std::int64_t Owed(const std::string& user, const std::string& key) {
  const std::string text = Prefs().GetString(OwedKey(user, key));
  std::int64_t coins = 0;
  std::from_chars(text.data(), text.data() + text.size(), coins);
  return coins;
}

std::string CoinText(const WalletBalances& balances, const std::string& key) {
  const auto coins = balances.find(key);
  return coins == balances.end() ? "" : std::to_string(coins->second);
}

}  // namespace

void OnlineWallet::Init() {
  const std::vector<std::string> keys(mywalletkey_.begin(), mywalletkey_.end());
  // The wallet forgets what another player asked for, so the kinds that wait for its answers go too.
  if (const std::string user = online_.GetUserId(); std::exchange(user_, user) != user) awaited_.clear();
  TillboxHelper::init(user_, keys, this);
  for (const std::string& key : keys) {
    const std::int64_t owed = Owed(user_, key);
    if (owed < 1) continue;
    Prefs().DeleteKey(OwedKey(user_, key));
    Log::Info("The {} coins won while signed out go to the wallet", owed);
    Transact(key, owed, TransactionType::Default, true);
  }
}

void OnlineWallet::Status() const { TillboxHelper::getStatus(online_.GetUserId()); }

void OnlineWallet::Add(const std::string& key, std::int64_t value) {
  Log::Info("Wallet credit {} {}", key, value);
  Transact(key, value, TransactionType::Default, true);
}

bool OnlineWallet::Consume(const std::string& key, std::int64_t value, TransactionType type) {
  Log::Info("Wallet debit {} {}", key, value);
  return Transact(key, value, type, false);
}

std::int64_t OnlineWallet::UnansweredDebits() const {
  std::int64_t sum = 0;
  for (const Awaited& request : awaited_) sum += request.debit;
  return sum;
}

bool OnlineWallet::Transact(const std::string& key, std::int64_t value, TransactionType type, bool credit) {
  // A sign-in on another device may have signed the player out before the game noticed: nobody has an id then.
  const bool signed_in = MultiplayerManager::isSignIn() && GameServicesPlatform::Instance().IsAuthenticated();
  const std::string user = signed_in ? online_.GetUserId() : "";
  // The wallet drops these without an answer, so they must not wait for one; nor would it answer a player who has
  // not signed in.
  if (!signed_in && credit && !user_.empty() && !key.empty() && value > 0) {
    // The player whom the wallet last served, signed out meanwhile (put out by a sign-in on another device, say),
    // played on, and what they won is theirs: it goes to their wallet when they are signed in again.
    Prefs().SetString(OwedKey(user_, key), std::to_string(Owed(user_, key) + value));
    Log::Info("Nobody is signed in to the wallet, so {} coins wait until the player is back", value);
    return false;
  }
  // A debit that does not go out buys nothing, and its caller tells the player; a credit for nobody is lost.
  if (!signed_in || user != user_) {
    if (credit) {
      Log::Warning("Nobody is signed in to the wallet, so {} coins are not added", value);
    } else {
      Log::Info("Nobody is signed in to the wallet, so {} coins are not taken", value);
    }
    return false;
  }
  if (user.empty() || key.empty() || value < 1) {
    Log::Warning("The wallet takes no change of {} to {}", value, key);
    return false;
  }
  awaited_.push_back({type, credit ? 0 : value});
  if (credit) {
    TillboxHelper::addToWallet(user, key, value);
  } else {
    TillboxHelper::consumeFromWallet(user, key, value);
  }
  return true;
}

bool OnlineWallet::TakeBalance(const WalletBalances& walletResult) {
  const auto coins = walletResult.find(mywalletkey_[0]);
  if (coins == walletResult.end()) return false;
  mywallet_ = coins->second;
  Inventory::SetCoins(mywallet_);
  Inventory::SaveInventory();
  return true;
}

void OnlineWallet::onTillboxInitStatus(const std::string&, const WalletBalances& walletResult, int,
                                       const std::string&) {
  Log::Debug("onwallet Init Status {}", CoinText(walletResult, mywalletkey_[0]));
  if (!TakeBalance(walletResult)) Log::Warning("The wallet's first answer has no coins; keeping {}", mywallet_);
  BalanceCameFrom(true);
  MultiplayerManager::OnWalletUpdate(mywallet_);
}

void OnlineWallet::onTillboxTransactionStatus(const std::string& userID, const WalletBalances& walletResult,
                                              int statusCode, const std::string& statusMessage) {
  Log::Debug("onwallet Transaction Status {} with value {} statusMessage{}", statusCode,
             CoinText(walletResult, mywalletkey_[0]), statusMessage);
  TransactionType kind = TransactionType::Default;
  if (awaited_.empty()) {
    Log::Warning("The wallet answered a transaction that nobody is waiting for");
  } else {
    kind = awaited_.front().type;
    awaited_.pop_front();
  }
  if (!TakeBalance(walletResult)) Log::Warning("The wallet's answer has no coins; keeping {}", mywallet_);
  BalanceCameFrom(false);
  MultiplayerManager::onTillboxTransactionStatusEvent(userID, walletResult, statusCode, statusMessage, kind);
  MultiplayerManager::OnWalletUpdate(mywallet_);
}

}  // namespace kestrune
