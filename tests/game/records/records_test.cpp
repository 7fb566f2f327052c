/*
 * Checks the records kept in the preferences: the profile, the inventory, the daily tasks and
 * rewards, and the match to rejoin. A test changes a record through the game's own calls or writes
 * text under its key, then reads back either the stored text or the record as it is loaded again.
 * Records that fail their checks on loading are treated as absent or made afresh. The game manager
 * and its player data are shared by the whole fixture, so a change made through one is seen
 * through the other.
 */
#include "game/records/game_manager.h"
#include "game/records/inventory.h"
#include "game/records/record_json.h"
#include "game/server_custom_data.h"
#include "sim/table.h"
#include "support/device_test.h"

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Records : public DeviceTest {
 protected:
  // Stores `record` with one value replaced.
  template <class T>
  void StoreDamaged(std::string_view key, const T& record, const char* path, const char* value) {
    // The record is sound apart from the one value at path, so a refusal can be put down to that
    // value. An empty path replaces the whole document, and value is JSON text, so a string needs
    // its own quotes.
    Json json = ToJson(record);
    json[Json::json_pointer(path)] = Json::parse(value);
    Prefs().SetString(key, json.dump());
  }

  // Members are made in this order: the configuration is in the scene before the manager is
  // fetched, and player refers to data inside that manager.
  ServerCustomData& configuration = NewNode().Add<ServerCustomData>();
  GameManager& game = *GameManager::Instance();
  PlayerData& player = game.playerdata;
};

TEST_F(Records, ExperienceGainsOneLevelAtATime) {
  std::vector<int> curve;
  for (const int level : {1, 2, 3, 4, 10, 50, 100}) curve.push_back(PlayerData::MaxXp(level));
  EXPECT_THAT(curve, ElementsAre(100, 116, 127, 136, 166, 236, 275));

  std::string events;
  game.Listen(PlayerData::OnLevelIncrease, [&] { events += "level "; });
  game.Listen(PlayerData::OnExpIncrease,
              [&] { events += fmt::format("{}:{} ", player.PlayerLevel.get(), player.PlayerExperience.get()); });
  player.AddExperience(250);
  EXPECT_THROW(player.AddExperience(-1), std::invalid_argument);
  player.AddExperience(0);
  player.AddExperience(1);
  // Going from level 1 to 2 costs 100 and from 2 to 3 costs 116, so 250 leaves 150 and then 34.
  // Each level gained sends its own pair of events, with the remainder so far. Adding 0 or a
  // negative amount sends none, and the last 1 makes 35, short of the 127 needed next.
  EXPECT_EQ(events, "level 2:150 level 3:34 3:35 ");
}

