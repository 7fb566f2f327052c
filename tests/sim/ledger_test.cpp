#include "sim/ledger.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace kestrune::sim {
namespace {

constexpr std::int64_t kToday = 20'000 * 86'400 + 3600;

// One phone's stored records, as the ledger reads them, changed a frame at a time.
class Book {
 public:
  Book() {
    Tasks();
    Rewards({1, 0, 0, 0, 0, 0, 0});
    Items();
    Step();
  }

  void Tasks(std::vector<int> status = {1, 1}, std::array<int, 3> chests = {}, int medal = 0, int reset = 1) {
    std::string tasks;
    for (std::size_t i = 0; i < status.size(); ++i)
      tasks += fmt::format("{}{{\"taskNo\":{},\"status\":{},\"reward\":{}}}", i ? "," : "", i + 1, status[i],
                           50 + 25 * i);
    stored_["DailyTaskData"] = fmt::format(
        R"({{"tasks":[{}],"coinChest":[{},{},{}],"chest":{{"State":{},"GamesPlayed":0}},"lastResetTimestamp":{}}})",
        tasks, chests[0], chests[1], chests[2], medal, reset);
  }
  void Rewards(std::vector<int> status, int currentday = 1, std::int64_t last_claim = kToday) {
    std::string days;
    for (std::size_t d = 0; d < status.size(); ++d)
      days += fmt::format("{}{{\"day\":{},\"status\":{},\"reward\":{}}}", d ? "," : "", d + 1, status[d], 50 + 25 * d);
    stored_["DailyRewardData"] =
        fmt::format(R"({{"rewards":[{}],"currentday":{},"lastClaimTimestamp":{}}})", days, currentday, last_claim);
  }
  // Quantities by card place, then the first emoji; the spin timer.
  void Items(std::array<int, 5> quantities = {}, int spin_timer = 100) {
    std::string emojis;
    for (int i = 0; i < kEmojiKinds; ++i)
      emojis += fmt::format("{}{{\"index\":{},\"quantity\":{},\"price\":100}}", i ? "," : "", i + 1,
                            i == 0 ? quantities[4] : 0);
    stored_["Inventory"] = fmt::format(
        R"({{"cards":[{{"quantity":{}}},{{"quantity":{}}},{{"quantity":{}}},{{"quantity":{}}}],"emojis":[{}],"FinalSpinTimer":{}}})",
        quantities[0], quantities[1], quantities[2], quantities[3], emojis, spin_timer);
  }
  // A wallet request that the game has just asked for; the wallet carries it out unless told otherwise.
  void Ask(std::int64_t amount, bool done = true) {
    const std::string id = fmt::format("s-{}", ++requests_);
    queue_ += fmt::format("{}{{\"id\":\"{}\",\"key\":\"coins\",\"amount\":{}}}", queue_.empty() ? "" : ",", id, amount);
    stored_["sdk.wallet.1"] = "[" + queue_ + "]";
    wallet_[id] = {amount, done};
  }

  // One frame, or more.
  void Step(double seconds = 1.f / 60, bool in_match = false, bool untouched = false) {
    time_ += seconds;
    ledger.Observe({.time = time_, .utc = kToday + static_cast<std::int64_t>(time_), .stored = &stored_,
                    .card_prices = std::array<std::int64_t, kCardKinds>{150, 500, 500, 250}, .in_match = in_match,
                    .untouched = untouched});
  }
  void Kill() { ledger.Killed(time_); }
  double time() const { return time_; }

  std::string Audit() const {
    std::string text;
    for (const LedgerFinding& finding : ledger.Audit(wallet_))
      text += fmt::format("{}: {}\n", finding.duplicated ? "duplicated" : "lost", finding.why);
    return text;
  }

  Ledger ledger{{25, 50, 75, 100}, {75, 100, 150}};

