// The game's only way to the wallet, which holds the player's coins. Every change is a request, and the new balance
// comes to the listener later, straight from the SDK's answer. A request without a user or a key, or for less than one
// coin, is dropped without a word.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kestrune {

// By wallet key.
using WalletBalances = std::map<std::string, std::int64_t>;

class TillBoxStatusListener {
 public:
  virtual ~TillBoxStatusListener() = default;
  virtual void onTillboxInitStatus(const std::string& userID, const WalletBalances& walletResult, int statusCode,
                                   const std::string& statusMessage) = 0;
  virtual void onTillboxTransactionStatus(const std::string& userID, const WalletBalances& walletResult, int statusCode,
                                          const std::string& statusMessage) = 0;
};

class TillboxHelper {
 public:
  // What the listener hears when the SDK reports an exception or no balances. The user is then the one given to `init`,
  // with the balances last reported for that user; they are empty if there are none.
  static constexpr int kStatusFailed = -1;
  static constexpr const char* kFailedMessage = "transaction failed";

  TillboxHelper() = delete;

  // The first key is the coin wallet's. The listener must live until the next `init`.
  static void init(const std::string& userID, const std::vector<std::string>& walletKeys,
                   TillBoxStatusListener* mCallBack);
  // The answer goes only to the log.
  static void getStatus(const std::string& userID);
  static void addToWallet(const std::string& userID, const std::string& walletKey, std::int64_t value);
  static void consumeFromWallet(const std::string& userID, const std::string& walletKey, std::int64_t value);
};

}  // namespace kestrune
