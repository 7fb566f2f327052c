/*
 * Sends wallet requests to the SDK and turns its answers into calls on the listener. The state
 * behind them is one callback object: init fills it with the user, the keys and the listener, and
 * gives the SDK a proxy that leads back to it, so init has to come first. Requests are noted in a
 * queue, and an answer strikes out the oldest of its kind, which leaves the front as the one an
 * exception belongs to. The balances last read for the user are kept to fill in when a request
 * fails.
 */
#include "services/records/tillbox_helper.h"

#include <algorithm>
#include <deque>

#include "engine/device_local.h"
#include "engine/log.h"
#include "services/java_util.h"

namespace kestrune {
namespace {

using bridge::Value;

enum class Request { kInit, kTransaction, kStatus };

// Turns the SDK's answers into calls on the listener.
class WalletStatusCallback {
 public:
  void Start(const std::string& userID, const std::vector<std::string>& walletKeys, TillBoxStatusListener* listener) {
    // The exchange stores the new user and yields the old one. On a change, the balances and open
    // requests of the old user are dropped, so that a failure cannot report them as the new
    // user's. A repeated init for the same user keeps both.
    if (std::exchange(user_, userID) != userID) {
      balances_.clear();
      awaited_.clear();
    }
    AllWalletKeys = walletKeys;
    mStatusCallBack = listener;
  }

  void Await(Request request) { awaited_.push_back(request); }

  // The handlers hold `this`, so the callback object must outlive each proxy given to the SDK.
  // Their names and parameters have to match the Java interface.
  Value NewProxy() {
    const auto proxy = std::make_shared<bridge::Proxy>("com.sdk.tillbox.TillBoxCallback");
    proxy->On("onTillboxTransactionStatus",
              [this](const std::string& userID, const Value& result, int code, const std::string& message) {
                Log::Debug("Wallet debug: onTillboxTransactionStatus");
                OnAnswer(Request::kTransaction, userID, result, code, message);
              });
    proxy->On("onTillboxInitStatus",
              [this](const std::string& userID, const Value& result, int code, const std::string& message) {
                Log::Debug("Wallet debug: onTillboxInitStatus :: {} :: {} :: {}", userID, code,
                           result.null() ? "" : result.ToString());
                OnAnswer(Request::kInit, userID, result, code, message);
              });
    proxy->On("onTillboxGetStatus", [this](const Value& result, const Value&) { OnGetStatus(result); });
    proxy->On("onTillboxException", [this](const Value&, const Value&) { OnException(); });
    return proxy;
  }

 private:
  void OnAnswer(Request request, const std::string& userID, const Value& result, int code, const std::string& message) {
    // Done before the result is looked at, since an empty answer is an answer too. Left in the
    // queue, the request would be blamed for a later exception.
    Settle(request);
    if (result.null()) return Fail(request);
    const WalletBalances table = ReadBalances(result);
    // An answer for an earlier user, or one with none of the known keys, is still told to the
    // listener but does not replace the remembered balances.
    if (userID == user_ && !table.empty()) balances_ = table;
    Log::Debug("Wallet debug: {} :: {}",
               request == Request::kInit ? "onTillboxInitStatus" : "onTillboxTransactionStatus", CoinText(table));
    Tell(request, userID, table, code, message);
  }

  void OnGetStatus(const Value& result) {
    Log::Debug("Wallet debug: onTillboxGetStatus");
    Settle(Request::kStatus);
    if (!result.null()) Log::Debug("Wallet debug: onTillboxGetStatus :: {}", CoinText(ReadBalances(result)));
  }

  // An exception does not say whose it is, but answers come in the order of the requests.
  void OnException() {
    Log::Debug("Wallet debug: onTillboxException");
    // With nothing awaited, there is no request to report as failed.
    if (awaited_.empty()) return;
    const Request request = awaited_.front();
    // Taken out before the listener hears of it, because the listener may call `init` again, which
    // can clear the queue.
    awaited_.pop_front();
    Fail(request);
  }

