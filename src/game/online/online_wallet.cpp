#include "game/online/online_wallet.h"

#include "game/records/inventory.h"
#include "services/game_services_platform.h"

namespace kestrune {
namespace {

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
  if (!signed_in || user != user_) {
    Log::Warning("Nobody is signed in to the wallet, so {} coins are not {}", value, credit ? "added" : "taken");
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
