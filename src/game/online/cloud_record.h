// The record of the player's progress that the cloud save keeps, and how two of them that grew apart are brought
// together again.
//
// When this device and another have both played since they last agreed, each has gains that the other has not seen.
// The merge keeps both sides' gains, counting each once: counters add what each side gained since the record that
// they last had in common, flags that only switch on stay on, and a value that the player chose comes from the side
// that changed it, or from the cloud when both did. The daily records come whole from the side that is a day ahead;
// on the same day, whatever either side has claimed stays claimed, so nothing can be claimed twice.
#pragma once

#include <string>

#include "game/records/daily_reward_data.h"
#include "game/records/daily_task_data.h"
#include "game/records/inventory.h"
#include "game/records/player_data.h"

namespace kestrune {

struct CloudRecord {
  // What a new player has, which two devices that have never agreed on anything have in common.
  static CloudRecord NewPlayers();

  void Fields(auto field) {
    field("dataVersion", dataVersion);
    field("playerData", playerData);
    field("inventoryData", inventoryData);
    field("dailytaskData", dailytaskData);
    field("dailyrewardData", dailyrewardData);
  }

  // The records without the version, which says nothing about them.
  std::string Content() const;

  double dataVersion = 1;
  SerializablePlayerData playerData;
  Inventory inventoryData;
  DailyTaskData dailytaskData;
  DailyRewardData dailyrewardData;
};

// `base` is the record that this device last agreed with the cloud, `mine` the device's records now, and `cloud` the
// newer record that another device has saved since. The result has the cloud's version, and every value in range.
CloudRecord MergeRecords(const CloudRecord& base, const CloudRecord& mine, const CloudRecord& cloud);

}  // namespace kestrune
