/*
 * Signs a player in to the online wallet in simulated time and checks how answers are matched to
 * requests and how balances are stored. The fixture keeps the first balance as start, so the tests
 * write what they expect as offsets from it. Two subscriptions record what the wallet publishes:
 * answers takes the transaction events and updates takes the published amounts. A test sends
 * requests through Online(), lets the simulator run until the answers are in, and compares these
 * records with the stored coins.
 */
#include "engine/preferences.h"
#include "game/online/online_test.h"
#include "game/online/online_wallet.h"
#include "game/records/inventory.h"
#include "sdk/link.h"

namespace kestrune {
namespace {

using testing::ElementsAre;
using Kind = MultiplayerManager::TransactionType;

class WalletTest : public OnlineTest {
 protected:
  struct Answer {
    std::string message;
    Kind kind;
    std::int64_t coins;
    bool operator==(const Answer&) const = default;
    friend void PrintTo(const Answer& answer, std::ostream* out) {
      *out << answer.message << " kind " << static_cast<int>(answer.kind) << " coins " << answer.coins;
    }
  };

  // A new player's first balance.
  WalletTest() {
    WaitForSignIn();
    simulator.WaitUntil("the wallet", [] { return MultiplayerManager::isWalletInit(); });
    start = Online().mywallet;
    // The members are initialised before this body runs, so both subscriptions already listen
    // during the sign-in. Clearing here leaves a test with just the updates that it causes itself.
    updates.clear();
  }

  std::string Coin() const { return Online().mywalletkey[0]; }

  std::int64_t start = 0;
  std::vector<Answer> answers;
  std::vector<std::int64_t> updates;
  const Subscription transactions = MultiplayerManager::onTillboxTransactionStatusEvent.Subscribe(
      [this](const std::string&, const WalletBalances& balances, int, const std::string& message, Kind kind) {
        // -1 stands for an answer whose balances have no entry for the coin, which keeps it apart
        // from a real balance of 0.
        answers.push_back({message, kind, balances.contains(Coin()) ? balances.at(Coin()) : -1});
      });
  const Subscription balances =
      MultiplayerManager::OnWalletUpdate.Subscribe([this](std::int64_t amount) { updates.push_back(amount); });
};

TEST_F(WalletTest, EachAnswerCarriesTheKindOfItsOwnRequestAndItsBalanceIsStoredAtOnce) {
  // With this delay the requests below are sent before the first answer is back, so several wait
  // at once and their kinds can be mixed up.
  phone.uplink.latency = 0.4;
  Online().AddToWallet(Coin(), 120);
  Online().ConsumeFromWallet(Coin(), 20, Kind::PlayQuickMatch);
  Online().AddToWallet(Coin(), 5);
  // By now the balance is start + 120 - 20 + 5 = start + 105, less than the start + 1000 asked
  // for, so this debit is turned down.
  Online().ConsumeFromWallet(Coin(), start + 1000, Kind::SpendForStreakContinue);
  // The wallet drops these unanswered, so they must not take the place of a later answer.
  Online().ConsumeFromWallet(Coin(), 0, Kind::PlayOnlineMatch);
  Online().ConsumeFromWallet("", 10, Kind::PlayOnlineMatch);

  std::vector<std::int64_t> stored;
  const Subscription storing = Inventory::OnCoinUpdate.Subscribe([&] { stored.push_back(Inventory::Coins()); });
  simulator.WaitUntil("four answers", [&] { return answers.size() == 4; });
  // Leaves time for a fifth answer to turn up, which would break the exact lists below.
  simulator.Wait(2);
  const std::int64_t end = start + 105;
  EXPECT_THAT(answers, ElementsAre(Answer{"transaction success", Kind::Default, start + 120},
                                   Answer{"transaction success", Kind::PlayQuickMatch, start + 100},
                                   Answer{"transaction success", Kind::Default, end},
                                   testing::Field(&Answer::kind, Kind::SpendForStreakContinue)));
  EXPECT_NE(answers[3].message, "transaction success");
  EXPECT_EQ(answers[3].coins, end);
  // The refused debit publishes and stores the balance too, unchanged, which is why end appears
  // twice.
  EXPECT_THAT(updates, ElementsAre(start + 120, start + 100, end, end));
  EXPECT_THAT(stored, ElementsAre(start + 120, start + 100, end, end));
  EXPECT_EQ(Online().mywallet, end);
  EXPECT_FALSE(MultiplayerManager::isWalletInit());
  EXPECT_EQ(Prefs().GetInt("Coins"), end);
}

TEST_F(WalletTest, AnAnswerWithoutTheCoinsKeepsTheLastBalance) {
  Online().AddToWallet(Coin(), 40);
  simulator.WaitUntil("the answer", [&] { return answers.size() == 1; });
  OnlineWallet& wallet = Online().wallet();
  // The handlers are called directly, first with a balance for another currency and then with
  // none. Both still publish the kept balance, so with the real credit that makes three updates of
  // end.
  wallet.onTillboxInitStatus("1", {{"gems", 3}}, 0, "success");
  wallet.onTillboxTransactionStatus("1", {}, -1, "transaction failed");
  const std::int64_t end = start + 40;
  EXPECT_EQ(Online().mywallet, end);
  EXPECT_EQ(Inventory::Coins(), end);
  EXPECT_THAT(updates, ElementsAre(end, end, end));
  EXPECT_EQ(answers.back(), (Answer{"transaction failed", Kind::Default, -1}));
  EXPECT_THAT(Logged(fmt::format("keeping {}", end)), testing::SizeIs(2));
}

// The wallet answers nobody who is signed out. A debit then is refused, and must not wait for an answer that would take
// another's. A credit is the prize of something that the player began while signed in, and went on with after a sign-in
// on another device put them out: it waits for them, in a later run too.
TEST_F(WalletTest, WhileSignedOutADebitIsRefusedAndACreditWaitsForThePlayer) {
  sdk::TheLink().SignOut();
  simulator.WaitUntil("the sign-out", [] { return !MultiplayerManager::isSignIn(); });
  EXPECT_FALSE(Online().ConsumeFromWallet(Coin(), 20, Kind::PlayQuickMatch));
  EXPECT_THAT(Logged("Nobody is signed in to the wallet, so 20 coins are not taken"), testing::SizeIs(1));
  Online().AddToWallet(Coin(), 75);
  Online().Authenticate();
  simulator.WaitUntil("the sign-in",
                      [] { return MultiplayerManager::isSignIn() && MultiplayerManager::isWalletInit(); });
  Online().ConsumeFromWallet(Coin(), 20, Kind::PlayQuickMatch);
  simulator.WaitUntil("the answers", [&] { return answers.size() == 2; });
  // The credit made while signed out is settled before the later debit: start + 75, then start +
  // 75 - 20 = start + 55.
  EXPECT_THAT(answers, ElementsAre(Answer{"transaction success", Kind::Default, start + 75},
                                   Answer{"transaction success", Kind::PlayQuickMatch, start + 55}));

  sdk::TheLink().SignOut();
  simulator.WaitUntil("the sign-out", [] { return !MultiplayerManager::isSignIn(); });
  Online().AddToWallet(Coin(), 30);
  simulator.Step();
  Restart();
  WaitForSignIn();
  simulator.WaitUntil("the credit", [&] { return Online().mywallet == start + 85; });
  // The credit of 30 takes start + 55 to start + 85. A second payment after the restart would make
  // it start + 115 within this wait.
  simulator.Wait(2);
  EXPECT_EQ(Online().mywallet, start + 85) << "paid once";
}

}  // namespace
}  // namespace kestrune
