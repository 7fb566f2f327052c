// The seven-day reward in the real menu of a simulated phone, against the real server and its wallet, with the clock
// moved on a day at a time.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/preferences.h"
#include "game/economy/daily_clock.h"
#include "game/economy/daily_task_manager.h"
#include "game/marketing/ads_manager.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/game_manager.h"
#include "game/server_custom_data.h"
#include "sdk/link.h"
#include "sim/simulator.h"
#include "sim/table.h"

namespace kestrune {
namespace {

using Status = DailyReward::Status;
constexpr double kDay = 86400;
constexpr std::array<std::int64_t, 7> kAmounts = {50, 75, 100, 125, 150, 175, 200};

class DailyRewardsTest : public testing::Test {
 protected:
  explicit DailyRewardsTest(sim::Table::Player player = sim::Table::Player::kReturning)
      : table(simulator, phone, player) {
    phone.ports.log.least_level = LogLevel::kDebug;
    scope_.emplace(phone.device());
    if (player == sim::Table::Player::kNew) return;
    // Not the table's way into the menu, which closes the reward panel that opens by itself.
    simulator.WaitUntil("the menu", [] { return Scenes().current().name == "Menu"; });
    simulator.WaitUntil("the wallet",
                        [] { return MultiplayerManager::isSignIn() && MultiplayerManager::isWalletInit(); });
    simulator.WaitUntil("the daily records", [] { return Manager().loaded(); });
    simulator.Wait(1);
    start = ServerCoins();
  }

  static DailyTaskManager& Manager() { return *Scenes().root().Find("DailyTaskManager")->Get<DailyTaskManager>(); }
  static DailyRewards& Reward() { return Manager().reward; }
  static DailyRewardData& Record() { return GameManager::Instance()->GetDailyRewardData(); }
  static bool Shown(std::string_view name) {
    const Ref<Node> node = Scenes().root().Find(name);
    return node && node->shown();
  }
  static Status StatusOf(int day) { return Record().rewards.at(day - 1).status; }
  std::int64_t ServerCoins() {
    return simulator.network().database().First("SELECT coins FROM wallets").value().Whole(0);
  }
  // What the server's wallet gained since the test began, once the requests on their way have arrived.
  std::int64_t Gained() {
    simulator.Wait(1);
    return ServerCoins() - start;
  }

  void NextDay(double days = 1) {
    simulator.SkipTime(days * kDay);
    simulator.Step();
  }
  void Open() {
    Reward().OpenDailyRewardPanel();
    simulator.Step();
  }
  // Today's day by taps: its tile, then the plain claim in the dialog that a ready video brings.
  void TapToday() {
    phone.Tap(fmt::format("DailyRewardPanel/Card/Days/Day{}", Record().currentday));
    phone.Tap("ClaimReward/Card/Claim");
  }
  // The video shown by the ads service, to its end, and closed.
  void WatchVideo() {
    simulator.WaitUntil(
        "the end of the video", [this] { return phone.Sees("Reward earned!"); }, 20);
    phone.CloseAdvert();
    simulator.Wait(0.2f);
  }
  // The video's reward, as the ads service reports it.
  void Grant(AdsManager::AdType type) {
    AdsManager::updateOnRewardSuccess(true, type);
    simulator.Wait(0.1f);
  }

  sim::Simulator simulator;
  sim::Phone& phone = simulator.phone();
  sim::Table table;
  std::int64_t start = 0;

