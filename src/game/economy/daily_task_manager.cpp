#include "game/economy/daily_task_manager.h"

#include "engine/application.h"
#include "engine/log.h"
#include "game/economy/daily_clock.h"
#include "game/menu/reachability.h"
#include "game/online/cloud_player_data.h"
#include "game/online/multiplayer_manager.h"
#include "game/server_custom_data.h"

namespace kestrune {

std::int64_t DailyNow() {
  const Ref<ServerCustomData> data = ServerCustomData::Instance();
  return data ? data->ServerNow() : Time::Utc();
}

bool ServerTimeKnown() {
  const Ref<ServerCustomData> data = ServerCustomData::Instance();
  return data && data->ServerTimeKnown();
}

DailyTaskManager::DailyTaskManager(MenuShell& shell, View view)
    : view_(std::move(view)),
      tasks(*this, shell, view_.tasks),
      chest(*this, shell, view_.chest),
      reward(*this, shell, view_.reward) {}

void DailyTaskManager::Awake() {}

void DailyTaskManager::Start() {
  tasks.Start();
  chest.Start();
  reward.Start();
  Listen(CloudPlayerData::OnPlayerDataLoadQuorvane, &DailyTaskManager::OnPlayerDataLoadQuorvane);
  Listen(Application::OnPause, &DailyTaskManager::OnPause);
  if (!NetworkReachable()) LoadAll();
}

// The cloud save may raise this from inside its own work, so the reload waits for the end of the frame.
void DailyTaskManager::OnPlayerDataLoadQuorvane() {
  Run([this]() -> Routine {
    co_await EndOfFrame();
    tasks.OnCloudLoad();
    LoadAll();
    reward.CheckDailyReward();
  });
}

void DailyTaskManager::LoadAll() {
  reward.LoadDailyRewardData();
  tasks.LoadDailyTasksData();
  chest.UpdateChestUI();
  loaded_ = true;
  if (std::function<void()> action = std::exchange(waiting_, {})) action();
}

void DailyTaskManager::WhenLoaded(std::function<void()> action) {
  // Without a network, or with nobody signed in or signing in, the actions go no further than their alert or the
  // sign-in prompt, and no load may come for them to wait for.
  const bool load_coming = MultiplayerManager::isSignIn() || MultiplayerManager::isSigningIn();
  if (loaded_ || !NetworkReachable() || !load_coming) return action();
  // Only the last tap waits: two taps on the chest would open its dialog and shut it again.
  Log::Info("The daily records are not loaded yet; the tap waits for them");
  waiting_ = std::move(action);
}

void DailyTaskManager::FixedUpdate() {
  if (!loaded_) return;
  const auto guarded = [](const char* what, auto step) {
    try {
      step();
    } catch (const std::exception& error) {
      Log::Error("{}: {}", what, error.what());
    }
  };
  guarded("The daily task timer failed", [this] {
    if (tasks.UpdateDailyTaskTimer()) chest.UpdateChestUI();
  });
  guarded("The daily reward timer failed", [this] { reward.UpdateDailyRewardTimer(); });
}

void DailyTaskManager::Update() {
  if (loaded_ && chest.CheckChestStatus()) tasks.DisplayDailyTasks();
}

void DailyTaskManager::OnPause(bool paused) {
  Log::Info("{}", paused ? "App paused." : "App resumed.");
  if (paused || !loaded_) return;
  reward.UpdateDailyRewardTimer();
  if (tasks.UpdateDailyTaskTimer()) chest.UpdateChestUI();
}

}  // namespace kestrune
