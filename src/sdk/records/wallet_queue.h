// One player's wallet requests that have not been answered, oldest first. Credits and debits are kept in the
// preferences as well, so that a later run finds them at the head of its queue.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace kestrune::sdk {

struct WalletRequest {
  enum class Kind { kInit, kStatus, kChange, kChangeOfEarlierRun };

  Kind kind;
  // The rest is for changes. The server applies a change with a given id once.
  std::string id;
  std::string key;
  std::int64_t amount = 0;  // Below 0 for a debit.

  bool is_change() const { return kind == Kind::kChange || kind == Kind::kChangeOfEarlierRun; }
};

class WalletQueue {
 public:
  explicit WalletQueue(const std::string& user_id);

  bool empty() const { return requests_.empty(); }
  const WalletRequest& front() const { return requests_.front(); }
  void Push(WalletRequest request);
  WalletRequest Pop();

 private:
  void Store() const;

  std::string preference_;
  std::deque<WalletRequest> requests_;
};

}  // namespace kestrune::sdk
