// Sorts the wallet's answers to the entry fees of offline matches. The menu waits for its request only so long; the
// wallet answers in order, so the next answers of that kind belong to the requests that were given up, and any of those
// that took the fee after all pays it back, in whatever scene it comes. Only the others reach the menu.
#pragma once

#include <cstdint>
#include <string>

#include "engine/event.h"

namespace kestrune {

class EntryFeeAnswers {
 public:
  // The answer to the request that the menu is waiting for: whether the fee was taken, and the wallet's words.
  static inline StaticEvent<bool /*taken*/, const std::string& /*statusMessage*/> OnAnswer;

  static constexpr const char* kTransactionSuccess = "transaction success";

  // Starts listening to the wallet, once for the device.
  static void Watch();
  // The request of `user` for `fee` that is under way is waited for no longer. The player who asked for it may have
  // been signed out meanwhile, by a sign-in on another device, and it is still theirs.
  static void GiveUp(const std::string& user, std::int64_t fee);
  static int given_up();
};

}  // namespace kestrune
