// The day's five tasks and the three coin chests that claimed tasks open. A new set of tasks comes every 24 hours on
// the daily clock, and with it closed coin chests and a locked medal chest.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/owner.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "game/records/daily_task_data.h"

namespace kestrune {

class MenuShell;

// The parts of one row of the task panel.
struct TaskComponents {
  TaskComponents() = default;
  TaskComponents(Ref<Image> image, Ref<Label> title, Ref<Label> progress, Ref<Button> claim, Ref<Label> reward)
      : TaskImage(std::move(image)),
        TaskTitle(std::move(title)),
        ProgressText(std::move(progress)),
        ClaimButton(std::move(claim)),
        RewardText(std::move(reward)) {}

  Ref<Image> TaskImage;
  Ref<Label> TaskTitle;
  Ref<Label> ProgressText;
  Ref<Button> ClaimButton;
  Ref<Label> RewardText;
  Ref<Label> ActivityPText;  // Unused.
};

class DailyTasks : public Owner {
 public:
  static constexpr int kRows = DailyTaskData::kTasksPerDay;
  static constexpr int kCoinChests = 3;
  static constexpr std::int64_t kDay = 86400;
  static constexpr int kPointsPerTask = 10;

  // How a row's claim button looks while its task is in progress, claimable and claimed.
  struct ClaimLook {
    Sprite icon;
    std::string caption;
  };

  struct View {
    // Five rows, each with the children "Icon" (an image), "Title", "Reward" and "Progress" (labels) and "Claim" (a
    // button whose icon is its "Icon" and whose caption is its "Text").
    Ref<Node> taskParent;
    Ref<Node> dailyTaskPanel, dailytasknotifyicon, activityPanel;
    std::array<ClaimLook, 3> taskButtonSprites;
    Ref<Label> dailytasktimer1, dailytasktimer2;
    Ref<Slider> coinChestSlider, dailyTaskInfoSlider;
    // Each chest's button has its picture on its child "Picture", and the mark of the count reached on "Reached".
    std::array<Ref<Button>, kCoinChests> coinChestBtn;
    std::array<Ref<Node>, kCoinChests> chestGlowBgs;
    std::array<Sprite, 14> taskIcons;  // By task number - 1.
    std::array<Sprite, kCoinChests> chestClosedIcons, chestOpenIcons;
    Ref<Label> activitypointtxt;
    // The panel's own buttons; the home screen's button calls OpenDailyTaskPanel.
    Ref<Button> close, activityInfo;
  };

  DailyTasks(Owner& whole, MenuShell& shell, View view);

  // When the manager starts, before anything is loaded.
  void Start();

  void OpenDailyTaskPanel();
  void CloseDailyTaskPanel();
  void DisplayDailyTasks();
  // `index` is the task's number; `obj` is where its coins fly from.
  void OnClaimButtonClicked(int index, const Node* obj);
  void OnCoinChestClaim(int i);
  void ToggleActivityPanel();

  void LoadDailyTasksData();
  void CheckDailyTaskTimer();
  // Every physics step once loaded: the countdown to the next set of tasks, and the reset when it reaches 0. True
  // when it reset them.
  bool UpdateDailyTaskTimer();
  // The cloud has brought the records: the clock goes on from now.
  void OnCloudLoad();

  DailyTaskData& data() const { return *dailyTaskData_; }
  std::int64_t localTimestamp() const { return localTimestamp_; }

 private:
  void CacheTaskComponents();
  void ShowCountdown(std::int64_t remaining);
  void ShowChests(int claimed);

  MenuShell& shell_;
  View view_;
  DailyTaskData placeholder_;
  DailyTaskData* dailyTaskData_ = &placeholder_;
  static constexpr std::array<int, kCoinChests> taskthreshold = {1, 2, 3};
  static constexpr std::array<int, kCoinChests> coinchestrewards = {100, 150, 200};
  std::array<TaskComponents, kRows> taskComponents_;
  std::int64_t appStartRealTimestamp_ = 0;  // The device's Unix seconds when the record was last loaded.
  std::int64_t localTimestamp_ = 0;         // The daily clock when the timer last ran.
};

}  // namespace kestrune
