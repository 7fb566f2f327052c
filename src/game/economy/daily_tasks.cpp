/*
 * Draws the day's tasks, takes the claims of tasks and coin chests, and renews the set when 24
 * hours have passed. The state lives in the game manager's daily-task record, reached through
 * data(), which stands on an empty placeholder until LoadDailyTasksData points it there. Claims
 * and the reset change that record first and then call DisplayDailyTasks, which draws the whole
 * panel from it. The number of claimed tasks drives the points, both sliders and the chests. Start
 * has to run before the first display, because it finds the row widgets that the display writes
 * to.
 */
#include "game/economy/daily_tasks.h"

#include <fmt/format.h>

#include "engine/ease.h"
#include "game/audio/audio_manager.h"
#include "game/economy/daily_clock.h"
#include "game/marketing/ads_manager.h"
#include "game/marketing/game_analytics_manager.h"
#include "game/marketing/loop_manager.h"
#include "game/marketing/social_analytics.h"
#include "game/menu/menu_shell.h"
#include "game/menu/reachability.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/game_manager.h"

namespace kestrune {
namespace {

constexpr Seconds kToastTime = 1.5f, kSliderTime = 0.8f, kActivityShown = 2;
constexpr int kExperiencePerClaim = 10;
constexpr const char* kCheckedKey = "isdailytaskchecked";
constexpr const char* kSliderKey = "slidervalue";

void Report(std::string_view sub_event) {
  GameAnalyticsManager::Instance()->SendEvents("DailyTask_Click", sub_event);
  SocialAnalytics::LogAppEvent("DailyTask_Click", {{"type", std::string(sub_event)}});
}

// Does not test the sign-in itself: both callers do so before they come here.
void Credit(std::int64_t coins) {
  MultiplayerManager& online = *MultiplayerManager::Instance();
  online.AddToWallet(online.mywalletkey[0], coins);
}

}  // namespace

DailyTasks::DailyTasks(Owner& whole, MenuShell& shell, View view)
    : Owner(PartOf{whole}), shell_(shell), view_(std::move(view)) {}

void DailyTasks::Start() {
  CacheTaskComponents();
  Listen(view_.close->OnClick, [this] {
    PlayClick();
    CloseDailyTaskPanel();
  });
  Listen(view_.activityInfo->OnClick, [this] {
    PlayClick();
    ToggleActivityPanel();
  });
  // The index is captured by value, so each button keeps its own chest. No click sound here, as
  // OnCoinChestClaim plays it.
  for (int i = 0; i < kCoinChests; ++i) Listen(view_.coinChestBtn[i]->OnClick, [this, i] { OnCoinChestClaim(i); });
}

// Looks the widgets up by child name once, so that a redraw need not search the tree. A child
// renamed in the layout must be renamed here too.
void DailyTasks::CacheTaskComponents() {
  for (int i = 0; i < kRows; ++i) {
    const Node& row = view_.taskParent->child(i);
    const auto label = [&row](const char* name) { return row.Find(name)->Get<Label>(); };
    taskComponents_[i] = TaskComponents(row.Find("Icon")->Get<Image>(), label("Title"), label("Progress"),
                                        row.Find("Claim")->Get<Button>(), label("Reward"));
  }
}

// Also runs within the daily reset, so the pointer is fetched again after the record has been
// renewed.
void DailyTasks::LoadDailyTasksData() {
  dailyTaskData_ = &GameManager::Instance()->GetDailytaskData();
  DisplayDailyTasks();
  appStartRealTimestamp_ = Time::Utc();
  CheckDailyTaskTimer();
}

// A stamp of 0 means that no day has been started. Left at 0, it would make the countdown measure
// from the clock's zero instead of from the first load, so the first day starts now and is saved
// at once.
void DailyTasks::CheckDailyTaskTimer() {
  if (data().lastResetTimestamp != 0) return;
  data().lastResetTimestamp = DailyNow();
  GameManager::Instance()->SaveDailytaskData();
}

void DailyTasks::OnCloudLoad() { localTimestamp_ = DailyNow(); }

// Counts from the stamp of the last reset. With a stamp of 1000 and a clock at 4600, 86400 - 3600
// = 82800 seconds remain, shown as 23:00:00; at 87400 nothing remains and the tasks are renewed.
bool DailyTasks::UpdateDailyTaskTimer() {
  localTimestamp_ = DailyNow();
  // A stamp from a clock that ran ahead would hold the next tasks back for longer than a day. Only the server's time
  // can say so: until it is known, the device's own clock may be the one that is behind.
  if (data().lastResetTimestamp > localTimestamp_ && ServerTimeKnown()) {
    Log::Warning("The tasks were reset at {}, which is later than now, {}", data().lastResetTimestamp, localTimestamp_);
    data().lastResetTimestamp = localTimestamp_;
    GameManager::Instance()->SaveDailytaskData();
  }
  const std::int64_t remaining = kDay - (localTimestamp_ - data().lastResetTimestamp);
  if (remaining > 0) {
    ShowCountdown(remaining);
    return false;
  }
  GameManager& game = *GameManager::Instance();
  game.ResetDailytaskData();
  LoadDailyTasksData();
  // Set after the reload, so that this step's time replaces whatever stamp the renewed record
  // carries, and before the save that stores it. The new day starts now, not at the old stamp plus
  // a day, so a player who was away for three days gets one reset and a full day.
  data().lastResetTimestamp = localTimestamp_;
  game.SaveDailytaskData();
  ShowCountdown(kDay);
  return true;
}

// The days are not shown.
void DailyTasks::ShowCountdown(std::int64_t remaining) {
  // The hours wrap at 24, so a full day of 86400 seconds reads 00:00:00 and a second later
  // 23:59:59.
  const std::string text = fmt::format("{:02}:{:02}:{:02}", remaining / 3600 % 24, remaining / 60 % 60, remaining % 60);
  view_.dailytasktimer1->SetText(text);
  view_.dailytasktimer2->SetText(text);
}

// Redraws everything from the record and counts the claimable and claimed tasks on the way; it
// changes nothing in the record, so it can be called after any change.
void DailyTasks::DisplayDailyTasks() {
  int claimable = 0, claimed = 0;
  const std::vector<DailyTask>& tasks = data().tasks;
  for (int i = 0; i < kRows; ++i) {
    // The list may be shorter than the five rows; the rows left over are hidden and not touched
    // further.
    view_.taskParent->child(i).SetActive(i < std::ssize(tasks));
    if (i >= std::ssize(tasks)) continue;
    const DailyTask& task = tasks[i];
    const TaskComponents& row = taskComponents_[i];
    row.RewardText->SetText(fmt::format("x{}", task.reward));
    // Task numbers start at 1 and there are 14 icons, so a number outside 1 to 14 makes at()
    // throw.
    row.TaskImage->SetSprite(view_.taskIcons.at(task.taskNo - 1));
    row.TaskTitle->SetText(task.taskTitle);
    row.ProgressText->SetText(fmt::format("Progress {}/{}", task.curr_progress, task.progress));

    // Index into taskButtonSprites: 0 in progress, 1 claimable, 2 claimed.
    int look = 0;
    if (task.status == DailyTask::Status::kClaimable) {
      row.ClaimButton->SetInteractable(true);
      look = 1;
      ++claimable;
    } else if (task.status == DailyTask::Status::kClaimed) {
      row.ClaimButton->SetInteractable(false);
      look = 2;
      ++claimed;
    } else {
      // A row that held a claimed task before the day's reset must take taps again.
      row.ClaimButton->SetInteractable(true);
    }
    const Node& button = row.ClaimButton->node();
    button.Find("Icon")->Get<Image>()->SetSprite(view_.taskButtonSprites[look].icon);
    button.Find("Text")->Get<Label>()->SetText(view_.taskButtonSprites[look].caption);
    // The action keeps the task's number, not a reference to the task, because the list may be
    // replaced by the reset before the tap comes. OnClaimButtonClicked finds the task again by
    // that number.
    row.ClaimButton->SetAction([this, number = task.taskNo, from = Ref<Node>(row.ClaimButton->node())] {
      OnClaimButtonClicked(number, from.get());
    });
  }

  view_.activitypointtxt->SetText(std::to_string(claimed * kPointsPerTask));
  view_.dailyTaskInfoSlider->SetValue(static_cast<float>(claimed));
  // Two displays in quick succession would otherwise leave two tweens pulling at one slider. The
  // new one starts from where the slider stands, so it does not jump.
  Cancel("CoinChestSlider");
  const float from = view_.coinChestSlider->value(), to = static_cast<float>(claimed);
  TweenValue(from, to, kSliderTime, [slider = view_.coinChestSlider](float value) { slider->SetValue(value); })
      .Named("CoinChestSlider")
      .InRealTime()
      .Then([this] {
        // The marks light up only when the slide has arrived, while ShowChests puts unreached ones
        // out at once. With two tasks claimed the slider ends at 2, and the chests with thresholds
        // 1 and 2 get their marks.
        const float reached = view_.coinChestSlider->value();
        Prefs().SetFloat(kSliderKey, reached);
        for (int j = 0; j < kCoinChests; ++j) {
          view_.coinChestBtn[j]->node().Find("Reached")->SetActive(static_cast<float>(taskthreshold[j]) <= reached);
        }
      });
  ShowChests(claimed);
  view_.dailytasknotifyicon->SetActive(claimable > 0);
}

// Every chest is drawn afresh, so that the closed chests of a new day do not keep the look of the day before.
void DailyTasks::ShowChests(int claimed) {
  for (int j = 0; j < kCoinChests; ++j) {
    Button& button = *view_.coinChestBtn[j];
    Image& picture = *button.node().Find("Picture")->Get<Image>();
    // With two tasks claimed and the first chest taken, the first shows its open picture and takes
    // no taps, the second glows and can be tapped, and the third is pale and closed.
    const bool reached = claimed >= taskthreshold[j], taken = data().coinChest[j] == 1;
    button.SetInteractable(reached && !taken);
    picture.SetSprite(reached && taken ? view_.chestOpenIcons[j] : view_.chestClosedIcons[j]);
    picture.SetSaturation(reached ? 1 : 0.35f);
    view_.chestGlowBgs[j]->SetActive(reached && !taken);
    if (!reached) button.node().Find("Reached")->SetActive(false);
  }
}

void DailyTasks::OnClaimButtonClicked(int index, const Node* obj) {
  PlayClick();
  const auto task = std::ranges::find(data().tasks, index, &DailyTask::taskNo);
  if (task == data().tasks.end()) {
    Log::Info("Task is null");
    return;
  }
  // The wallet takes a credit only from a player who is signed in: a claim without one would be coins lost.
  if (task->status == DailyTask::Status::kClaimable && !MultiplayerManager::isSignIn()) return shell_.ShowLoginPage(true);
  switch (task->status) {
    case DailyTask::Status::kClaimable: {
      GameManager& game = *GameManager::Instance();
      game.playerdata.AddExperience(kExperiencePerClaim);
      // Changed before the coins are credited, so a further tap on the same task ends in the
      // claimed case and pays nothing.
      task->status = DailyTask::Status::kClaimed;
      if (obj) shell_.CoinAnimationToCounter(*obj);
      const std::string title = task->taskTitle;
      try {
        Credit(task->reward);
        MultiplayerManager& online = *MultiplayerManager::Instance();
        if (const Ref<LoopManager> leads = LoopManager::Instance())
          leads->SendPlayerDetailsLoop("Daily Quest", "Daily Quest", title, std::to_string(task->reward),
                                       online.myplayerid);
      } catch (const std::exception& error) {
        Log::Error("Exception on claim chestbtn {}", error.what());
      }
      game.SaveDailytaskData();
      // Comes after the status change, so the new count includes this claim and may open the next
      // chest.
      DisplayDailyTasks();
      GameAnalyticsManager::Instance()->SendEvents("DailyTask_Click", "DailyTask_Claim");
      SocialAnalytics::LogAppEvent("DailyTask_Click", {{"type", title}});
      break;
    }
    // A tap on an unfinished task sends the player back to the menu to play it.
    case DailyTask::Status::kInProgress: CloseDailyTaskPanel(); break;
    case DailyTask::Status::kClaimed: break;
  }
}

// Tests here whether the chest was already taken. That enough tasks are claimed is kept by
// ShowChests, which lets the button take taps only then.
void DailyTasks::OnCoinChestClaim(int i) {
  PlayClick();
  if (i < 0 || i >= kCoinChests || data().coinChest[i] > 0) return;
  if (!MultiplayerManager::isSignIn()) return shell_.ShowLoginPage(true);
  AudioManager::Instance()->PlaySound(AudioManager::CoinSound);
  shell_.CoinAnimationToCounter(view_.coinChestBtn[i]->node());
  Credit(coinchestrewards[i]);
  data().coinChest[i] = 1;
  DisplayDailyTasks();
  GameManager::Instance()->SaveDailytaskData();
  Report(fmt::format("Chest{}_Click", i + 1));
}

void DailyTasks::OpenDailyTaskPanel() {
  if (Prefs().GetInt(kCheckedKey) == 0) {
    Prefs().SetInt(kCheckedKey, 1);
    view_.dailytasknotifyicon->SetActive(false);
  }
  if (!NetworkReachable()) {
    AudioManager::Instance()->PlaySound(AudioManager::NotifyAlert);
    return shell_.AlertMessage("Please Check Your Internet...", kToastTime);
  }
  if (!MultiplayerManager::isSignIn()) return shell_.ShowLoginPage(true);
  PlayClick();
  view_.dailyTaskPanel->SetActive(true);
  shell_.PushPanelToStack(*view_.dailyTaskPanel);
  DisplayDailyTasks();
  if (const Ref<AdsManager> ads = AdsManager::Instance()) ads->ShowInterstitialAd("dailyquest");
}

void DailyTasks::CloseDailyTaskPanel() {
  view_.dailyTaskPanel->SetActive(false);
  shell_.PopPanelFromStack(*view_.dailyTaskPanel);
}

void DailyTasks::ToggleActivityPanel() {
  // A hide still pending from an earlier opening would cut the next one short: opened at 0 s,
  // closed at 1 s and opened again at 1.5 s, the panel would vanish at 2 s.
  Cancel("HideActivity");
  if (view_.activityPanel->active()) {
    view_.activityPanel->SetActive(false);
    return;
  }
  view_.activityPanel->SetActive(true);
  After(kActivityShown, [this] { view_.activityPanel->SetActive(false); }).Named("HideActivity");
}

}  // namespace kestrune