 private:
  std::optional<Device::Scope> scope_;
};

TEST_F(DailyRewardsTest, AWeekByTheClockPaysEachDayOnceAndThenStartsAgain) {
  ASSERT_TRUE(Shown("DailyRewardPanel")) << "the first launch opens the panel by itself";
  std::int64_t paid = 0;
  for (int day = 1; day <= 7; ++day) {
    Open();
    Open();  // However often it is opened, the streak moves on once a date.
    ASSERT_EQ(Record().currentday, day);
    ASSERT_EQ(StatusOf(day), Status::kClaimable);
    TapToday();
    paid += kAmounts[day - 1];
    EXPECT_EQ(StatusOf(day), Status::kClaimed);
    // A second claim and a late video find the day claimed.
    Reward().GetDailyrewardCoins(false);
    Grant(AdsManager::AdType::DialyReward_Double);
    Open();
    EXPECT_EQ(Gained(), paid) << "day " << day;
    NextDay();
  }
  EXPECT_EQ(paid, 875);
  // Seven days after the week began the timer starts it again, and day 1 is claimable at once.
  Open();
  EXPECT_EQ(Record().currentday, 1);
  EXPECT_EQ(StatusOf(1), Status::kClaimable);
  for (int day = 2; day <= 7; ++day) EXPECT_EQ(StatusOf(day), Status::kLocked);
  EXPECT_FALSE(Shown("DailyRewardPanel/Card/Days/Day2/Claimed"));
  EXPECT_EQ(Gained(), 875);
}

// The hint under today's tile beats, and at its faintest is still light on the dark panel.
TEST_F(DailyRewardsTest, TheHintToCollectStaysPlainThroughItsBeat) {
  ASSERT_TRUE(Shown("TapToCollect"));
  const Label& hint = *Scenes().root().Find("TapToCollect")->Get<Label>();
  float faintest = 1, darkest = 1;
  for (int look = 0; look < 40; ++look) {
    simulator.Wait(0.05f);
    const Rgba colour = hint.colour();
    faintest = std::min(faintest, colour.a);
    darkest = std::min({darkest, colour.r, colour.g, colour.b});
  }
  EXPECT_LT(faintest, 0.9f) << "it beats";
  EXPECT_GE(faintest, 0.69f);
  EXPECT_GE(darkest, 0.9f);
}

// Dates are the server's: a device a day ahead, with the server's time unknown for a while, must not pay a second day
// on the server's date.
TEST_F(DailyRewardsTest, TheStreakWaitsForTheServersTime) {
  Open();
  TapToday();
  ASSERT_EQ(StatusOf(1), Status::kClaimed);
  const std::int64_t stamp = ServerCustomData::Instance()->ServerTimeStamp;
  ServerCustomData::Instance()->ServerTimeStamp = 0;
  phone.ports.host.utc += 86400;  // The device's own date is the next day.
  Open();
  EXPECT_EQ(Record().currentday, 1);
  EXPECT_EQ(StatusOf(2), Status::kLocked);
  phone.ports.host.utc -= 86400;
  ServerCustomData::Instance()->ServerTimeStamp = stamp;
  simulator.Wait(0.1f);
  Open();
  EXPECT_EQ(StatusOf(2), Status::kLocked);
  NextDay();
  Open();
  EXPECT_EQ(StatusOf(2), Status::kClaimable);
}

// A day claimed with nobody signed in would be coins that the wallet never takes: it waits for the player.
TEST_F(DailyRewardsTest, ADayWaitsForASignedInPlayer) {
  Open();
  sdk::TheLink().SignOut();
  simulator.WaitUntil("the sign-out", [] { return !MultiplayerManager::isSignIn(); });
  Reward().GetDailyrewardCoins(false);
  EXPECT_EQ(StatusOf(1), Status::kClaimable);
  EXPECT_EQ(Gained(), 0);
}

TEST_F(DailyRewardsTest, TheDayAfterTheSeventhHasNothingAndTheNextStartsAgain) {
  for (int day = 1; day <= 7; ++day) {
    Record().lastResetTimestamp = DailyNow();  // Keeps the weekly restart away.
    Open();
    TapToday();
    NextDay();
  }
  Record().lastResetTimestamp = DailyNow();
  Open();
  EXPECT_EQ(Record().currentday, 8);
  EXPECT_FALSE(Shown("TapToCollect"));
  EXPECT_FALSE(Shown("RewardColumn/DailyReward/Open/Notify"));
  NextDay();
  Open();
  EXPECT_EQ(Record().currentday, 1);
  EXPECT_EQ(StatusOf(1), Status::kClaimable);
  EXPECT_EQ(StatusOf(7), Status::kLocked);
}

TEST_F(DailyRewardsTest, TheCountdownShowsTheLargestWholeUnitLeft) {
  const std::int64_t now = DailyNow();
  const struct {
    std::int64_t left;
    const char* text;
  } cases[] = {{DailyRewards::kWeek - 1, "Reset in 6 days"},
               {86400 + 5, "Reset in 1 days"},
               {86399, "Reset in 23 hrs"},
               {3599, "Reset in 59 mins"},
               {59, "Reset in 59 secs"}};
  for (const auto& c : cases) {
    Record().lastResetTimestamp = now - DailyRewards::kWeek + c.left;
    Reward().UpdateDailyRewardTimer();
    EXPECT_EQ(Scenes().root().Find("DailyRewardPanel")->Find("Timer")->Get<Label>()->text(), c.text);
  }
}

TEST_F(DailyRewardsTest, TheClaimDialogDoublesForAVideoAndPaysOnceEvenWhenTheVideoEndsAfterItClosed) {
  phone.Tap("DailyRewardPanel/Card/Days/Day1");
  phone.Press(Key::kBack);  // Back closes the dialog, and the panel stays.
  EXPECT_FALSE(Shown("ClaimReward"));
  EXPECT_TRUE(Shown("DailyRewardPanel"));
  phone.Tap("DailyRewardPanel/Card/Days/Day1");
  ASSERT_TRUE(Shown("ClaimReward"));
  EXPECT_EQ(Scenes().root().Find("ClaimReward")->Find("Double")->GetBelow<Label>()->text(), "50x2");
  EXPECT_FALSE(phone.CanTap("DailyRewardPanel/Card/Close")) << "the dialog keeps taps from the panel";
  phone.Tap("ClaimReward/Card/Double");
  simulator.WaitUntil("the video", [] { return !AdsManager::Instance()->IsRewardedVideoAvailable(); });
  Reward().CloseClaimRewardPanel();  // The dialog is gone before the video pays.
  WatchVideo();
  EXPECT_EQ(StatusOf(1), Status::kClaimed);
  Grant(AdsManager::AdType::DialyReward_Double);
  EXPECT_EQ(Gained(), 2 * kAmounts[0]);

  NextDay();
  Open();
  TapToday();
  EXPECT_EQ(Gained(), 2 * kAmounts[0] + kAmounts[1]);
}

TEST_F(DailyRewardsTest, WithNoVideoReadyTheTilePaysAtOnce) {
  AdsManager::Instance()->ShowRewardedAd(AdsManager::AdType::BuyCoins);  // While one plays, none is ready.
  simulator.Step();
  ASSERT_FALSE(AdsManager::Instance()->IsRewardedVideoAvailable());
  Reward().OnDailyRewardClick(1);
  Reward().OnDailyRewardClick(1);
  EXPECT_FALSE(Scenes().root().Find("ClaimReward")->active());
  EXPECT_EQ(Gained(), kAmounts[0]);
}

// A day opened but not claimed breaks the streak as soon as its date is over: day 1 is offered at once, and the day
// that the old week would have offered never is.
TEST_F(DailyRewardsTest, AnUnclaimedDayStartsTheWeekAgainAtOnceAndNoDatePaysTwice) {
  TapToday();
  NextDay();
  Open();
  ASSERT_EQ(StatusOf(2), Status::kClaimable);
  NextDay();
  Open();
  EXPECT_EQ(Record().currentday, 1);
  EXPECT_EQ(StatusOf(1), Status::kClaimable);
  EXPECT_EQ(StatusOf(2), Status::kLocked);
  EXPECT_FALSE(Shown("MissedStreak"));
  TapToday();
  Open();
  Reward().OnDailyRewardClick(3);
  Reward().GetDailyrewardCoins(false);
  EXPECT_EQ(Gained(), 2 * kAmounts[0]);
}

TEST_F(DailyRewardsTest, ARecordWhoseDaysDoNotAddUpStartsTheWeekAgain) {
  const struct {
    const char* what;
    int currentday;
    std::vector<int> claimed;
    bool restarts;
  } cases[] = {
      {"days claimed in turn", 3, {1, 2}, false},
      {"a day skipped", 3, {1}, true},
      {"a day claimed ahead", 2, {1, 5}, true},
  };
  for (const auto& c : cases) {
    DailyRewardData& record = Record();
    record.GenerateDailyRewards();
    record.currentday = c.currentday;
    for (const int day : c.claimed) record.rewards.at(day - 1).status = Status::kClaimed;
    Reward().CheckDailyReward();
    EXPECT_EQ(Record().currentday, c.restarts ? 1 : c.currentday) << c.what;
    EXPECT_EQ(StatusOf(1) == Status::kClaimed, !c.restarts) << c.what;
  }
}

// When today has paid, a week that starts again on the same date keeps day 1 for the next.
TEST_F(DailyRewardsTest, AWeekThatEndsOnADateThatPaidOffersDayOneTheNextDate) {
  TapToday();
  Record().lastResetTimestamp = DailyNow() - DailyRewards::kWeek + 5;
  simulator.Wait(6);
  EXPECT_EQ(Record().currentday, 0);
  Open();
  EXPECT_FALSE(Shown("TapToCollect"));
  Reward().GetDailyrewardCoins(false);
  EXPECT_EQ(Gained(), kAmounts[0]);
  NextDay();
  Open();
  EXPECT_EQ(StatusOf(1), Status::kClaimable);
  TapToday();
  EXPECT_EQ(Gained(), 2 * kAmounts[0]);
}

// Days 1 and 2 are claimed, then two dates go by: the dialog asks for day 2's coins to keep the streak.
class MissedStreakTest : public DailyRewardsTest {
 protected:
  MissedStreakTest() {
    TapToday();
    NextDay();
    Open();
    TapToday();
    phone.Tap("DailyRewardPanel/Card/Close");
    NextDay(2);
    Open();
    paid = Gained();
  }

