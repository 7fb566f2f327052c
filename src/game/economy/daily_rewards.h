// The seven-day reward: coins for coming back on consecutive days, a streak that a missed day breaks and the player
// may buy back, and a week that starts again every seven days.
//
// Days are UTC dates of the daily clock. At most one day is paid on any date: a day becomes claimable only on a date
// that has paid nothing yet, and only the claimable day of today pays, once. A day left unclaimed when its date is over
// breaks the streak at once, and the week starts again at day 1 on the spot; so does a week that runs out, unless
// today has paid already, in which case day 1 waits for the next date.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/owner.h"
#include "engine/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/marketing/ads_manager.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/daily_reward_data.h"

namespace kestrune {

class MenuShell;
class DailyTaskManager;

class DailyRewards : public Owner {
 public:
  static constexpr int kDays = DailyRewardData::kDays;
  static constexpr std::int64_t kWeek = 7 * 24 * 3600;

  struct View {
    // On the home screen.
    Ref<Button> open;
    Ref<Node> dailyrewrdnotifyicon;
    // The reward panel: a tile a day, the glow on today's (index 0 for days 1 to 6, 1 for the wide day 7), the mark
    // on a claimed day, the pulsing hint under a day that can be collected, and the countdown to the new week.
    Ref<Node> dailyRewardPanel;
    Ref<Button> close;
    std::array<Ref<Button>, kDays> dayButtons;
    std::array<Ref<Image>, kDays> claimedMarks;
    std::array<Ref<Label>, kDays> amounts;
    std::array<Ref<Node>, 2> dayglow;
    std::array<Sprite, 2> claimedSprite;
    Ref<Label> taptocollect;
    Ref<Label> dailyrewardtimer;
    // The backdrop of the two dialogs, which keeps taps from what lies beneath.
    Ref<Node> streakPanel;
    // The claim dialog: the day's coins, or twice as many for a video.
    Ref<Node> claimrewardPanel;
    Ref<Label> claimDefaultDailyrwrdText, double_claimRewardtext;
    Ref<Button> claimSingle, watchad_btn_claimreward, closeClaim;
    // The missed-streak dialog: pay the last day's coins, watch a video, or give up after a warning.
    Ref<Node> streakContinuePanel;
    Ref<Label> continueWithCoinstext;
    Ref<Button> continueWithCoins, watchad_btn_streakpanel, closeStreak;
    Ref<Node> streakCloseWarningPanel;
    Ref<Button> confirmGiveUp, keepStreak;
  };

  DailyRewards(DailyTaskManager& whole, MenuShell& shell, View view);

  // When the manager starts, before anything is loaded: the buttons, the hint's pulse, the video and wallet answers.
  void Start();
  // Takes the game manager's record and sets the day amounts from the remote configuration.
  void LoadDailyRewardData();
  // Moves the streak on to today, keeps the record sound, and shows it.
  void CheckDailyReward();
  // Every physics step once loaded: the weekly restart and its countdown.
  void UpdateDailyRewardTimer();
  void SaveDailyRewardData();

  // What the buttons do. The home screen's button opens the panel only once the records are loaded.
  void OpenDailyRewardPanel();
  void CloseDailyRewardPanel();
  void OnDailyRewardClick(int day);
  void ShowClaimRewardPanel();
  void CloseClaimRewardPanel();
  // false: the plain claim; true: the doubled claim that a video earned.
  void GetDailyrewardCoins(bool isDoubleCoins);
  void WatchAdForDoubleReward();
  void ShowMissedStreakPanel();
  void SpendCoinsToContinueStreak();
  void WatchAdForStreakContinue();
  void ShowStreakCloseWarningPanel();
  void HideStreakCloseWarningPanel();
  void OnCancelStreakContinuation();

  bool streak_debit_waiting() const { return streakDebitWaiting_; }
  // Whether today has been checked on the server's clock in this visit of the menu, which is when the panel opens by
  // itself if a reward waits.
  bool checked() const { return checked_; }

 private:
  DailyReward* Day(int day);
  // Whether the current day was paid on today's date, or the week was restarted on a date that had paid already.
  bool PaidOn(std::int64_t now) const;
  // Seven fresh days; day 1 at once unless today has paid.
  void RestartWeek(std::int64_t now, const char* why);
  void ApplyDayAmounts();
  // The streak that the missed-streak dialog offers to keep: the day reached before the gap, when the next one is
  // today's and still claimable.
  bool StreakCanGoOn();
  void CloseStreakDialogs();
  void ShowStreakButtons();
  bool Pay(int day, bool doubled);
  void Display(std::int64_t now);
  void OnRewardedAdSuccess(bool status, AdsManager::AdType adtype);
  void OnWalletTransaction(const std::string& userID, const WalletBalances& walletResult, int statusCode,
                           const std::string& statusMessage, MultiplayerManager::TransactionType transactionType);
  void ShowOnStack(Node& panel);
  void HideFromStack(Node& panel);
  // A toast with its sound.
  void Alert(std::string text);
  // The menu around the panel, while it lasts.
  MenuShell* Shell() const { return !shell_life_ || *shell_life_ ? &shell_ : nullptr; }

  DailyTaskManager& whole_;
  MenuShell& shell_;
  std::shared_ptr<const bool> shell_life_;  // None for a shell that is not part of a scene.
  View view_;
  DailyRewardData* data_ = nullptr;  // The game manager's, once loaded.
  int streakDay_ = 0;                // The last day reached before the gap, while its dialog is open.
  bool streakDebitWaiting_ = false;
  bool checkOwed_ = false;  // A check waits for the server's time.
  bool checked_ = false;
  int doubleDay_ = 0;  // The day that a video for twice the coins was asked for.
  std::int64_t shownRemaining_ = -1;
};

}  // namespace kestrune
