// Carries the next match's set-up from the menu to the match scene, and owns the player's records for the whole run.
// It is created on first use.
#pragma once

#include <optional>
#include <string>

#include "engine/behaviour.h"
#include "game/records/daily_reward_data.h"
#include "game/records/daily_task_data.h"
#include "game/records/match_mode.h"
#include "game/records/player_data.h"
#include "game/records/rejoin_game_data.h"
#include "game/records/settings_manager.h"
#include "rules/colour.h"

namespace kestrune {

class GameManager final : public Single<GameManager> {
 public:
  static Ref<GameManager> Instance();

  // The next match.
  MatchMode GameMode = MatchMode::kComputer;
  int numplayer = 0;
  PerColour<bool> whosePlay;  // Takes part.
  PerColour<bool> UserTeam;   // Is played on this device.
  bool isTutorialActive = false;
  bool isOptedToRejoin = false;

  // Red when none is played on this device.
  Colour FirstUserTeam() const;
  // Asks the menu to start the tutorial's match, as a routine of this manager, so that it outlives the menu's scene.
  static inline StaticEvent<> OnTutorialMatchAsked;
  void StartTutorialMatch() { OnTutorialMatchAsked(); }

  // The player.
  PlayerData playerdata;
  SettingsManager settingsdata;
  Stored<int> gamecount{"gamecount"};  // Matches started from the menu, up to 10.
  PlayerData& GetPlayerData() { return playerdata; }

  // The interrupted offline match: the stored one, or one that is not `saved`.
  RejoinGameData LoadRejoinGameData() const;
  void SaveRejoinGameData(const RejoinGameData& match) const;
  void DeleteRejoinGameData() const;
  bool IsRejoinGamedataAvailable() const { return LoadRejoinGameData().saved; }

  // The daily records. There is one live copy of each, which the Get operations read from storage, or make anew, on
  // first use, and which everyone then shares, so that nothing done to it is lost to a fresh copy.
  std::optional<DailyTaskData> dailyTaskData;
  std::optional<DailyRewardData> dailyrewardData;
  DailyTaskData& GetDailytaskData();
  DailyRewardData& GetDailyRewardData();
  // Reads both again, into the same live objects, after the stored ones were replaced.
  void ReloadDailyRecords();
  // Forgets the stored task record and makes a new one, into the same live object: new tasks, closed coin chests and
  // a locked medal chest.
  void ResetDailytaskData();
  void SaveDailytaskData() const;
  void SaveChestData(const DailyTaskData& data) const;

  // The tutorial counts for no task.
  bool IsDailytaskActive(DailyTaskType type);
  void UpdateDailyTask(DailyTaskType type);
  // The two together: what game code calls when the player has done something.
  void ReportDailyTask(DailyTaskType type);

  // Posts one line to the remote log. Nothing connects the log to this.
  void HandleLog(std::string logString, std::string stackTrace, LogLevel type);
  std::string logServerUrl = "https://localhost/api/logs";

  // For the cloud save, once it has brought the records up to date, when this manager has started.
  void OnCloudDataLoaded();

 private:
  void Awake() override { BecomeLastingInstance(); }
  void Start() override { started_ = true; }
  void LoadDailytaskData();
  void LoadDailyRewardData();

  bool started_ = false;
};

}  // namespace kestrune
