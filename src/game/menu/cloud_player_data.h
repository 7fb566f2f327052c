// The cloud save: one record of the player's progress (profile, inventory, daily tasks and daily rewards) in the
// platform's saved games, so that it follows the player to another device. It is made on first use and lasts for the
// whole run.
#pragma once

#include <functional>
#include <string>

#include "engine/behaviour.h"
#include "engine/event.h"

namespace kestrune {

class CloudPlayerData final : public Single<CloudPlayerData> {
 public:
  // Raised when the local records have been brought up to date from the cloud.
  static inline StaticEvent<> OnPlayerDataLoadQuorvane;

  static Ref<CloudPlayerData> Instance();

  // Loads the record once the player has signed in. A second call replaces the first.
  void InitializePlayerData();
  // Uploads the records; `onComplete` hears whether that worked, and hears false at once when nobody is signed in.
  void SaveGameData(std::function<void(bool saved)> onComplete = {});
  void LoadGame();
  void DeleteGameData();

  bool isdataloaded = false;
  bool isFirstTimePlayer = false;
  // Set by the remote configuration: the next load wipes the cloud's record and the device's instead.
  bool resetdata = false;

 private:
  void Awake() override { BecomeLastingInstance(); }
};

}  // namespace kestrune
