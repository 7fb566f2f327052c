/*
 * Makes the single instance under the lasting root the first time it is asked for, and answers a
 * save with false before SaveGameData returns, if a callback was given.
 */
#include "game/menu/cloud_player_data.h"

#include "engine/scene_manager.h"

namespace kestrune {

Ref<CloudPlayerData> CloudPlayerData::Instance() {
  if (!Single::Instance()) Scenes().lasting_root().AddChild("CloudPlayerData").Add<CloudPlayerData>();
  return Single::Instance();
}

void CloudPlayerData::InitializePlayerData() {}

void CloudPlayerData::SaveGameData(std::function<void(bool saved)> onComplete) {
  Log::Warning("Not signed in, so nothing is saved to the cloud");
  if (onComplete) onComplete(false);
}

void CloudPlayerData::LoadGame() {}

void CloudPlayerData::DeleteGameData() {}

}  // namespace kestrune
