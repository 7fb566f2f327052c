#include "game/menu/entry_fee_answers.h"

#include <deque>

#include "engine/device_local.h"
#include "engine/dispatcher.h"
#include "game/online/multiplayer_manager.h"

namespace kestrune {
namespace {

using TransactionType = MultiplayerManager::TransactionType;

struct GivenUp {
  std::string user;
  std::int64_t fee = 0;
};
DeviceLocal<std::deque<GivenUp>> given_up_fees;  // Oldest first.
DeviceLocal<Subscription> watching;
DeviceLocal<bool> watched;

// `user` is the player whose request the wallet answers, who may have been signed out since.
void Sort(const std::string& user, const std::string& statusMessage, TransactionType type) {
  if (type != TransactionType::PlayQuickMatch && type != TransactionType::PlayLocalMatch) return;
  const bool taken = statusMessage == EntryFeeAnswers::kTransactionSuccess;
  MultiplayerManager& online = *MultiplayerManager::Instance();
  // The wallet forgets the requests of a player who is no longer the one that it answers: they will not be answered.
  std::erase_if(*given_up_fees, [&user](const GivenUp& request) { return request.user != user; });
  if (given_up_fees->empty()) return EntryFeeAnswers::OnAnswer(taken, statusMessage);
  const std::int64_t fee = given_up_fees->front().fee;
  given_up_fees->pop_front();
  if (!taken) return;
  Log::Info("Paying back an entry fee of {} that was taken after the wait", fee);
  online.AddToWallet(online.mywalletkey[0], fee);
}

}  // namespace

void EntryFeeAnswers::Watch() {
  if (std::exchange(*watched, true)) return;
  *watching = MultiplayerManager::onTillboxTransactionStatusEvent.Subscribe(
      [](const std::string& user, const WalletBalances&, int statusCode, const std::string& statusMessage,
         TransactionType type) {
        Log::Info("Entry fee answer {} '{}'", statusCode, statusMessage);
        // Wallet answers may come on another thread.
        MainThreadDispatcher::Instance().Enqueue([user, statusMessage, type] { Sort(user, statusMessage, type); });
      });
}

void EntryFeeAnswers::GiveUp(const std::string& user, std::int64_t fee) { given_up_fees->push_back({user, fee}); }

int EntryFeeAnswers::given_up() { return static_cast<int>(given_up_fees->size()); }

}  // namespace kestrune
