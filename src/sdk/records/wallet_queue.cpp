/*
 * Holds one user's wallet requests in order and copies the changes among them to a preference, so
 * that they outlast the run. The constructor reads them back, and Push and Pop each rewrite the
 * whole list.
 */
#include "sdk/records/wallet_queue.h"

#include "engine/log.h"
#include "engine/preferences.h"
#include "wire/fields.h"

namespace kestrune::sdk {

WalletQueue::WalletQueue(const std::string& user_id) : preference_("sdk.wallet." + user_id) {
  for (const wire::Json& kept : wire::Json::parse(Prefs().GetString(preference_, "[]"), nullptr, false)) {
    try {
      requests_.push_back({WalletRequest::Kind::kChangeOfEarlierRun, wire::Text(kept, "id"), wire::Text(kept, "key"),
                           wire::Whole(kept, "amount")});
    } catch (const wire::Refusal& damage) {
      // Only the damaged entry is dropped; the readable ones keep their order.
      Log::Warning("A kept wallet request cannot be read: {}", damage.what());
    }
  }
}

void WalletQueue::Push(WalletRequest request) {
  requests_.push_back(std::move(request));
  Store();
}

// The queue must not be empty.
WalletRequest WalletQueue::Pop() {
  WalletRequest request = std::move(requests_.front());
  requests_.pop_front();
  Store();
  return request;
}

void WalletQueue::Store() const {
  wire::Json kept = wire::Json::array();
  for (const WalletRequest& request : requests_) {
    // Queries are not kept: a change, a status query and another change store two entries.
    if (request.is_change()) kept.push_back({{"id", request.id}, {"key", request.key}, {"amount", request.amount}});
  }
  kept.empty() ? Prefs().DeleteKey(preference_) : Prefs().SetString(preference_, kept.dump());
}

}  // namespace kestrune::sdk