  // Removes only the oldest request of this kind and keeps the order of the rest: transaction,
  // status, transaction becomes status, transaction after a transaction's answer. If none is
  // found, nothing changes.
  void Settle(Request request) {
    if (const auto oldest = std::ranges::find(awaited_, request); oldest != awaited_.end()) awaited_.erase(oldest);
  }

  // The listener gets the remembered balances, not zeros, so a failed request does not look like
  // an emptied wallet.
  void Fail(Request request) {
    Tell(request, user_, balances_, TillboxHelper::kStatusFailed, TillboxHelper::kFailedMessage);
  }

  // By value, since the listener may call `init` again.
  // NOLINTNEXTLINE(performance-unnecessary-value-param)
  void Tell(Request request, std::string userID, WalletBalances table, int code, const std::string& message) {
    // A null listener is allowed and hears nothing. A kStatus request matches neither line below,
    // so its failure is silent as well.
    if (!mStatusCallBack) return;
    if (request == Request::kInit) mStatusCallBack->onTillboxInitStatus(userID, table, code, message);
    if (request == Request::kTransaction) mStatusCallBack->onTillboxTransactionStatus(userID, table, code, message);
  }

  WalletBalances ReadBalances(const Value& result) const {
    WalletBalances table;
    for (const std::string& key : AllWalletKeys) {
      const Value balance = result.Call<Value>("get", key);
      // A key that the wallet does not know is left out of the table instead of being entered as
      // 0. Java's longValue reads an Integer balance as well as a Long.
      if (!balance.null()) table[key] = balance.Call<std::int64_t>("longValue");
    }
    return table;
  }

  std::string CoinText(const WalletBalances& table) const {
    // The coin wallet's key comes first. at(0) throws on an empty list, which `init` keeps out by
    // refusing one.
    const auto coins = table.find(AllWalletKeys.at(0));
    return coins == table.end() ? "" : std::to_string(coins->second);
  }

  TillBoxStatusListener* mStatusCallBack = nullptr;
  std::vector<std::string> AllWalletKeys;
  std::string user_;
  WalletBalances balances_;
  std::deque<Request> awaited_;
};

constexpr DeviceLocal<WalletStatusCallback> kCallback;

Value Tillbox() {
  Value type;
  try {
    type = bridge::FindClass("com.sdk.tillbox.Tillbox");
  } catch (const bridge::Error&) {
    Log::Debug("Wallet debug: Exception in creatinig class");
    // Only logged here, then passed on: the public methods throw bridge::Error when the SDK's
    // class cannot be found.
    throw;
  }
  return type.Call<Value>("getInstance");
}

template <class... Args>
void Send(Request request, std::string_view method, const Args&... args) {
  Log::Debug("Wallet debug: {}", method);
  Tillbox().Call(method, args...);
  kCallback->Await(request);
}

void Transact(std::string_view method, const std::string& userID, const std::string& walletKey, std::int64_t value) {
  // The direction lies in the method name alone, so amounts must be positive: 1 is sent, while 0
  // and -5 are dropped.
  if (!userID.empty() && !walletKey.empty() && value >= 1)
    Send(Request::kTransaction, method, userID, walletKey, value);
}

}  // namespace

void TillboxHelper::init(const std::string& userID, const std::vector<std::string>& walletKeys,
                         TillBoxStatusListener* mCallBack) {
  // Refused before Start, so a bad call leaves the earlier user, keys and listener in force.
  if (userID.empty() || walletKeys.empty()) return;
  // Must come before the request goes out, since the answer is read with these keys and told to
  // this listener.
  kCallback->Start(userID, walletKeys, mCallBack);
  const Value activity = JavaUtil::GetActivity();
  Send(Request::kInit, "init", activity, activity, userID, walletKeys, kCallback->NewProxy());
}

void TillboxHelper::getStatus(const std::string& userID) {
  if (!userID.empty()) Send(Request::kStatus, "getStatus", userID);
}

void TillboxHelper::addToWallet(const std::string& userID, const std::string& walletKey, std::int64_t value) {
  Transact("addToWallet", userID, walletKey, value);
}

void TillboxHelper::consumeFromWallet(const std::string& userID, const std::string& walletKey, std::int64_t value) {
  Transact("consumeFromWallet", userID, walletKey, value);
}

}  // namespace kestrune
