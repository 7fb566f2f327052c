// The records that the game keeps among its preferences, and the cloud save, read from whatever text they hold. The
// first byte picks the record (c: the cloud save, i: the inventory, t: the daily tasks, r: the stored match, d: the
// daily rewards; any other byte picks by its value); the rest is its text. A record that is read is written back, and
// must then read as the same text. The cloud save is applied to the running game, as when it comes from the platform.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/preferences.h"
#include "game/online/cloud_player_data.h"
#include "game/records/daily_reward_data.h"
#include "game/records/daily_task_data.h"
#include "game/records/inventory.h"
#include "game/records/record_json.h"
#include "game/records/rejoin_game_data.h"
#include "sim/simulator.h"
#include "sim/table.h"

namespace {

using namespace kestrune;

void Check(bool holds) {
  if (!holds) std::abort();
}

constexpr std::string_view kKey = "fuzzed_record";

template <class T>
void Stored(const std::string& text) {
  Prefs().SetString(kKey, text);
  const auto read = LoadRecord<T>(kKey);
  if (!read) return;
  const std::string written = ToJsonText(*read);
  StoreRecord(kKey, *read);
  const auto again = LoadRecord<T>(kKey);
  Check(again.has_value());
  Check(ToJsonText(*again) == written);
}

// The record that the device would upload, without its version, which goes up by one step with every upload.
Json Uploaded(CloudPlayerData& cloud) {
  const CloudPlayerData::Bytes data = cloud.GetGameData();
  Check(!data.empty());
  Json record = Json::parse(data.begin(), data.end());
  record.erase("dataVersion");
  return record;
}

void Cloud(const std::string& text) {
  CloudPlayerData& cloud = *CloudPlayerData::Instance();
  if (!cloud.LoadCloudData(text)) return;
  const Json first = Uploaded(cloud);
  const CloudPlayerData::Bytes sent = cloud.GetGameData();
  Check(cloud.LoadCloudData(std::string(sent.begin(), sent.end())));
  Check(Uploaded(cloud) == first);
}

class Phone {
 public:
  Phone() : scope_(phone_.device()) {
    phone_.ports.log.least_level = LogLevel::kDebug;
    table_.WaitForMenu();
  }
  void Clear() { phone_.ports.log.Clear(); }

 private:
  sim::Simulator simulator_;
  sim::Phone& phone_ = simulator_.phone();
  Device::Scope scope_;
  sim::Table table_{simulator_, phone_};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Left standing at the exit, as the game's own objects are.
  static Phone& phone = *new Phone;
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t kind = std::string_view("citrd").find(static_cast<char>(data[0]));
  switch (kind == std::string_view::npos ? data[0] % 5 : kind) {
    case 0: Cloud(text); break;
    case 1: Stored<Inventory>(text); break;
    case 2: Stored<DailyTaskData>(text); break;
    case 3: Stored<RejoinGameData>(text); break;
    case 4: Stored<DailyRewardData>(text); break;
  }
  phone.Clear();
  return 0;
}
