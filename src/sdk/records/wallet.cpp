// The wallet SDK. Requests go to the server one at a time and are sent again until they are answered, so the answers
// come in order whatever becomes of the link. Those of a player who signs out wait until that player is back.
#include <fmt/core.h>

#include "engine/time.h"
#include "sdk/records/records.h"
#include "sdk/records/wallet_queue.h"
#include "sdk/runtime.h"

namespace kestrune::sdk {
namespace {

using Kind = WalletRequest::Kind;
using Text = const std::string&;

constexpr Instant kRetryInterval = 1;

// A change and a query word their success differently; the other outcomes read the same for every
// kind.
const char* Wording(Kind kind, Status outcome) {
  if (outcome == Status::kOk) return kind == Kind::kChange ? "transaction success" : "success";
  if (outcome == Status::kForbidden) return "insufficient balance";
  return outcome == Status::kNotSignedIn ? "not signed in" : "request refused";
}

// Keeps a queue for each user. At a tick SendNext sends the front request of the signed-in one,
// Settle removes it once it has a final answer, and Tell passes the outcome to the game's
// callback.
class Wallet final : public bridge::Bound<Wallet> {
 public:
  static constexpr std::string_view kClassName = "Tillbox";
  static void Bind(bridge::MethodTable<Wallet>& methods) {
    methods.Add("init", &Wallet::Init)
        .Add("getStatus", [](Wallet& wallet, Text user) { wallet.Enqueue(user, {Kind::kStatus}); })
        .Add("addToWallet", [](Wallet& wallet, Text user, Text key, std::int64_t n) { wallet.Change(user, key, n, 1); })
        .Add("consumeFromWallet",
             [](Wallet& wallet, Text user, Text key, std::int64_t n) { wallet.Change(user, key, n, -1); });
  }

 private:
  void Init(const Value& /*context*/, const Value& /*activity*/, Text user, const bridge::Texts& /*keys*/,
            Value callback) {
    callback_ = std::move(callback);
    Enqueue(user, {Kind::kInit});
  }

  // Adding and consuming are one request with a signed amount: consuming 5 sends -5. Amounts below
  // 1 are refused, so the sign is set by the method called and never by the game's number.
  void Change(Text user, Text key, std::int64_t amount, int sign) {
    if (amount < 1) throw bridge::Error("an amount must be at least 1");
    // The third change under series "ab" gets the id "ab-3". The number starts from 0 again with
    // each Wallet, so the series is what keeps ids of different runs apart.
    const std::string id = fmt::format("{}-{}", TheLink().welcome().value("wallet_series", ""), ++last_number_);
    Enqueue(user, {Kind::kChange, id, key, sign * amount});
  }

  void Enqueue(Text user, WalletRequest request) {
    // A request for anyone but the signed-in user is not queued. The refusal is told later, so the
    // game's callback does not run inside its own call.
    if (!TheLink().signed_in() || user != TheLink().user_id())
      return TheLink().Later([this, user, kind = request.kind] { Tell(kind, user, {}, Status::kNotSignedIn); });
    // A user's first request here creates the queue, whose constructor reads back the changes kept
    // from an earlier run. Those therefore go out before this one, and not until it is made.
    queues_.try_emplace(user, user).first->second.Push(std::move(request));
  }

  void SendNext() {
    if (sending_ || !TheLink().up() || Time::RealNow() < resume_at_) return;
    const auto queue = queues_.find(TheLink().user_id());
    if (queue == queues_.end() || queue->second.empty()) return;
    // The request stays in the queue while it is under way; only Settle removes it. If no answer
    // arrives, the same id is sent again.
    const WalletRequest& next = queue->second.front();
    // The user's name is bound to the answer, so it settles the right queue even if someone else
    // has signed in meanwhile.
    const Link::OnAnswer on_answer = std::bind_front(&Wallet::Settle, this, queue->first);
    sending_ = true;
    if (!next.is_change()) return TheLink().Request("wallet.get", {}, on_answer);
    TheLink().Request("wallet.change", {{"request", next.id}, {"key", next.key}, {"amount", next.amount}}, on_answer);
  }

  void Settle(Text user, const Answer& answer) {
    sending_ = false;
    // Any other failure leaves open whether the request was carried out, or may pass.
    if (!answer.ok() && answer.status != Status::kBadRequest) {
      // Nothing is popped, so after the pause SendNext sends the same request again, and those
      // behind it keep waiting.
      resume_at_ = Time::RealNow() + kRetryInterval;
      return;
    }
    // Popped before the game is told, so that a request made from inside its callback joins a
    // queue that is already up to date.
    const Kind kind = queues_.at(user).Pop().kind;
    if (!answer.ok()) return Tell(kind, user, {}, answer.status);
    // An answered request may still have been turned down: the outcome comes in the body, and
    // kForbidden there reads "insufficient balance".
    Tell(kind, user, Map({{wire::Text(answer.body, "key"), BoxedLong(wire::Whole(answer.body, "balance"))}}),
         static_cast<Status>(wire::Whole(answer.body, "outcome")));
  }

  void Tell(Kind kind, Text user, const Value& balances, Status outcome) const {
    const Value callback = callback_;  // The game may give another from inside the call.
    // A change read back from an earlier run is settled silently, since no call of this run waits
    // for it.
    if (callback.null() || kind == Kind::kChangeOfEarlierRun) return;
    if (kind == Kind::kStatus) return callback.Call("onTillboxGetStatus", balances, Wording(kind, outcome));
    callback.Call(kind == Kind::kInit ? "onTillboxInitStatus" : "onTillboxTransactionStatus", user, balances,
                  static_cast<int>(outcome), Wording(kind, outcome));
  }

  Value callback_;
  std::map<std::string, WalletQueue> queues_;  // By user.
  std::int64_t last_number_ = 0;
  bool sending_ = false;
  Instant resume_at_ = 0;
  // Declared last, so that the members SendNext uses exist before a tick can reach it.
  Subscription ticking_ = TheLink().OnTick.Subscribe([this] { SendNext(); });
};

}  // namespace

void InstallWallet() {
  bridge::DefineClass("com.sdk.tillbox.Tillbox").On("getInstance", [wallet = std::make_shared<Wallet>()] {
    return wallet;
  });
}

}  // namespace kestrune::sdk
