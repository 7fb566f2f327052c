// The online manager's way to the platform's wallet. It turns credits and debits into wallet requests for whoever is
// signed in, and hears their answers. Each request remembers its own kind, and since the wallet answers transactions
// in the order they were asked, each answer goes out with the kind of the request it answers. A balance is stored on
// the device as soon as it arrives; an answer that does not name the coins keeps the last balance. A credit that comes
// while the player is signed out waits on the device until they are signed in again.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "game/online/multiplayer_manager.h"
#include "services/records/tillbox_helper.h"

namespace kestrune {

class OnlineWallet final : public TillBoxStatusListener {
 public:
  using TransactionType = MultiplayerManager::TransactionType;

  explicit OnlineWallet(MultiplayerManager& online) : online_(online) {}

  // Element 0 is the coin key.
  const std::array<std::string, 1>& mywalletkey() const { return mywalletkey_; }
  const std::int64_t& mywallet() const { return mywallet_; }
  static bool isWalletInit() { return *isWalletInit_; }
  // Where the balance just taken came from: the wallet's first answer, or a transaction's.
  static void BalanceCameFrom(bool first_answer) { *isWalletInit_ = first_answer; }
  // Another coin key, or none, with which no request can go out.
  void ChangeCoinKey(std::string key) { mywalletkey_[0] = std::move(key); }

  void Init();
  void Status() const;
  void Add(const std::string& key, std::int64_t value);
  // False when nothing was sent, and no answer will come.
  bool Consume(const std::string& key, std::int64_t value, TransactionType type);
  // The coins of the debits that have gone out and not been answered, which the last balance does not show yet.
  std::int64_t UnansweredDebits() const;

  void onTillboxInitStatus(const std::string& userID, const WalletBalances& walletResult, int statusCode,
                           const std::string& statusMessage) override;
  void onTillboxTransactionStatus(const std::string& userID, const WalletBalances& walletResult, int statusCode,
                                  const std::string& statusMessage) override;

 private:
  // Sends it, unless the wallet would drop it unanswered.
  bool Transact(const std::string& key, std::int64_t value, TransactionType type, bool credit);
  // The coin balance that came with an answer, stored; false when the answer has none.
  bool TakeBalance(const WalletBalances& walletResult);

  MultiplayerManager& online_;
  std::array<std::string, 1> mywalletkey_{game_settings->wallet_key};
  std::int64_t mywallet_ = 0;
  static inline DeviceLocal<bool> isWalletInit_;
  std::string user_;  // Whose wallet the answers are of.
  struct Awaited {
    TransactionType type;
    std::int64_t debit;  // 0 for a credit.
  };
  // The transactions that have not been answered yet, oldest first.
  std::deque<Awaited> awaited_;
};

}  // namespace kestrune