TEST_F(Records, TheProfileTravelsUnderItsOldKeysAndIsOnlyPartlyCleared) {
  // The numbers all differ, so two fields swapped on the way in or out would change the text.
  const SerializablePlayerData copy{"Ada", "Hi", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  copy.ApplyToPlayerData(player);
  EXPECT_EQ(ToJsonText(SerializablePlayerData::FromPlayerData(player)), ToJsonText(copy));
  // The odd spelling is the key under which the value is stored. Correcting it would leave values
  // already saved under it unread.
  EXPECT_EQ(Prefs().GetInt("TotalMachesLocal"), 10);
  player.ClearData();
  RunFrames();
  // The complete contents are compared, so a key wrongly kept fails the test as surely as one
  // wrongly cleared.
  EXPECT_EQ(ports.preferences.values, (PreferenceMap{{"Channel", "PlayStore"},
                                                     {"Description", "Hi"},
                                                     {"TotalOnlineWins", 4},
                                                     {"TokenKillsOnline", 5},
                                                     {"TotalSixesOnline", 6},
                                                     {"TotalMaches", 11},
                                                     {"Tutorial", 12}}));
}

TEST_F(Records, CardsAreStoredAsQuantitiesAndGetTheRestBackByPosition) {
  Inventory::Current().cards[Inventory::kRoomKey].SetQuantity(7);
  // A quantity does not go below zero, so the first card is stored as 0.
  Inventory::Current().cards[Inventory::kSpinnerCard].SetQuantity(-3);
  Inventory::SetCoins(100);
  Inventory::AddCoins(50);
  EXPECT_EQ(Prefs().GetInt("Coins"), 150);
  EXPECT_THAT(
      Prefs().GetString("Inventory"),
      StartsWith(
          R"({"cards":[{"quantity":0},{"quantity":1},{"quantity":1},{"quantity":7}],"emojis":[{"index":1,"quantity":0,)"));
  // The text holds nothing but a quantity for a card. Name, index and info are filled in from its
  // place in the list, so changing the order of the cards would give saved quantities to the wrong
  // ones.
  EXPECT_THAT(Inventory::LoadInventory().cards[3].ToString(),
              StartsWith("Name Private Room Key Index 4 Quantity 7 Info Unlock"));
}

TEST_F(Records, AreWrittenAsTheLibraryWouldAndReadInAnyOrder) {
  const auto same = [](const auto& record) {
    // The replace handler matters for the name below: its last byte is not valid UTF-8, and the
    // library's default handler would throw on it.
    EXPECT_EQ(ToJsonText(record), ToJson(record).dump(-1, ' ', false, Json::error_handler_t::replace));
  };
  const SerializablePlayerData profile{"Zoë \"Z\"\\ \xff", "Hi\n\x01", -1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  same(profile);
  Inventory::Current().cards[Inventory::kSpinnerCard].SetQuantity(-3);
  Inventory::AddCoins(1234567);
  same(Inventory::Current());
  DailyTaskData tasks;
  tasks.GenerateDailyTasks(DailyTaskData::kTasksPerDay, true);
  // Too large for 32 bits, so a timestamp that is cut short on writing would show.
  tasks.lastResetTimestamp = std::int64_t{1} << 40;
  same(tasks);
  DailyRewardData rewards;
  rewards.GenerateDailyRewards();
  rewards.lastClaimTimestamp = -1;
  same(rewards);

  Json reversed = Json::object();
  const Json written = ToJson(profile);
  for (auto member = written.items().begin(); member != written.items().end(); ++member) {
    // Leaves playerName out, to show that a member missing from the text keeps the value the
    // record already had.
    if (member.key() != "playerName") reversed[member.key()] = member.value();
  }
  Json backwards = Json::object();
  for (auto it = reversed.rbegin(); it != reversed.rend(); ++it) backwards[it.key()] = it.value();
  SerializablePlayerData read;
  read.playerName = "kept";
  FromJson(backwards, read);
  SerializablePlayerData expected = profile;
  expected.playerName = "kept";
  EXPECT_EQ(ToJsonText(read), ToJsonText(expected));
}

TEST_F(Records, EachDayHasFiveDifferentTasksWithMatchesLast) {
  configuration.activeChannel = ServerCustomData::Channel::Dornel;
  // The tasks are drawn at random, so many days are tried.
  for (int day = 0; day < 50; ++day) {
    // A record with no tasks gets new ones on loading, while the coin chests already counted must
    // survive.
    StoreRecord("DailyTaskData", DailyTaskData{.coinChest = {1, 0, 0}});
    game.ReloadDailyRecords();
    const DailyTaskData& data = game.GetDailytaskData();
    std::vector<int> order, rewards;
    for (const DailyTask& task : data.tasks) {
      // Adding 100 to the match tasks makes them sort after the others, so 5, 9, 14, 101, 103 is a
      // good day.
      order.push_back(task.taskNo <= 3 ? task.taskNo + 100 : task.taskNo);
      rewards.push_back(task.reward);
      EXPECT_EQ(task.progress, task.taskNo <= 3 ? 2 : 1);
      EXPECT_NE(task.taskNo, 12) << "this channel has no advertisements";
    }
    // Finding no neighbour that is equal or smaller proves two things at once: no task comes
    // twice, and the match tasks are last.
    EXPECT_EQ(std::ranges::adjacent_find(order, std::greater_equal()), order.end());
    EXPECT_THAT(rewards, ElementsAre(50, 75, 100, 125, 150));
    EXPECT_EQ(data.coinChest[0], 1);
  }
}

TEST_F(Records, ATaskCountsUpToItsTargetButNotInTheTutorial) {
  game.dailyTaskData = {.tasks = {{.taskNo = 2, .progress = 2}}};
  // The report made in the tutorial is ignored and stores nothing. Three reports then count
  // towards a target of 2, and the progress stops at 2.
  for (const bool tutorial : {true, false, false, false}) {
    game.isTutorialActive = tutorial;
    game.ReportDailyTask(DailyTaskType::PlayQuickMatches);
    // No such task was drawn today, so this report must not advance the one that was.
    game.ReportDailyTask(DailyTaskType::UseChat);
    EXPECT_EQ(Prefs().HasKey("DailyTaskData"), !tutorial);
  }
  EXPECT_THAT(Prefs().GetString("DailyTaskData"),
              StartsWith(R"({"tasks":[{"taskNo":2,"taskTitle":"","status":2,"progress":2,"curr_progress":2,)"));
}

TEST_F(Records, ADamagedMatchCountsAsNone) {
  const auto sound =
      sim::Position(MatchMode::kLocal, {{Colour::kRed, {1, 36, 38, -1}}, {Colour::kBlue, {-1, -1, -1, -1}}});
  game.SaveRejoinGameData(sound);
  // The undamaged match has to be accepted first, or the refusals below would prove nothing.
  EXPECT_TRUE(game.IsRejoinGamedataAvailable());
  const std::pair<const char*, const char*> damage[] = {
      {"", "[]"},
      {"/myTeam", "4"},
      {"/myTeam", "\"0\""},
      {"/myTeam", "4294967296"},
      {"/WhoseTurn", "2"},
      {"/gamemode", "0"},
      {"/UserTeam", "[1]"},
      {"/whosePlay", "[1,0,0,0]"},
      {"/allTokens", "[]"},
      {"/allTokens/0/currCount", "35"},
      {"/allTokens/1/tokenstate", "9"},
      {"/allTokens/5/Team", "1"},
      {"/RedFinalState", "3"},
      {"/turnSkipCount", "[0,0,0,0,0]"},
      {"/RedPower/0", "3"},
      {"/powerUpSlots/0/0", "9"},
      {"/gameTime", "1e300"},
  };
  for (const auto& [path, value] : damage) {
    StoreDamaged("RejoinGameData", sound, path, value);
    EXPECT_FALSE(game.IsRejoinGamedataAvailable()) << path << " = " << value;
  }
  EXPECT_TRUE(ports.log.Contains("\"RejoinGameData\" is damaged"));
}

TEST_F(Records, OtherDamagedRecordsAreMadeAfresh) {
  // One card is too few, so the whole record is dropped: the first card has its starting quantity
  // of 1, not the 9 that was stored.
  StoreDamaged("Inventory", Inventory(), "/cards", "[{\"quantity\":9}]");
  EXPECT_EQ(Inventory::Current().cards[0].Quantity(), 1);
  // Each value is just past its range: task numbers end at 14, and a day of 9 lies beyond the
  // seven rewards.
  StoreDamaged("DailyTaskData", game.GetDailytaskData(), "/tasks/0/taskNo", "15");
  StoreDamaged("DailyRewardData", game.GetDailyRewardData(), "/currentday", "9");
  game.ReloadDailyRecords();
  EXPECT_LE(game.GetDailytaskData().tasks.at(0).taskNo, 14);
  EXPECT_EQ(game.GetDailyRewardData().currentday, 0);
  // This text breaks off and is not JSON at all, unlike the damage above, which parses but holds a
  // wrong value.
  Prefs().SetString("DailyRewardData", "{\"rewards\":[");
  game.ReloadDailyRecords();
  EXPECT_EQ(game.GetDailyRewardData().rewards.at(6).reward, 200);
}

TEST_F(Records, ARemoteLogEntryIsPostedAsJson) {
  std::string posted;
  ports.http.serve = [&](const HttpRequest& request) {
    posted = request.body;
    return HttpResponse{200};
  };
  game.HandleLog("say \"hi\"", "here", LogLevel::kWarning);
  // The request is served while frames run, so the body is there to compare only after this.
  RunFrames();
  EXPECT_EQ(posted, R"({"message":"say \"hi\"","stackTrace":"here","level":"warning","source":"Kestrune"})");
}

}  // namespace
}  // namespace kestrune