 private:
  PreferenceMap stored_;
  std::map<std::string, Ledger::Outcome> wallet_;
  std::string queue_;
  int requests_ = 0;
  double time_ = 0;
};

TEST(Ledger, AcceptsEachRewardCreditedOnce) {
  Book book;
  book.Tasks({3, 1}, {1, 0, 0});  // The first task and the first coin chest, claimed in one frame.
  book.Ask(50);
  book.Ask(100);
  book.Step();
  book.Rewards({2, 0, 0, 0, 0, 0, 0});
  book.Ask(50);
  book.Step(2);
  book.Tasks({3, 1}, {1, 0, 0}, 3);  // The medal chest becomes available, then is opened; its coins come later.
  book.Step(1);
  book.Tasks({3, 1}, {1, 0, 0}, 0);
  book.Step(1.5);
  book.Ask(200);
  book.Step();
  EXPECT_EQ(book.Audit(), "");
}

TEST(Ledger, FindsARewardCreditedTwiceOrNever) {
  Book twice;
  twice.Tasks({1, 1}, {1, 0, 0});
  twice.Ask(100);
  twice.Ask(100);
  twice.Step();
  EXPECT_EQ(twice.Audit(), "duplicated: 100 coins were credited at 0.03 s for nothing\n");

  // Nor does a kill excuse a reward that was claimed: it is paid with its claim, or by the game's next run.
  Book never;
  never.Tasks({1, 3});
  never.Step();
  never.Kill();
  EXPECT_EQ(never.Audit(), "lost: task 2 at 0.03 s was owed 75 coins, which never came\n");

  Book refused;
  refused.Tasks({3, 1});
  refused.Ask(50, false);
  refused.Step();
  EXPECT_EQ(refused.Audit(), "lost: task 1 at 0.03 s was owed 50 coins, but the wallet refused them\n");
}

// A record that a lost save or an old cloud copy puts back may be claimed again, and paid again.
TEST(Ledger, FindsARewardClaimedAgain) {
  Book book;
  for (int again = 0; again < 2; ++again) {
    book.Tasks({1, 1}, {1, 0, 0});
    book.Ask(100);
    book.Step();
    book.Tasks();
    book.Step();
  }
  EXPECT_EQ(book.Audit(), "duplicated: coin chest 1 was claimed again: coin chest 1 of 1\n");

  // A new day's record may pay the same chest again.
  Book next_day;
  next_day.Tasks({1, 1}, {1, 0, 0});
  next_day.Ask(100);
  next_day.Step();
  next_day.Tasks({1, 1}, {}, 0, 2);
  next_day.Step();
  next_day.Tasks({1, 1}, {1, 0, 0}, 0, 2);
  next_day.Ask(100);
  next_day.Step();
  EXPECT_EQ(next_day.Audit(), "");
}

TEST(Ledger, PaysOneDayOnEachDateAndDoublesItAfterItsVideo) {
  Book doubled;
  doubled.ledger.Watched(doubled.time(), Ledger::Video::kDoubleDay);
  doubled.Rewards({2, 0, 0, 0, 0, 0, 0});
  doubled.Ask(100);
  doubled.Step();
  EXPECT_EQ(doubled.Audit(), "");

  Book wasted;
  wasted.ledger.Watched(wasted.time(), Ledger::Video::kDoubleDay);
  wasted.Step(5);
  wasted.Rewards({2, 0, 0, 0, 0, 0, 0});
  wasted.Ask(50);
  wasted.Step();
  EXPECT_EQ(wasted.Audit(), "lost: a video to double a day's reward at 0.02 s gave nothing\n");

  Book same_date;
  same_date.Rewards({2, 0, 0, 0, 0, 0, 0});
  same_date.Ask(50);
  same_date.Step();
  same_date.Rewards({2, 2, 0, 0, 0, 0, 0});
  same_date.Ask(75);
  same_date.Step(60);
  EXPECT_EQ(same_date.Audit(), "duplicated: day 2 was claimed again: a day's reward on date 20000\n");
}

// Two dates after the last claim the streak may be kept by paying the last day's coins, once.
TEST(Ledger, KeepsAMissedStreakForOnePayment) {
  Book book;
  book.Rewards({2, 0, 0, 0, 0, 0, 0});
  book.Ask(50);
  book.Step();
  book.Step(2 * 86'400);
  book.Rewards({2, 1, 0, 0, 0, 0, 0}, 2, kToday + 2 * 86'400);
  book.Step();
  book.Ask(-50);
  book.Step(3);
  EXPECT_EQ(book.Audit(), "");

  book.Ask(-50);
  book.Step();
  EXPECT_EQ(book.Audit(), "lost: 50 coins were taken at 172803.07 s for nothing\n");
}

TEST(Ledger, WantsEachItemPaidForOrWon) {
  Book bought;
  bought.Items({0, 0, 0, 2, 0});
  bought.Ask(-500);
  bought.Step();
  bought.ledger.Watched(bought.time(), Ledger::Video::kShopItem);
  bought.Items({0, 0, 0, 2, 1});
  bought.Step();
  EXPECT_EQ(bought.Audit(), "");

  Book unpaid;
  unpaid.Items({0, 1, 0, 0, 0});
  unpaid.Ask(-500, false);
  unpaid.Step();
  unpaid.Items({0, 1, 0, 0, 1});
  unpaid.Step();
  EXPECT_EQ(unpaid.Audit(),
            "duplicated: at 0.03 s 1 Rename Card were gained, but the wallet refused their 500 coins\n"
            "duplicated: 1 emoji 1 gained at 0.05 s were neither paid for nor won\n");
}

// An item is used only by a tap: one that goes as the game starts was lost, for instance to an older copy.
TEST(Ledger, FindsItemsThatVanishBeforeAnyTap) {
  Book book;
  book.Items({0, 0, 1, 0, 0});
  book.Ask(-500);
  book.Step();
  book.Items();
  book.Step(1, false, true);
  EXPECT_EQ(book.Audit(), "lost: 1 Avatar Card vanished at 1.03 s, before anything was tapped\n");
}

// Each spin's result is one prize at most: coins or an item, or nothing.
TEST(Ledger, GivesOnePrizeForEachSpin) {
  Book book;
  book.Items({0, 0, 0, 0, 0}, 200);
  book.Ask(150);
  book.Step();
  book.Items({0, 0, 0, 1, 0}, 300);
  book.Step();
  EXPECT_EQ(book.Audit(), "");

  book.Ask(200);
  book.Step();
  EXPECT_EQ(book.Audit(), "duplicated: 200 coins were credited at 0.07 s for nothing\n");

  // A spin paid for comes to its result, if need be in the next run.
  Book paid;
  paid.Items({2, 0, 0, 0, 0});
  paid.Ask(-300);
  paid.Step();
  paid.Items({1, 0, 0, 0, 0});
  paid.Step();
  paid.Kill();
  paid.Step(20);
  paid.Items({1, 0, 0, 0, 0}, 300);
  paid.Step();
  paid.Items({0, 0, 0, 0, 0}, 300);
  paid.Step();
  EXPECT_EQ(paid.Audit(), "lost: a Spinner Card spent at 20.08 s never came to a result\n");

  // A prize that the result shows must come.
  Book shown;
  shown.Items({}, 200);
  shown.Step();
  ASSERT_TRUE(shown.ledger.WantsTexts(shown.time()));
  shown.ledger.Shown(shown.time(), {"Spin!", "100 Coins"});
  shown.Ask(50);
  shown.Step();
  EXPECT_EQ(shown.Audit(),
            "duplicated: 50 coins were credited at 0.05 s for nothing\n"
            "lost: a spin of the wheel for 100 coins at 0.03 s was owed 100 coins, which never came\n");
}

TEST(Ledger, ExcusesOneFeeInFlightForEachKill) {
  Book book;
  book.Ask(-50);
  book.Step(3);
  book.Step(1, true);  // The match that it paid for.
  book.Step(60);
  book.Ask(-75);
  book.Step();
  book.Ask(-100);
  book.Step(2);
  book.Kill();
  EXPECT_EQ(book.Audit(), "lost: 75 coins were taken at 64.03 s for nothing\n");
}

}  // namespace
}  // namespace kestrune::sim
