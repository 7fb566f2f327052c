#include "platform/records/records_test.h"
#include "services/records/tillbox_helper.h"

namespace kestrune {
namespace {

using sim::Phone;
using testing::ElementsAre;
using wire::Status;

class Wallet : public RecordsTest, TillBoxStatusListener {
 protected:
  Wallet() {
    Init(ann);
    EXPECT_THAT(Heard(), ElementsAre("init 500"));
  }

  void Init(Phone& phone) {
    phone.Inside([this] { TillboxHelper::init(platform().GetUserId(), {"coins"}, this); });
  }

  // A debit is below 0.
  void Change(std::int64_t amount, const std::string& key = "coins", const std::string& user = "") {
    const auto send = amount > 0 ? TillboxHelper::addToWallet : TillboxHelper::consumeFromWallet;
    ann.Inside([&] { send(user.empty() ? platform().GetUserId() : user, key, std::abs(amount)); });
  }

  std::vector<std::string> Heard(Seconds within = 1) {
    simulator.Wait(within);
    return std::exchange(heard, {});
  }

  // The server carries out the first request, but its answer never arrives.
  void LoseTheFirstAnswer(std::int64_t balance_then) {
    ann.uplink.latency = 0.2;
    simulator.WaitUntil("the change", [&] {
      return simulator.network().database().First("SELECT 1 FROM wallets WHERE coins = ?", balance_then).has_value();
    });
    ann.uplink.up = false;
  }

  std::vector<std::string> heard;

 private:
  void onTillboxInitStatus(const std::string&, const WalletBalances& balances, int, const std::string&) override {
    heard.push_back(fmt::format("init {}", balances.at("coins")));
  }
  void onTillboxTransactionStatus(const std::string&, const WalletBalances& balances, int,
                                  const std::string& message) override {
    heard.push_back(fmt::format("{} {}", message == "transaction success" ? "done" : "refused", balances.at("coins")));
  }
};

TEST_F(Wallet, AnswersLaterInOrderAndAlwaysWithTheBalance) {
  for (const std::int64_t amount : {-501LL, 20LL, -520LL, -1LL, 2147483647LL, 1LL, 9223372036854775807LL})
    Change(amount);
  ann.Inside([] { TillboxHelper::getStatus(platform().GetUserId()); });
  Change(-5, "gems");
  Change(-2147483640);
  EXPECT_TRUE(heard.empty());
  EXPECT_THAT(Heard(), ElementsAre("refused 500", "done 520", "done 0", "refused 0", "done 2147483647",
                                   "refused 2147483647", "refused 2147483647", "refused 2147483647", "done 7"));
}

TEST_F(Wallet, AChangeWhoseAnswerWasLostIsSentAgainAndAppliesOnce) {
  Change(-300);
  Change(40);
  LoseTheFirstAnswer(200);
  simulator.network().RestartServer();
  EXPECT_THAT(Heard(20), ElementsAre());
  ann.uplink.up = true;
  EXPECT_THAT(Heard(12), ElementsAre("done 200", "done 240"));
}

TEST_F(Wallet, ChangesOfAnEarlierRunSettleUnheardBeforeTheInitAnswer) {
  Change(-100);
  Change(7);
  LoseTheFirstAnswer(400);
  ann.Kill();
  ann.uplink.up = true;
  ann.Start();
  Init(SignIn("ann"));
  Change(1);
  EXPECT_THAT(Heard(4), ElementsAre("init 407", "done 408"));
}

TEST_F(Wallet, AChangeWaitsForAPlayerWhoHasSignedOut) {
  ann.uplink.up = false;
  Change(25);
  ann.Inside([] { platform().SignOut({}); });
  EXPECT_THAT(Heard(), ElementsAre());
  ann.uplink.up = true;
  Init(SignIn("ann"));
  EXPECT_THAT(Heard(2), ElementsAre("done 525", "init 525"));
}

TEST_F(Wallet, ChangesAreMeteredAndARefusedOneIsSentAgain) {
  const auto change = [&](int number) {
    return Ask(ann, "wallet.change", {{"request", fmt::format("r{}", number)}, {"key", "coins"}, {"amount", 1}}).status;
  };
  int number = 0;
  while (change(++number) == Status::kOk) ASSERT_LT(number, 100);
  EXPECT_GE(number, 10) << "a device that claims every task and chest at once";
  EXPECT_EQ(change(1), Status::kOk) << "a change sent again enters nothing";
  EXPECT_EQ(simulator.network().database().First("SELECT COUNT(*) FROM wallet_ledger")->Whole(0), number - 1);

  simulator.Wait(1);
  for (int i = 0; i < 12; ++i) Change(1);
  const std::vector<std::string> answers = Heard(20);
  ASSERT_EQ(answers.size(), 12u);
  EXPECT_EQ(answers.back(), fmt::format("done {}", 500 + number - 1 + 12)) << "none lost, none twice";
}

TEST_F(Wallet, NobodyCanReachAnotherPlayersCoins) {
  Phone& bob = SignIn("bob");
  Change(-10, "coins", UserId(bob));
  EXPECT_THAT(Heard(), ElementsAre("refused 500"));

  wire::Json change = {{"request", "r"}, {"key", "coins"}, {"amount", -10}, {"user", UserId(bob)}};
  EXPECT_EQ(Ask(ann, "wallet.change", change).body["balance"], 490);
  change["amount"] = -30;
  EXPECT_EQ(Ask(bob, "wallet.change", change).body["balance"], 470) << "one player's request id blocked another's";
  change["request"] = 5;
  EXPECT_EQ(Ask(bob, "wallet.change", change).status, Status::kBadRequest);
}

}  // namespace
}  // namespace kestrune
