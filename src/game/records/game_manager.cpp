/*
 * Creates the manager on demand, keeps the player's records in storage under fixed keys, and
 * counts progress on the daily tasks. Each daily record sits in an optional that is filled from
 * storage, or with a new record when there is none, and is then shared by reference. Game code
 * reports through ReportDailyTask, which checks that the task is still open before counting, and
 * each count is saved at once.
 */
#include "game/records/game_manager.h"

#include "engine/http.h"
#include "engine/scene_manager.h"
#include "game/records/inventory.h"
#include "game/records/record_json.h"
#include "game/server_custom_data.h"

namespace kestrune {
namespace {

// Records are found again by these names, so changing one leaves the record stored under the old
// name unread.
constexpr std::string_view kRejoinKey = "RejoinGameData", kTasksKey = "DailyTaskData", kRewardsKey = "DailyRewardData";

struct LogData {
  void Fields(auto field) {
    field("message", message);
    field("stackTrace", stackTrace);
    field("level", level);
    field("source", source);
  }

  std::string message, stackTrace, level, source;
};

// The parameters are taken by value because the routine outlives the call that starts it, and its
// own copies must last until the answer is in.
Routine SendLogToServer(std::string url, LogData entry) {
  const HttpCall call({HttpRequest::Method::kPost, url, {{"Content-Type", "application/json"}}, ToJsonText(entry)});
  co_await call.Answered();
  // Both outcomes are written to the log, so feeding the log into HandleLog would make each post
  // cause another.
  if (const HttpResponse& response = call.response(); response.ok()) {
    Log::Debug("Log sent successfully. Server response: {}", response.body);
  } else {
    Log::Error("Failed to send log to server: {}. Response: {}", response.error, response.body);
  }
}

}  // namespace

Ref<GameManager> GameManager::Instance() {
  // The second lookup relies on Awake having registered the new object by the time Add returns.
  if (!Single::Instance()) Scenes().lasting_root().AddChild("GameManager").Add<GameManager>();
  return Single::Instance();
}

// The cloud save has already brought the daily records up to date in place.
void GameManager::OnCloudDataLoaded() {
  if (started_) Inventory::Current();
}

Colour GameManager::FirstUserTeam() const {
  const auto first = std::ranges::find_if(kColours, [this](Colour colour) { return UserTeam[colour]; });
  return first == kColours.end() ? Colour::kRed : *first;
}

RejoinGameData GameManager::LoadRejoinGameData() const {
  if (auto stored = LoadRecord<RejoinGameData>(kRejoinKey)) {
    Log::Debug("Rejoin game data loaded.");
    return std::move(*stored);
  }
  Log::Debug("No existing rejoin data found. Creating new rejoin game data: {}", ToJsonText(RejoinGameData()));
  // The new record is only returned. Nothing is in storage until SaveRejoinGameData is called.
  return {};
}

void GameManager::SaveRejoinGameData(const RejoinGameData& match) const { StoreRecord(kRejoinKey, match); }

void GameManager::DeleteRejoinGameData() const { Prefs().DeleteKey(kRejoinKey); }

DailyTaskData& GameManager::GetDailytaskData() {
  if (!dailyTaskData) LoadDailytaskData();
  return *dailyTaskData;
}

DailyRewardData& GameManager::GetDailyRewardData() {
  if (!dailyrewardData) LoadDailyRewardData();
  return *dailyrewardData;
}

void GameManager::ReloadDailyRecords() {
  LoadDailytaskData();
  LoadDailyRewardData();
}

void GameManager::ResetDailytaskData() {
  // With the key gone, the load below finds nothing and takes the path that generates new tasks.
  Prefs().DeleteKey(kTasksKey);
  LoadDailytaskData();
}

// Assigning to an engaged optional changes the object in it, so references to the live record stay good.
void GameManager::LoadDailytaskData() {
  // Kept apart from the live record so that the log line below can tell a stored but empty record
  // from a missing one.
  const auto stored = LoadRecord<DailyTaskData>(kTasksKey);
  dailyTaskData = stored.value_or(DailyTaskData());
  if (!dailyTaskData->tasks.empty()) {
    Log::Debug("Daily task data successfully loaded.");
    return;
  }
  Log::Debug("{}", stored ? "Loaded daily task data is empty or null. Generating new tasks."
                          : "No existing daily task data found. Generating new tasks.");
  // Only on the PlayStore channel can the task of watching advertisements be drawn.
  const bool shows_advertisements = ServerCustomData::Instance()->activeChannel == ServerCustomData::Channel::PlayStore;
  dailyTaskData->GenerateDailyTasks(DailyTaskData::kTasksPerDay, shows_advertisements);
  Log::Debug("Generated tasks");
  // During the tutorial this stores nothing, so the new tasks exist only in memory until a later
  // save.
  SaveDailytaskData();
}

void GameManager::LoadDailyRewardData() {
  dailyrewardData = LoadRecord<DailyRewardData>(kRewardsKey).value_or(DailyRewardData());
  // This covers a missing record and a stored one without rewards. In the second case the streak
  // and the timestamps stay as loaded.
  if (dailyrewardData->rewards.empty()) {
    dailyrewardData->GenerateDailyRewards();
    Log::Debug("Saving DailyRewardData: {}", ToJsonText(*dailyrewardData));
    StoreRecord(kRewardsKey, *dailyrewardData);
  }
}

void GameManager::SaveDailytaskData() const {
  // Without a loaded record there is nothing to write, and what is stored stays as it is.
  if (!isTutorialActive && dailyTaskData) StoreRecord(kTasksKey, *dailyTaskData);
}

void GameManager::SaveChestData(const DailyTaskData& data) const {
  Log::Debug("Getting Chest Data: {}", ToJsonText(data));
  // The whole task record goes under a key of its own, apart from the one that LoadDailytaskData
  // reads.
  StoreRecord("DailyChestData", data);
}

bool GameManager::IsDailytaskActive(DailyTaskType type) {
  // This looks only at a record that is already live and does not load one. Until GetDailytaskData
  // or a reload has run, no task counts as active.
  const DailyTask* task = dailyTaskData && !isTutorialActive ? dailyTaskData->Find(type) : nullptr;
  return task && task->status == DailyTask::Status::kInProgress;
}

void GameManager::UpdateDailyTask(DailyTaskType type) {
  DailyTask* const task = dailyTaskData && !isTutorialActive ? dailyTaskData->Find(type) : nullptr;
  if (!task) return;
  // With a target of 2, the first report leaves the task in progress and the second makes it
  // claimable. The status is not looked at here, so a claimed task would become claimable again.
  // ReportDailyTask keeps that out by asking IsDailytaskActive first.
  if (++task->curr_progress >= task->progress) task->status = DailyTask::Status::kClaimable;
  SaveDailytaskData();
}

void GameManager::ReportDailyTask(DailyTaskType type) {
  if (IsDailytaskActive(type)) UpdateDailyTask(type);
}

void GameManager::HandleLog(std::string logString, std::string stackTrace, LogLevel type) {
  // A level that is neither error nor warning is sent as "info".
  const char* const level = type == LogLevel::kError ? "error" : type == LogLevel::kWarning ? "warning" : "info";
  Run(SendLogToServer(logServerUrl, {std::move(logString), std::move(stackTrace), level, "Kestrune"}));
}

}  // namespace kestrune
