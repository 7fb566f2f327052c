#include "game/online/cloud_record.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <tuple>

#include "game/records/record_json.h"

namespace kestrune {
namespace {

using Player = SerializablePlayerData;

constexpr std::int64_t kDay = 86400, kWeek = 7 * kDay;

constexpr int Player::*kCounters[] = {
    &Player::totalWins,        &Player::totalWinsOnline,   &Player::totalKillsOnline,
    &Player::totalSixesOnline, &Player::totalLoses,        &Player::totalMatchesOnline,
    &Player::totalMatchesAI,   &Player::totalMatchesLocal, &Player::totalMatches,
};

// As stored: records and lists of them compare by what is written of them.
template <class T>
bool Same(const T& one, const T& other) {
  return ToJson(one) == ToJson(other);
}

// What both sides gained since the common record, added to it. A count that one side took down goes down too, but
// never below 0 nor past `most`.
int Added(std::int64_t base, std::int64_t mine, std::int64_t cloud, std::int64_t most = INT_MAX) {
  return static_cast<int>(std::clamp<std::int64_t>(mine + cloud - base, 0, most));
}

// A value that the player chose: from the side that changed it, or the cloud's when both did.
template <class T>
const T& Chosen(const T& base, const T& mine, const T& cloud) {
  return !Same(mine, base) && Same(cloud, base) ? mine : cloud;
}

// The side that changed a part of the record, when only one did.
template <class T>
std::optional<T> OneSided(const T& base, const T& mine, const T& cloud) {
  if (Same(mine, base)) return cloud;
  if (Same(cloud, base)) return mine;
  return std::nullopt;
}

// All the experience that it took to reach a level, and what has been gained in it. It stops at the largest number,
// which a level of about a million reaches.
std::int64_t TotalExperience(int level, int experience) {
  std::int64_t total = experience;
  for (int passed = 1; passed < level && total < INT_MAX; ++passed) total += PlayerData::MaxXp(passed);
  return std::min<std::int64_t>(total, INT_MAX);
}

void SetExperience(Player& player, std::int64_t total) {
  int level = 1;
  for (int needed = PlayerData::MaxXp(level); total >= needed; needed = PlayerData::MaxXp(++level)) total -= needed;
  player.playerLevel = level;
  player.playerExperience = static_cast<int>(total);
}

Player MergePlayer(const Player& base, const Player& mine, const Player& cloud) {
  Player merged = cloud;
  merged.playerName = Chosen(base.playerName, mine.playerName, cloud.playerName);
  merged.description = Chosen(base.description, mine.description, cloud.description);
  // The level and the experience in it are one counter. Where one side gained none, the other's stands as it is.
  const auto experience = [](const Player& player) { return std::pair(player.playerLevel, player.playerExperience); };
  if (experience(cloud) == experience(base)) {
    std::tie(merged.playerLevel, merged.playerExperience) = experience(mine);
  } else if (experience(mine) != experience(base)) {
    SetExperience(merged, Added(TotalExperience(base.playerLevel, base.playerExperience),
                                TotalExperience(mine.playerLevel, mine.playerExperience),
                                TotalExperience(cloud.playerLevel, cloud.playerExperience)));
  }
  for (const auto counter : kCounters) merged.*counter = Added(base.*counter, mine.*counter, cloud.*counter);
  merged.isTutorialCompleted = std::max(mine.isTutorialCompleted, cloud.isTutorialCompleted);
  return merged;
}

Inventory MergeInventory(const Inventory& base, const Inventory& mine, const Inventory& cloud) {
  Inventory merged = cloud;
  for (std::size_t i = 0; i < merged.cards.size(); ++i)
    merged.cards[i].Count(Added(base.cards[i].Quantity(), mine.cards[i].Quantity(), cloud.cards[i].Quantity()));
  for (std::size_t i = 0; i < merged.emojis.size(); ++i) {
    // Its price and texts are chosen together; only its count adds.
    const auto described = [](const Emojis& emoji) { return std::tuple(emoji.Price(), emoji.Info(), emoji.Name()); };
    Emojis& emoji = merged.emojis[i];
    if (described(mine.emojis[i]) != described(base.emojis[i]) &&
        described(cloud.emojis[i]) == described(base.emojis[i]))
      emoji = mine.emojis[i];
    emoji.Count(Added(base.emojis[i].Quantity(), mine.emojis[i].Quantity(), cloud.emojis[i].Quantity()));
  }
  merged.chatmessage = Chosen(base.chatmessage, mine.chatmessage, cloud.chatmessage);
  // The wheel's timer moves on with each spin: the side that spun last knows when the next free one comes, and whether
  // it has been taken.
  const auto wheel = [](const Inventory& inventory) {
    return std::pair(inventory.FinalSpinTimer, inventory.canTakeSpin);
  };
  const auto [timer, free] =
      OneSided(wheel(base), wheel(mine), wheel(cloud)).value_or(std::max(wheel(mine), wheel(cloud)));
  merged.FinalSpinTimer = timer;
  merged.canTakeSpin = free;
  return merged;
}

// How far the medal chest has come since it was last opened.
auto Progress(const Chest& chest) { return std::pair(chest.State, chest.GamesPlayed); }

Chest MergeChest(const Chest& base, const Chest& mine, const Chest& cloud) {
  if (auto one = OneSided(base, mine, cloud)) return *one;
  // A side on which it is less far on than it was has opened it: the other cannot open it again. Opened on both, it
  // counts the games that each side has played since, from none.
  const bool opened_there = Progress(cloud) < Progress(base), opened_here = Progress(mine) < Progress(base);
  if (opened_there != opened_here) return opened_there ? cloud : mine;
  Chest merged = Progress(mine) > Progress(cloud) ? mine : cloud;
  const int before = opened_there ? 0 : base.GamesPlayed;
  merged.GamesPlayed = std::max(merged.GamesPlayed, Added(before, mine.GamesPlayed, cloud.GamesPlayed, kMostCounted));
  return merged;
}

DailyTaskData MergeTasks(const DailyTaskData& base, const DailyTaskData& mine, const DailyTaskData& cloud) {
  if (auto one = OneSided(base, mine, cloud)) return *one;
  // A device draws a new day's tasks a day after the draw that it knows of. Two that drew theirs apart, less than a
  // day from each other, are on the same day; a draw a day or more after the other's begins a later day, whose new
  // tasks and closed chests stand alone.
  const std::int64_t apart = mine.lastResetTimestamp - cloud.lastResetTimestamp;
  if (std::abs(apart) >= kDay) return apart > 0 ? mine : cloud;
  // On the same day the tasks are those of the later draw, the cloud's if they are the same one, and what either side
  // did or claimed of them counts.
  const DailyTaskData& other = apart > 0 ? cloud : mine;
  DailyTaskData merged = apart > 0 ? mine : cloud;
  for (DailyTask& task : merged.tasks) {
    const auto found = std::ranges::find(other.tasks, task.taskNo, &DailyTask::taskNo);
    if (found == other.tasks.end()) continue;
    task.curr_progress = std::max(task.curr_progress, found->curr_progress);
    task.status = std::max(task.status, found->status);
    if (task.curr_progress >= task.progress) task.status = std::max(task.status, DailyTask::Status::kClaimable);
  }
  for (std::size_t i = 0; i < merged.coinChest.size(); ++i)
    merged.coinChest[i] = std::max(mine.coinChest[i], cloud.coinChest[i]);
  // A common record of an earlier day knows nothing of this day's medal chest.
  merged.chest =
      MergeChest(base.lastResetTimestamp == merged.lastResetTimestamp ? base.chest : Chest(), mine.chest, cloud.chest);
  return merged;
}

DailyRewardData MergeRewards(const DailyRewardData& base, const DailyRewardData& mine, const DailyRewardData& cloud) {
  if (auto one = OneSided(base, mine, cloud)) return *one;
  // As with the tasks, weeks begun less than a week apart are the same week, and a later one stands alone.
  const std::int64_t apart = mine.lastResetTimestamp - cloud.lastResetTimestamp;
  if (std::abs(apart) >= kWeek) return apart > 0 ? mine : cloud;
  if (mine.rewards.size() != cloud.rewards.size()) return cloud;
  // Within the week, the side further on in the streak has claimed every day before its own. On the same day of the
  // streak, whichever date each side last looked on, a day claimed on either stays claimed.
  if (mine.currentday != cloud.currentday) return mine.currentday > cloud.currentday ? mine : cloud;
  DailyRewardData merged = cloud;
  for (std::size_t d = 0; d < merged.rewards.size(); ++d)
    merged.rewards[d].status = std::max(mine.rewards[d].status, cloud.rewards[d].status);
  merged.lastClaimTimestamp = std::max(mine.lastClaimTimestamp, cloud.lastClaimTimestamp);
  return merged;
}

}  // namespace

CloudRecord CloudRecord::NewPlayers() {
  CloudRecord record;
  record.playerData.playerLevel = 1;
  record.playerData.description = PlayerData::kNewDescription;
  return record;
}

std::string CloudRecord::Content() const {
  CloudRecord copy = *this;
  copy.dataVersion = 0;
  return ToJsonText(copy);
}

CloudRecord MergeRecords(const CloudRecord& base, const CloudRecord& mine, const CloudRecord& cloud) {
  return {.dataVersion = cloud.dataVersion,
          .playerData = MergePlayer(base.playerData, mine.playerData, cloud.playerData),
          .inventoryData = MergeInventory(base.inventoryData, mine.inventoryData, cloud.inventoryData),
          .dailytaskData = MergeTasks(base.dailytaskData, mine.dailytaskData, cloud.dailytaskData),
          .dailyrewardData = MergeRewards(base.dailyrewardData, mine.dailyrewardData, cloud.dailyrewardData)};
}

}  // namespace kestrune
