/*
 * Moves a seven-day streak record from date to date, draws it, and pays the current day's coins
 * into the wallet. CheckDailyReward is the centre: it advances or restarts the week, lets Display
 * unlock today's tile, and saves; the timer, the opening of the panel, a payment and giving up all
 * lead back to it. Taps and finished videos end in Pay, the one place that credits coins. Video
 * and wallet answers arrive through the main thread's dispatcher. LoadDailyRewardData must come
 * first: until it has set data_, checks, payments and saves do nothing.
 */
#include "game/economy/daily_rewards.h"

#include <fmt/format.h>

#include "engine/dispatcher.h"
#include "engine/ease.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "game/audio/audio_manager.h"
#include "game/economy/daily_clock.h"
#include "game/economy/daily_task_manager.h"
#include "game/marketing/game_analytics_manager.h"
#include "game/marketing/loop_manager.h"
#include "game/marketing/social_analytics.h"
#include "game/menu/menu_shell.h"
#include "game/menu/reachability.h"
#include "game/records/game_manager.h"
#include "game/records/record_json.h"
#include "game/records/stored.h"
#include "game/server_custom_data.h"

namespace kestrune {
namespace {

using Status = DailyReward::Status;
using TransactionType = MultiplayerManager::TransactionType;

constexpr Seconds kToastTime = 1.5f;
constexpr std::string_view kRecordKey = "DailyRewardData";
// OnWalletTransaction compares the wallet's message with this exact text; any other message counts
// as a refusal.
constexpr std::string_view kTransactionSuccess = "transaction success";
constexpr const char* kNoVideo = "Ad failed to load. Please try again later";
constexpr int kExperience = 10;
constexpr float kFaintestHint = 0.7f;  // The alpha of "Tap to collect!" at the low of its beat.
constexpr std::int64_t kDay = 24 * 3600, kHour = 3600, kMinute = 60;
// After the last of the seven days, the streak waits on this day for the next date.
constexpr int kWeekBehind = DailyRewardData::kDays + 1;

// The number of the UTC date of a Unix time, counting from 1970-01-01.
std::int64_t UtcDate(std::int64_t time) { return time >= 0 ? time / kDay : -((-time + kDay - 1) / kDay); }

// Display opens the panel by itself only while this is 1, and sets it to 0 when it does.
Stored<int> show_panel_once("showDailyrewardPanel");

// Whether the days are claimed one after another, up to the day before the current one, and none after it.
bool AddsUp(const DailyRewardData& data) {
  // With currentday 3, days 4 to 7 must be locked and both days 1 and 2 claimed: 2 + 1 = 3. If
  // only day 1 were claimed, 1 + 1 = 2 would not match. The current day's own status is not looked
  // at, as it may be locked, claimable or claimed.
  int claimed = 0;
  for (const DailyReward& day : data.rewards) {
    // A week that waits on day 0 has no current day, so each of its days must still be locked.
    if (data.currentday == 0 || day.day > data.currentday) {
      if (day.status != Status::kLocked) return false;
    } else if (day.day < data.currentday) {
      claimed += day.status == Status::kClaimed;
    }
  }
  return data.currentday == 0 || data.currentday == claimed + 1;
}

std::string RecordText(const DailyRewardData& data) {
  std::string days;
  for (const DailyReward& day : data.rewards)
    days += fmt::format("Day: {}, Status: {}, Reward: {}\n", day.day, static_cast<int>(day.status), day.reward);
  return fmt::format("Last Opened: {}\nRewards:\n{}", data.lastClaimTimestamp, days);
}

// Shows the largest unit that fits, rounded down: 432000 seconds give "5 days", 7199 give "1 hrs".
std::string CountdownText(std::int64_t remaining) {
  if (remaining >= kDay) return fmt::format("Reset in {} days", remaining / kDay);
  if (remaining >= kHour) return fmt::format("Reset in {} hrs", remaining / kHour);
  if (remaining >= kMinute) return fmt::format("Reset in {} mins", remaining / kMinute);
  return fmt::format("Reset in {} secs", remaining);
}

}  // namespace

DailyRewards::DailyRewards(DailyTaskManager& whole, MenuShell& shell, View view)
    : Owner(PartOf{whole}), whole_(whole), shell_(shell), view_(std::move(view)) {
  // A shell that is an Owner lends its life flag, so Shell() can return null once the menu is
  // gone. For one that is not, the flag stays empty and Shell() hands out the reference as it is.
  if (const auto* owner = dynamic_cast<const Owner*>(&shell)) shell_life_ = owner->life();
}

void DailyRewards::Start() {
  // The wallet forgets what a player who signs out asked for, so no answer to a streak payment will come.
  Listen(MultiplayerManager::onLogOutEvent, [this] {
    // Nothing changes unless a debit was waiting. The flag is cleared before the buttons are
    // refreshed, because ShowStreakButtons reads it.
    if (!std::exchange(streakDebitWaiting_, false)) return;
    if (view_.streakContinuePanel->active()) ShowStreakButtons();
  });
  // The tap goes through the manager's WhenLoaded, which may hold it back until the record is
  // there.
  if (view_.open) view_.open->SetAction([this] { whole_.WhenLoaded([this] { OpenDailyRewardPanel(); }); });
  if (view_.close) view_.close->SetAction([this] { CloseDailyRewardPanel(); });
  // Buttons are indexed from 0 but days are numbered from 1, so button 0 reports day 1.
  for (int i = 0; i < kDays; ++i) {
    if (view_.dayButtons[i]) view_.dayButtons[i]->SetAction([this, day = i + 1] { OnDailyRewardClick(day); });
  }
  // A view may leave buttons out; those are passed over.
  const auto bind = [](const Ref<Button>& button, std::function<void()> action) {
    if (button) button->SetAction(std::move(action));
  };
  bind(view_.claimSingle, [this] {
    PlayClick();
    GetDailyrewardCoins(false);
  });
  bind(view_.watchad_btn_claimreward, [this] { WatchAdForDoubleReward(); });
  bind(view_.closeClaim, [this] {
    PlayClick();
    CloseClaimRewardPanel();
  });
  bind(view_.continueWithCoins, [this] { SpendCoinsToContinueStreak(); });
  bind(view_.watchad_btn_streakpanel, [this] { WatchAdForStreakContinue(); });
  bind(view_.closeStreak, [this] { ShowStreakCloseWarningPanel(); });
  bind(view_.confirmGiveUp, [this] { OnCancelStreakContinuation(); });
  bind(view_.keepStreak, [this] { HideStreakCloseWarningPanel(); });

  // It beats to draw the eye, and is never too faint to read.
  if (view_.taptocollect) view_.taptocollect->FadeTo(kFaintestHint, 0.6f).Eased(EaseInOutQuad).PingPong().Delayed(0.1f);

  // Both answers may come from another thread; they are dealt with on the game's, while this lives.
  Listen(AdsManager::updateOnRewardSuccess, [this](bool status, AdsManager::AdType adtype) {
    // The closure carries its own copy of the life flag, since this object may be destroyed
    // between the event and the queued call. The flag has to be tested before any member is
    // touched.
    MainThreadDispatcher::Instance().Enqueue([life = life(), this, status, adtype] {
      if (*life) OnRewardedAdSuccess(status, adtype);
    });
  });
  Listen(MultiplayerManager::onTillboxTransactionStatusEvent,
         [this](const std::string& userID, const WalletBalances& walletResult, int statusCode,
                const std::string& statusMessage, TransactionType transactionType) {
           // The text and the balances are captured by value, because the event's references need
           // not last until the queued call runs.
           MainThreadDispatcher::Instance().Enqueue(
               [life = life(), this, userID, walletResult, statusCode, statusMessage, transactionType] {
                 if (*life) OnWalletTransaction(userID, walletResult, statusCode, statusMessage, transactionType);
               });
         });
}

// The panel and the dialogs that Back closes go on the menu's stack while they are shown.
void DailyRewards::ShowOnStack(Node& panel) {
  // A panel already shown is left alone, so that it is pushed on the stack once and
  // HideFromStack's single pop matches it.
  if (panel.active()) return;
  panel.SetActive(true);
  if (MenuShell* shell = Shell()) shell->PushPanelToStack(panel);
}

void DailyRewards::HideFromStack(Node& panel) {
  if (!panel.active()) return;
  panel.SetActive(false);
  if (MenuShell* shell = Shell()) shell->PopPanelFromStack(panel);
}

void DailyRewards::Alert(std::string text) {
  AudioManager::Instance()->PlaySound(AudioManager::NotifyAlert);
  if (MenuShell* shell = Shell()) shell->AlertMessage(std::move(text), kToastTime);
}

// Searches by the day's number, not its position. The result points into the shared record, and is
// null before the load or for a number outside the week, such as 0 or 8.
DailyReward* DailyRewards::Day(int day) {
  if (!data_) return nullptr;
  const auto found = std::ranges::find(data_->rewards, day, &DailyReward::day);
  return found == data_->rewards.end() ? nullptr : &*found;
}

void DailyRewards::LoadDailyRewardData() {
  // The record stays the game manager's; this keeps a pointer to it, so every change made here is
  // made in that record.
  data_ = &GameManager::Instance()->GetDailyRewardData();
  ApplyDayAmounts();
}

// By position: the first member is day 1's, whatever its name. A value that is not a whole number of coins above 0
// leaves the day as it was, and so do days for which there is no member.
void DailyRewards::ApplyDayAmounts() {
  const Ref<ServerCustomData> server = ServerCustomData::Instance();
  if (!server || !server->dailyrewardConfig.exists()) return;
  const RemoteObject& config = server->dailyrewardConfig;
  int n = 0;
  for (const auto& member : config.json().items()) {
    // Members beyond the seventh day are ignored.
    if (n >= std::ssize(data_->rewards)) break;
    const std::optional<int> amount = config.Integer(member.key());
    if (amount && *amount > 0) {
      data_->rewards[n].reward = *amount;
    } else {
      Log::Warning("The daily reward {} is not a number of coins; day {} keeps {}", member.key(), n + 1,
                   data_->rewards[n].reward);
    }
    // Counts refused members too, so that the later ones keep their places: for 10, "x", 30, day 1
    // gets 10, day 2 keeps its amount and day 3 gets 30.
    ++n;
  }
}

void DailyRewards::SaveDailyRewardData() {
  // Before the load there is nothing to save, and an empty record must never take the place of the player's streak.
  if (!data_ || std::ssize(data_->rewards) != kDays) {
    Log::Warning("The daily reward record is not loaded; nothing is saved");
    return;
  }
  const std::string json = ToJsonText(*data_);
  Log::Debug("Saving DailyRewardData: {}", json);
  Prefs().SetString(kRecordKey, json);
  Prefs().Flush();
}

// Needs a loaded record. A stamp of 0 means that nothing has been stamped yet, so nothing was
// paid.
bool DailyRewards::PaidOn(std::int64_t now) const {
  if (data_->lastClaimTimestamp == 0 || UtcDate(data_->lastClaimTimestamp) != UtcDate(now)) return false;
  if (data_->currentday == 0) return true;  // Only a restart on a date that had paid leaves the week waiting.
  // Day 8 is entered on a date after the one that paid day 7, and has no reward of its own.
  // Leaving here also keeps the index below within the seven days.
  if (data_->currentday > kDays) return false;
  return data_->rewards[data_->currentday - 1].status == Status::kClaimed;
}

// Changes the record but does not save it or draw it: callers outside CheckDailyReward must call
// that next, as the timer and the give-up button do.
void DailyRewards::RestartWeek(std::int64_t now, const char* why) {
  // Must be asked before the days are generated anew, since that wipes the statuses and the
  // current day it is judged by.
  const bool paid = PaidOn(now);
  Log::Info("The daily reward week starts again: {}{}", why, paid ? "; today has paid, so day 1 is tomorrow's" : "");
  data_->GenerateDailyRewards();
  ApplyDayAmounts();
  // Day 0 together with a stamp of today makes PaidOn true again, so a second restart on the same
  // date still cannot bring a second payment.
  data_->currentday = paid ? 0 : 1;
  data_->lastClaimTimestamp = now;
  // What the dialogs offered belongs to the old week.
  CloseStreakDialogs();
  if (view_.claimrewardPanel) CloseClaimRewardPanel();
}

// Can be called any number of times on one date: the first call stamps the date, and later ones
// find no days gone by and only draw and save.
void DailyRewards::CheckDailyReward() {
  if (!data_) return;
  // Days are dates of the server's clock: a check on the device's own, which may be a day out, could pay two days on
  // one date once the server's time comes. The timer checks again when it does.
  if (!ServerTimeKnown()) {
    Log::Info("The daily reward waits for the server's time");
    checkOwed_ = true;
    return;
  }
  checkOwed_ = false;
  checked_ = true;
  if (std::ssize(data_->rewards) != kDays) {
    data_->GenerateDailyRewards();
    ApplyDayAmounts();
  }
  // The time is read once, so that the whole check judges one and the same date even if midnight
  // passes meanwhile.
  const std::int64_t now = DailyNow();
  const std::int64_t today = UtcDate(now);

  // A week that waits for day 1 starts it on the first date after the one that paid.
  if (data_->currentday == 0 && (data_->lastClaimTimestamp == 0 || UtcDate(data_->lastClaimTimestamp) < today)) {
    data_->currentday = 1;
    data_->lastClaimTimestamp = now;
    Log::Info("First time opening, initializing data. {}", now);
  }

  // The streak moves on to today.
  const std::int64_t days = today - UtcDate(data_->lastClaimTimestamp);
  // If day 3 was claimed on date 100, a check on date 101 moves to day 4. A check on date 103 also
  // moves to day 4, but offers the missed-streak dialog first. Had day 3 been left unclaimed,
  // either check would restart the week.
  if (data_->currentday > 0 && days >= 1) {
    if (data_->currentday >= kWeekBehind) {
      RestartWeek(now, "the seven days are behind the player");
    } else if (data_->rewards[data_->currentday - 1].status != Status::kClaimed) {
      RestartWeek(now, "the last day was left unclaimed");
    } else {
      // Two dates on means that at least one was missed. After day 7 there is no further day to
      // keep the streak for, so no dialog is shown.
      if (days >= 2 && data_->currentday < kDays) {
        streakDay_ = data_->currentday;
        // Must run before currentday is raised: the dialog takes its price from the current day,
        // which is still the last one claimed.
        ShowMissedStreakPanel();
      }
      ++data_->currentday;
      // Stamping the move makes the next check today count 0 days, so the streak moves at most one
      // step a date.
      data_->lastClaimTimestamp = now;
    }
  }

  // A record that does not add up, as one from elsewhere may not, starts the week again.
  if (!AddsUp(*data_)) RestartWeek(now, "the days do not add up");

  // Drawing comes before saving because Display also changes the record: it turns today's locked
  // day claimable and may renew the stamp.
  Display(now);
  SaveDailyRewardData();
}

// Redraws all the tiles from the record, and is also where a locked day becomes claimable. It
// relies on CheckDailyReward having settled the current day; on day 0 or 8 no tile matches, so
// nothing can be collected.
void DailyRewards::Display(std::int64_t now) {
  bool claimable = false;
  const int current = data_->currentday;
  const bool wide = current == kDays;
  for (const Ref<Node>& glow : view_.dayglow) {
    if (glow) glow->SetActive(false);
  }
  for (int n = 0; n < std::ssize(data_->rewards); ++n) {
    DailyReward& day = data_->rewards[n];
    const Ref<Button>& button = view_.dayButtons[n];
    const Ref<Image>& mark = view_.claimedMarks[n];
    if (mark) mark->node().SetActive(false);
    if (const Ref<Label>& amount = view_.amounts[n]) amount->SetText(std::to_string(day.reward));
    // Every button is switched off first, and only today's claimable one is switched on again
    // below.
    if (button) button->SetInteractable(false);
    if (day.day == current) {
      if (const Ref<Node>& glow = view_.dayglow[wide ? 1 : 0]; glow && button) {
        glow->SetActive(true);
        glow->SetPosition(button->node().position());
      }
      if (day.status == Status::kLocked) day.status = Status::kClaimable;
      if (day.status == Status::kClaimable) {
        claimable = true;
        if (button) button->SetInteractable(true);
        if (view_.taptocollect && button) {
          const Vec3 at = button->node().position();
          // The hint sits under the tile: for a tile at y 100 that is 80 high, at 100 - 40 - 26 =
          // 34.
          view_.taptocollect->node().SetPosition(at.x, at.y - button->node().Size().y / 2 - 26);
        }
      } else {
        data_->lastClaimTimestamp = now;
      }
    }
    if (day.status == Status::kClaimed && mark) {
      mark->SetSprite(view_.claimedSprite[day.day == kDays ? 1 : 0]);
      mark->node().SetActive(true);
    }
  }
  if (view_.taptocollect) view_.taptocollect->node().SetActive(claimable);
  const bool streak_open = view_.streakContinuePanel && view_.streakContinuePanel->active();
  // The badge on the home screen stays lit for an open missed-streak dialog too, even when no
  // coins are waiting.
  if (view_.dailyrewrdnotifyicon) view_.dailyrewrdnotifyicon->SetActive(claimable || streak_open);
  if (claimable && show_panel_once.get() == 1 && view_.dailyRewardPanel) {
    // Cleared before the panel is shown, so later checks do not open it again.
    show_panel_once = 0;
    Log::Debug("Today's reward is waiting, so its panel opens by itself");
    ShowOnStack(*view_.dailyRewardPanel);
    if (const Ref<AdsManager> ads = AdsManager::Instance()) ads->HideBannerAd();
  }
}

// The seven-day countdown runs from lastResetTimestamp and is separate from the streak: when it
// ends, the week restarts whatever day was reached.
void DailyRewards::UpdateDailyRewardTimer() {
  if (!data_) return;
  if (!ServerTimeKnown()) return;
  // Makes up for a check that CheckDailyReward put off because the server's time was not known.
  if (checkOwed_) CheckDailyReward();
  const std::int64_t now = DailyNow();
  // 0 means that the countdown has never begun; it begins now, and is saved so that the next visit
  // goes on with it.
  if (data_->lastResetTimestamp == 0) {
    data_->lastResetTimestamp = now;
    SaveDailyRewardData();
  }
  const std::int64_t remaining = kWeek - (now - data_->lastResetTimestamp);
  if (remaining > 0) {
    // This runs every physics step, so the label is only written when the number of seconds has
    // changed.
    if (view_.dailyrewardtimer && remaining != shownRemaining_)
      view_.dailyrewardtimer->SetText(CountdownText(remaining));
    shownRemaining_ = remaining;
    return;
  }
  // The new countdown starts from now, not from the end of the old one, so a player away for three
  // weeks gets one restart instead of three in a row.
  data_->lastResetTimestamp = now;
  RestartWeek(now, "a new week");
  CheckDailyReward();
}

void DailyRewards::OpenDailyRewardPanel() {
  if (!NetworkReachable()) {
    Alert("Please Check Your Internet...");
    return;
  }
  if (!MultiplayerManager::isSignIn()) {
    if (MenuShell* shell = Shell()) shell->ShowLoginPage(true);
    return;
  }
  PlayClick();
  // The panel is shown before the check, which then fills it with today's state.
  ShowOnStack(*view_.dailyRewardPanel);
  CheckDailyReward();
  if (const Ref<AdsManager> ads = AdsManager::Instance()) ads->ShowInterstitialAd("dailyreward");
}

void DailyRewards::CloseDailyRewardPanel() {
  PlayClick();
  Log::Debug("The daily reward panel is closed");
  HideFromStack(*view_.dailyRewardPanel);
}

void DailyRewards::OnDailyRewardClick(int day) {
  PlayClick();
  if (!data_) return;
  Log::Debug("{}", RecordText(*data_));
  if (!Day(day)) {
    Alert("Something went wrong!");
    return;
  }
  // With a video ready, the dialog offers the choice of single or double coins and nothing is paid
  // yet. Without one there is nothing to choose, so the tap pays the single amount at once.
  if (AdsManager::RewardedVideoReady()) return ShowClaimRewardPanel();
  if (!Pay(day, false)) return;
  GameAnalyticsManager::Instance()->SendEvents("Daily_Rewards_Click", "DailyReward_Click");
  SocialAnalytics::LogAppEvent("Daily_Rewards_Click", {{"day", std::to_string(day)}});
}

// Pays `day` when it is today's claimable day, and nothing else: a second tap, a late video or a stale dialog finds it
// claimed, or not today's, and pays nothing.
bool DailyRewards::Pay(int day, bool doubled) {
  if (!data_ || day != data_->currentday) {
    Log::Info("Day {} of the daily reward is not today's; nothing is paid", day);
    return false;
  }
  DailyReward* reward = Day(day);
  if (!reward || reward->status != Status::kClaimable) {
    Log::Info("Day {} of the daily reward cannot be claimed now; nothing is paid", day);
    return false;
  }
  // The wallet takes a credit only from a player who is signed in: a claim without one would be coins lost.
  if (!MultiplayerManager::isSignIn()) {
    Log::Info("Nobody is signed in, so day {} of the daily reward waits", day);
    if (MenuShell* shell = Shell()) shell->ShowLoginPage(true);
    return false;
  }
  // Claimed is set and saved before the wallet is credited, so a repeated call finds the day no
  // longer claimable.
  reward->status = Status::kClaimed;
  data_->lastClaimTimestamp = DailyNow();
  SaveDailyRewardData();
  const Ref<Button>& button = view_.dayButtons[day - 1];
  if (MenuShell* shell = Shell(); shell && button) shell->CoinAnimationToCounter(button->node());
  MultiplayerManager& online = *MultiplayerManager::Instance();
  // A day worth 50 credits 50, or 100 when doubled; the record itself keeps the single amount.
  online.AddToWallet(online.mywalletkey[0], doubled ? 2 * reward->reward : reward->reward);
  if (const Ref<LoopManager> loop = LoopManager::Instance())
    loop->SendPlayerDetailsLoop("Daily reward", "Daily Rewards", std::to_string(reward->reward), "0",
                                online.myplayerid);
  GameManager::Instance()->GetPlayerData().AddExperience(kExperience);
  // Redraws the tiles with the new mark, and takes away the hint and the button's response.
  CheckDailyReward();
  return true;
}

void DailyRewards::ShowClaimRewardPanel() {
  DailyReward* day = data_ ? Day(data_->currentday) : nullptr;
  // Opens nothing unless today's day can still be claimed, so the dialog shows only coins that Pay
  // would give at this moment.
  if (!day || day->status != Status::kClaimable) return;
  view_.streakPanel->SetActive(true);
  ShowOnStack(*view_.claimrewardPanel);
  view_.double_claimRewardtext->SetText(fmt::format("{}x2", day->reward));
  view_.claimDefaultDailyrwrdText->SetText(std::to_string(day->reward));
  view_.watchad_btn_claimreward->node().SetActive(AdsManager::RewardedVideoReady());
}

void DailyRewards::CloseClaimRewardPanel() {
  HideFromStack(*view_.claimrewardPanel);
  // The backdrop is shared with the missed-streak dialog and has to stay while that one is open.
  if (!view_.streakContinuePanel->active()) view_.streakPanel->SetActive(false);
}

void DailyRewards::WatchAdForDoubleReward() {
  PlayClick();
  if (!AdsManager::RewardedVideoReady()) {
    Alert(kNoVideo);
    return;
  }
  // Remembered because the day may change while the video plays. If day 3 was asked for and the
  // week has since restarted at day 1, Pay finds that 3 is not today's and refuses.
  doubleDay_ = data_ ? data_->currentday : 0;
  AdsManager::Instance()->ShowRewardedAd(AdsManager::AdType::DialyReward_Double);
}

void DailyRewards::GetDailyrewardCoins(bool isDoubleCoins) {
  // Taking the remembered day also clears it, so one request is used once. With none left the day
  // is 0, for which Pay finds no reward.
  const int day = isDoubleCoins ? std::exchange(doubleDay_, 0) : (data_ ? data_->currentday : 0);
  CloseClaimRewardPanel();
  if (!Pay(day, isDoubleCoins)) return;
  const char* sub_event = isDoubleCoins ? "DailyReward_Click_DoubleReward" : "DailyReward_Click";
  GameAnalyticsManager::Instance()->SendEvents("Daily_Rewards_Click", sub_event);
  SocialAnalytics::LogAppEvent("Daily_Rewards_Click", {{"type", sub_event}});
}

bool DailyRewards::StreakCanGoOn() {
  // After a gap following day 3, streakDay_ is 3 and currentday 4, and the offer holds until day 4
  // is claimed or the week restarts. Only days 1 to 6 can be continued from.
  if (!data_ || streakDay_ < 1 || streakDay_ >= kDays || data_->currentday != streakDay_ + 1) return false;
  const DailyReward* today = Day(data_->currentday);
  return today && today->status == Status::kClaimable;
}

void DailyRewards::ShowMissedStreakPanel() {
  if (const DailyReward* day = Day(data_->currentday)) {
    Log::Debug("Found day reward: Day: {}, Status: {}, Reward: {}", day->day, static_cast<int>(day->status),
               day->reward);
    view_.continueWithCoinstext->SetText(std::to_string(day->reward));
  } else {
    Log::Warning("No matching reward found for the current day.");
  }
  view_.dailyrewrdnotifyicon->SetActive(true);
  view_.streakPanel->SetActive(true);
  view_.streakContinuePanel->SetActive(true);
  // A warning left open from before would otherwise cover the fresh offer.
  HideFromStack(*view_.streakCloseWarningPanel);
  ShowStreakButtons();
}

// While a debit waits for the wallet, nothing else can be chosen: neither a second debit, nor a video, nor giving up
// a streak that the player may just have paid for.
void DailyRewards::ShowStreakButtons() {
  // Whether a video is ready is asked anew on each call, so the button can come and go between
  // refreshes.
  view_.watchad_btn_streakpanel->node().SetActive(AdsManager::RewardedVideoReady());
  for (const Ref<Button>& button : {view_.continueWithCoins, view_.watchad_btn_streakpanel, view_.closeStreak})
    button->SetInteractable(!streakDebitWaiting_);
}

// Serves both outcomes. Keeping the streak needs nothing more, since CheckDailyReward has already
// moved it on to today; losing it is RestartWeek's work. Clearing streakDay_ makes StreakCanGoOn
// false from here on.
void DailyRewards::CloseStreakDialogs() {
  streakDay_ = 0;
  if (!view_.streakContinuePanel) return;
  HideFromStack(*view_.streakCloseWarningPanel);
  view_.streakContinuePanel->SetActive(false);
  // The claim dialog may still need the shared backdrop.
  if (!view_.claimrewardPanel->active()) view_.streakPanel->SetActive(false);
}

void DailyRewards::SpendCoinsToContinueStreak() {
  PlayClick();
  if (!data_) return Log::Error("dailyrewardData is null.");
  if (data_->rewards.empty()) return Log::Error("dailyrewardData.rewards is null.");
  if (streakDebitWaiting_) return Log::Info("A streak payment is already waiting for the wallet");
  // The offer may have lapsed while the dialog stood open, so it is tested again before any coins
  // are asked for.
  if (!StreakCanGoOn()) {
    Log::Info("The streak can no longer go on; nothing is taken for it");
    return CloseStreakDialogs();
  }
  // The streak has moved on since the dialog was filled, so the day before the current one is the
  // day whose amount was shown as the price.
  const DailyReward* day = Day(data_->currentday - 1);
  if (!day) return Log::Error("No reward found for day {}", data_->currentday - 1);
  const Ref<MultiplayerManager> online = MultiplayerManager::Instance();
  if (!online) return Log::Error("MultiplayerManager.Instance is null.");
  if (online->mywalletkey[0].empty()) return Log::Error("mywalletkey is null or empty.");
  if (online->SpendableCoins() < day->reward) {
    Alert("Not enough coins!");
    return;
  }
  // A false result means that no debit was begun, so the waiting flag stays down and the buttons
  // stay usable.
  if (!online->ConsumeFromWallet(online->mywalletkey[0], day->reward, TransactionType::SpendForStreakContinue)) {
    Alert("Something went wrong!");
    return;
  }
  // From here until OnWalletTransaction or a sign-out clears the flag, the dialog's three buttons
  // are off and its handlers return early.
  streakDebitWaiting_ = true;
  ShowStreakButtons();
}

void DailyRewards::WatchAdForStreakContinue() {
  PlayClick();
  if (streakDebitWaiting_) return;
  if (!AdsManager::RewardedVideoReady()) {
    Alert(kNoVideo);
    return;
  }
  // The answer comes to OnRewardedAdSuccess, which keeps the streak by closing the dialogs.
  AdsManager::Instance()->ShowRewardedAd(AdsManager::AdType::Streak_Continue);
}

void DailyRewards::ShowStreakCloseWarningPanel() {
  PlayClick();
  if (streakDebitWaiting_) return;
  ShowOnStack(*view_.streakCloseWarningPanel);
}

void DailyRewards::HideStreakCloseWarningPanel() {
  PlayClick();
  HideFromStack(*view_.streakCloseWarningPanel);
}

void DailyRewards::OnCancelStreakContinuation() {
  PlayClick();
  if (!data_ || streakDebitWaiting_) return;
  // If today's day is still unclaimed, day 1 can be collected at once; if it has been paid, day 1
  // waits for the next date. The check that follows draws and saves the new week.
  RestartWeek(DailyNow(), "the player gave up the streak");
  CheckDailyReward();
}

void DailyRewards::OnWalletTransaction(const std::string&, const WalletBalances&, int statusCode,
                                       const std::string& statusMessage, TransactionType transactionType) {
  Log::Debug("onwallet Transaction Status {} statusMessage {}", statusCode, statusMessage);
  // The event reports other wallet transactions as well; only a streak payment may clear the flag
  // or touch the dialog.
  if (transactionType != TransactionType::SpendForStreakContinue) return;
  streakDebitWaiting_ = false;
  if (statusMessage == kTransactionSuccess) return CloseStreakDialogs();
  Log::Info("The wallet refused the streak payment: {}", statusMessage);
  // After a refusal the offer stands, and the buttons work again so that the player can retry,
  // watch a video or give up.
  if (view_.streakContinuePanel->active()) ShowStreakButtons();
}

void DailyRewards::OnRewardedAdSuccess(bool status, AdsManager::AdType adtype) {
  if (!status) return;
  if (adtype == AdsManager::AdType::DialyReward_Double) {
    AudioManager::Instance()->PlaySound(AudioManager::CoinSound);
    // The claim is queued as a task of its own, so the life flag is tested again when it runs.
    MainThreadDispatcher::Instance().Enqueue([life = life(), this] {
      if (*life) GetDailyrewardCoins(true);
    });
  } else if (adtype == AdsManager::AdType::Streak_Continue) {
    MainThreadDispatcher::Instance().Enqueue([life = life(), this] {
      if (*life) CloseStreakDialogs();
    });
  }
}

}  // namespace kestrune