  std::int64_t paid = 0;
};

TEST_F(MissedStreakTest, ThePlayerPaysOnceOrWatchesAndTheStreakGoesOn) {
  int reached = 2;
  for (const bool pays : {true, false}) {
    SCOPED_TRACE(pays ? "pay" : "watch");
    const std::int64_t price = kAmounts[reached - 1];
    ASSERT_TRUE(Shown("MissedStreak"));
    EXPECT_EQ(Scenes().root().Find("MissedStreak")->Find("Pay")->GetBelow<Label>()->text(), std::to_string(price));
    EXPECT_FALSE(phone.CanTap("DailyRewardPanel/Card/Close")) << "the dialog keeps taps from the panel";
    EXPECT_EQ(Record().currentday, reached + 1);
    if (pays) {
      phone.uplink.latency = 0.5;
      phone.Tap("MissedStreak/Card/Pay");
      EXPECT_FALSE(phone.CanTap("MissedStreak/Card/Pay"));
      Reward().SpendCoinsToContinueStreak();  // One debit at a time.
      EXPECT_TRUE(Reward().streak_debit_waiting());
      EXPECT_FALSE(phone.CanTap("MissedStreak/Card/Close")) << "no giving up a streak being paid for";
      simulator.WaitUntil("the answer", [] { return !Reward().streak_debit_waiting(); });
      phone.uplink.latency = 0;
      paid -= price;
    } else {
      phone.Tap("MissedStreak/Card/WatchVideo");
      WatchVideo();
    }
    simulator.Step();
    EXPECT_FALSE(Shown("StreakPanel"));
    EXPECT_EQ(Gained(), paid);
    Reward().SpendCoinsToContinueStreak();  // A dialog that is gone takes nothing.
    EXPECT_EQ(Gained(), paid);
    // The streak goes on with the day after the one reached.
    ASSERT_EQ(StatusOf(reached + 1), Status::kClaimable);
    TapToday();
    paid += kAmounts[reached];
    EXPECT_EQ(Gained(), paid);
    ++reached;
    NextDay(2);
    Open();
  }
}

TEST_F(MissedStreakTest, GivingUpAfterTheWarningStartsAgainWithDayOneToClaimAtOnce) {
  phone.Tap("MissedStreak/Card/Close");
  ASSERT_TRUE(Shown("StreakWarning"));
  phone.Tap("StreakWarning/Card/Keep");
  EXPECT_FALSE(Shown("StreakWarning"));
  EXPECT_TRUE(Shown("MissedStreak"));
  phone.Tap("MissedStreak/Card/Close");
  phone.Press(Key::kBack);
  EXPECT_FALSE(Shown("StreakWarning"));
  EXPECT_TRUE(Shown("MissedStreak"));
  phone.Tap("MissedStreak/Card/Close");
  phone.Tap("StreakWarning/Card/GiveUp");
  EXPECT_FALSE(Shown("StreakPanel"));
  EXPECT_EQ(Record().currentday, 1);
  EXPECT_EQ(StatusOf(1), Status::kClaimable);
  EXPECT_EQ(StatusOf(2), Status::kLocked);
  TapToday();
  EXPECT_EQ(Gained(), paid + kAmounts[0]);
}

TEST_F(MissedStreakTest, TooFewCoinsToSpendTakeNothing) {
  MultiplayerManager& online = *MultiplayerManager::Instance();
  // Debits still on their way leave too little for the streak.
  phone.uplink.latency = 1;
  const std::int64_t debit = online.SpendableCoins() - 10;
  ASSERT_TRUE(online.ConsumeFromWallet(online.mywalletkey[0], debit, MultiplayerManager::TransactionType::Default));
  phone.Tap("MissedStreak/Card/Pay");
  EXPECT_FALSE(Reward().streak_debit_waiting());
  EXPECT_TRUE(phone.Sees("Not enough coins!"));
  phone.uplink.latency = 0;
  simulator.Wait(3);
  EXPECT_EQ(ServerCoins(), start + paid - debit);
  EXPECT_TRUE(Shown("MissedStreak"));
}

TEST_F(MissedStreakTest, ANewWeekEndsTheOfferAndNothingIsTakenForIt) {
  Record().lastResetTimestamp = DailyNow() - DailyRewards::kWeek;
  simulator.Wait(0.1f);
  EXPECT_FALSE(Shown("StreakPanel"));
  EXPECT_EQ(StatusOf(1), Status::kClaimable);
  Reward().SpendCoinsToContinueStreak();
  EXPECT_FALSE(Reward().streak_debit_waiting());
  EXPECT_EQ(Gained(), paid);
}

TEST_F(MissedStreakTest, APaymentTheWalletRefusesLeavesTheDialogToChooseAgain) {
  simulator.network().database().Script("UPDATE wallets SET coins = 10");  // Spent elsewhere, unknown to the phone.
  phone.Tap("MissedStreak/Card/Pay");
  simulator.WaitUntil("the answer", [] { return !Reward().streak_debit_waiting(); });
  simulator.Step();
  EXPECT_TRUE(Shown("MissedStreak"));
  EXPECT_TRUE(phone.CanTap("MissedStreak/Card/Pay"));
  EXPECT_EQ(ServerCoins(), 10);
  phone.Tap("MissedStreak/Card/WatchVideo");
  WatchVideo();
  EXPECT_FALSE(Shown("StreakPanel"));
}

TEST_F(DailyRewardsTest, AGapAfterTheSeventhDayOffersNothingToBuy) {
  for (int day = 1; day <= 7; ++day) {
    Record().lastResetTimestamp = DailyNow();
    Open();
    TapToday();
    NextDay();
  }
  Record().lastResetTimestamp = DailyNow();
  NextDay(2);
  Record().lastResetTimestamp = DailyNow();
  Open();
  EXPECT_FALSE(Shown("MissedStreak"));
  EXPECT_EQ(Record().currentday, 8);
}

TEST_F(DailyRewardsTest, TheDayAmountsComeFromTheConfigurationByPosition) {
  ServerCustomData::Instance()->dailyrewardConfig =
      RemoteObject(RemoteObject::Json::parse(R"({"day7": 10, "day1": 20, "day2": "30", "day3": -5, "day4": 40})"));
  Reward().LoadDailyRewardData();
  const std::vector<int> expected = {10, 20, 30, 125, 40, 175, 200};
  for (int day = 1; day <= 7; ++day) EXPECT_EQ(Record().rewards[day - 1].reward, expected[day - 1]) << day;
}

class BeforeTheRecordsTest : public DailyRewardsTest {
 protected:
  BeforeTheRecordsTest() : DailyRewardsTest(sim::Table::Player::kNew) {}
};

// A tap while the sign-in is still bringing the records waits for them; meanwhile nothing is saved over the stored
// week.
TEST_F(BeforeTheRecordsTest, OpeningThePanelWaitsForThemAndSavesNothing) {
  simulator.WaitUntil("the menu", [] { return Scenes().current().name == "Menu"; });
  simulator.Step();
  const std::string stored = Prefs().GetString("DailyRewardData", "");
  phone.Tap("Terms/Card/Accept");
  ASSERT_TRUE(MultiplayerManager::isSigningIn() || MultiplayerManager::isSignIn());
  ASSERT_FALSE(Manager().loaded());
  Scenes().root().Find("RewardColumn")->Find("DailyReward")->Find("Open")->Get<Button>()->OnClick();
  Reward().SaveDailyRewardData();
  Reward().CheckDailyReward();
  EXPECT_FALSE(Shown("DailyRewardPanel"));
  EXPECT_EQ(Prefs().GetString("DailyRewardData", ""), stored);
  simulator.WaitUntil("the panel", [] { return Shown("DailyRewardPanel"); });
  EXPECT_EQ(Record().currentday, 1);
  EXPECT_EQ(Record().rewards.size(), 7u);
}

}  // namespace
}  // namespace kestrune
