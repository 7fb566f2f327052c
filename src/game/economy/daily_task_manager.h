// The menu's three daily features on the player's records: the daily tasks with their coin chests, the medal chest and
// the seven-day reward, each a class of its own. This holds them, loads the records for them (at once when the game
// starts without a network, else when the cloud save brings them), runs their timers once they are loaded, and keeps
// the players' taps on them waiting until then, so that nothing reads or saves a record that is not there yet.
#pragma once

#include <functional>

#include "engine/behaviour.h"
#include "game/economy/daily_rewards.h"
#include "game/economy/daily_tasks.h"
#include "game/economy/medal_chest.h"

namespace kestrune {

class MenuShell;

class DailyTaskManager final : public Behaviour {
 public:
  struct View {
    DailyTasks::View tasks;
    MedalChest::View chest;
    DailyRewards::View reward;
  };

  DailyTaskManager(MenuShell& shell, View view);

  bool loaded() const { return loaded_; }
  // Runs `action` now when the records are loaded, else as soon as they are: the buttons go through this. Each action
  // checks the network and the sign-in before it reads a record, so without them it runs at once.
  void WhenLoaded(std::function<void()> action);

 private:
  View view_;  // First: the features below take their parts of it.

 public:
  DailyTasks tasks;
  MedalChest chest;
  DailyRewards reward;

 private:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnPlayerDataLoadQuorvane();
  void LoadAll();
  void OnPause(bool paused);

  bool loaded_ = false;
  std::function<void()> waiting_;
};

}  // namespace kestrune
