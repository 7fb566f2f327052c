#include "game/online/cloud_player_data.h"

#include "engine/application.h"
#include "engine/scene_manager.h"
#include "game/records/game_manager.h"
#include "game/records/inventory.h"
#include "game/records/record_json.h"
#include "game/server_custom_data.h"
#include "sdk/link.h"
#include "services/game_services_platform.h"
#include "support/device_test.h"
#include "support/platform_test.h"
#include "wire/fields.h"

namespace kestrune {
namespace {

using sim::Phone;
using testing::HasSubstr;
using testing::IsEmpty;

CloudPlayerData& Cloud() { return *CloudPlayerData::Instance(); }
PlayerData& Player() { return GameManager::Instance()->playerdata; }

std::string Text(const CloudPlayerData::Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// Phones with the platform and the records of the game, but not its scenes, each signed in to an account of its own.
// What the server holds stands for what other devices of the same player have written.
class CloudSave : public PlatformTest {
 protected:
  Phone& Started(const std::string& name = "main") {
    Phone& phone = simulator.phone(name);
    if (!phone.running()) phone.Start();
    phone.ports.log.least_level = LogLevel::kDebug;
    phone.Inside([this] {
      Node& lasting = Scenes().lasting_root();
      lasting.AddChild("ServerCustomData").Add<ServerCustomData>();
      lasting.AddChild("Ear").Listen(CloudPlayerData::OnPlayerDataLoadQuorvane, [this] { ++heard; });
      GameServicesPlatform::Activate().Authenticate([](bool, const std::string&) {});
    });
    simulator.WaitUntil("the sign-in", [&] { return IsUp(phone); });
    simulator.Step();
    return phone;
  }

  // What the menu does after each sign-in, then time for the read and whatever follows it.
  void Visit(Phone& phone, Seconds settle = 3) {
    phone.Inside([] { Cloud().InitializePlayerData(); });
    simulator.Wait(settle);
  }

  // The account's record on the server, or null when it has none.
  Json Stored(Phone& phone) {
    const auto data = wire::Bytes(Ask(phone, "save.get").body, "data");
    return data.empty() ? Json() : Json::parse(data.begin(), data.end());
  }
  // As another device of the same player would.
  void Put(Phone& phone, const Json& record) {
    const std::string text = record.dump();
    ASSERT_TRUE(Ask(phone, "save.put", {{"data", wire::ToBase64(Bytes(text.begin(), text.end()))}}).ok());
  }
  Json Built(Phone& phone) {
    return phone.Inside([] { return Json::parse(Text(Cloud().GetGameData())); });
  }

  int Uploads(Phone& phone) {
    return static_cast<int>(std::ranges::count_if(
        phone.ports.log.lines, [](const auto& line) { return line.text == "Game saved successfully to cloud."; }));
  }

  int heard = 0;
};

TEST_F(CloudSave, ANewPlayersRecordsBecomeTheCloudsWithTheFirstSpinAndCountOneVersionPerSave) {
  Phone& phone = Started();
  phone.Inside([] { Inventory::SetCoins(70); });
  Visit(phone);

  const Json record = Stored(phone);
  EXPECT_THAT(record.dump(), testing::StartsWith(R"({"dataVersion":1.1,"playerData":{"playerName":)"));
  std::vector<std::string> keys;
  for (const auto& [key, value] : record.items()) keys.push_back(key);
  EXPECT_THAT(keys,
              testing::ElementsAre("dataVersion", "playerData", "inventoryData", "dailytaskData", "dailyrewardData"));
  EXPECT_EQ(record["inventoryData"]["canTakeSpin"], 1);
  const int now = phone.Inside(CloudPlayerData::returnCurentTime);
  EXPECT_NEAR(record["inventoryData"]["FinalSpinTimer"].get<int>(), now + 1, 3);
  EXPECT_EQ(heard, 1);

  for (int save = 0; save < 4; ++save) {
    phone.Inside([] { Cloud().SaveGameData(); });
    simulator.Wait(1);
  }
  EXPECT_FLOAT_EQ(phone.Inside([] { return Prefs().GetFloat("local_versiondata"); }), 1.5f);
  EXPECT_NEAR(Stored(phone)["dataVersion"].get<double>(), 1.5, 1e-6);
  EXPECT_EQ(phone.Inside(Inventory::Coins), 70);
  EXPECT_EQ(heard, 5);
}

TEST_F(CloudSave, TheFirstRecordReadReplacesTheDevicesWhateverItsVersionButLeavesTheCoins) {
  Phone& phone = Started();
  Json veteran = Built(phone);
  veteran["dataVersion"] = 0.5;
  veteran["playerData"]["playerLevel"] = 7;
  veteran["inventoryData"]["cards"][3]["quantity"] = 9;
  veteran["dailytaskData"]["tasks"] = Json::array();  // Made afresh here, which is no change to send.
  Put(phone, veteran);
  phone.Inside([] {
    Prefs().SetFloat("local_versiondata", 3);
    Player().AddExperience(20);
    Inventory::SetCoins(500);
  });
  Visit(phone);

  phone.Inside([] {
    EXPECT_EQ(Player().PlayerLevel, 7);
    EXPECT_EQ(Player().PlayerExperience, 0);
    EXPECT_EQ(Inventory::Current().cards[Inventory::kRoomKey].Quantity(), 9);
    EXPECT_EQ(Inventory::Coins(), 500);
    EXPECT_FLOAT_EQ(Prefs().GetFloat("local_versiondata"), 0.5f);
    EXPECT_EQ(GameManager::Instance()->GetDailytaskData().tasks.size(), 5u);
    EXPECT_TRUE(Cloud().isdataloaded);
  });
  EXPECT_EQ(Stored(phone), veteran) << "nothing was sent back";
  EXPECT_EQ(heard, 1);

  veteran["playerData"]["playerLevel"] = 8;
  Put(phone, veteran);
  Visit(phone);
  phone.Inside([] { EXPECT_EQ(Player().PlayerLevel, 8) << "the tasks made here were no change of the player's"; });
}

// While this device has nothing new, the cloud's copy is taken on. When both it and another device have played, the
// two are merged, and the merge is sent against the other's revision and applied here: nothing of either is lost.
// The changes stay marked as unsent through a kill. A damaged record in the cloud is as none: this device's replace it.
TEST_F(CloudSave, LocalChangesThatTheCloudHasNotSeenAreMergedWithAnotherDevicesRecord) {
  Phone& phone = Started();
  Visit(phone);
  Json other = Stored(phone);
  other["playerData"]["totalWins"] = 4;
  Put(phone, other);
  Visit(phone);
  EXPECT_EQ(phone.Inside([] { return Player().TotalWins.get(); }), 4) << "a newer copy from another device";

  other["playerData"]["totalWins"] = 9;
  other["inventoryData"]["emojis"][2]["quantity"] = 1;
  Put(phone, other);
  phone.Inside([] {
    Player().AddExperience(30);
    Player().TotalWins += 1;
    Inventory::Current().emojis[2].SetQuantity(3);
  });
  simulator.Step();
  phone.Kill();
  const int heard_before = heard;
  Started();
  Visit(phone);

  const Json cloud = Stored(phone);
  EXPECT_EQ(cloud["playerData"]["playerExperience"], 30);
  EXPECT_EQ(cloud["playerData"]["totalWins"], 10);
  EXPECT_EQ(cloud["inventoryData"]["emojis"][2]["quantity"], 4);
  EXPECT_EQ(Built(phone)["playerData"], cloud["playerData"]) << "and the merge is this device's too";
  EXPECT_GT(heard, heard_before) << "the event comes as after a load";

  other = cloud;
  other["playerData"]["totalWins"] = 11;
  Put(phone, other);
  Visit(phone);
  EXPECT_EQ(phone.Inside([] { return Player().TotalWins.get(); }), 11) << "all was sent, so the cloud's is taken";

  Json damaged = other;
  damaged["playerData"]["totalWins"] = -5;
  Put(phone, damaged);
  phone.Inside([] { Player().TotalLoses += 1; });
  EXPECT_THROW(Visit(phone), sim::LoggedError) << "the damage is an error in the log";
  simulator.Wait(3);
  EXPECT_EQ(Stored(phone)["playerData"]["totalWins"], 11);
  EXPECT_EQ(Stored(phone)["playerData"]["totalLoses"], 1);
}

// A save built on what another device has just replaced is refused, and the device merges and sends again; whoever
// waited for the save hears of the one that got through.
TEST_F(CloudSave, AStaleSaveThatLosesTheRaceIsMergedAndSentAgain) {
  Phone& phone = Started();
  Visit(phone);
  const int base = Ask(phone, "save.get").body["revision"];
  Json other = Stored(phone);
  other["playerData"]["totalSixesOnline"] = 6;
  other["inventoryData"]["cards"][Inventory::kAvatarCard]["quantity"] = 0;
  const std::string text = other.dump();
  std::vector<bool> saved;
  phone.Inside([&] {
    Player().TotalSixesOnline += 2;
    Inventory::Current().cards[Inventory::kAvatarCard].SetQuantity(2);
    // The other device's save goes first.
    sdk::TheLink().Request("save.put", {{"data", wire::ToBase64(Bytes(text.begin(), text.end()))}, {"revision", base}},
                           {});
    Cloud().SaveGameData([&](bool ok) { saved.push_back(ok); });
  });
  simulator.Wait(5);
  EXPECT_EQ(saved, std::vector{true});
  const Json cloud = Stored(phone);
  EXPECT_EQ(cloud["playerData"]["totalSixesOnline"], 8);
  EXPECT_EQ(cloud["inventoryData"]["cards"][Inventory::kAvatarCard]["quantity"], 1)
      << "one spent there, one bought here";
  EXPECT_EQ(Ask(phone, "save.get").body["revision"], base + 2);
  EXPECT_TRUE(phone.ports.log.Contains("Save encountered a conflict."));
}

// A save that gets through as the device is killed, before it hears so, is sent again when the device is back, and is
// known for the one that got through: another device's save on top of it is taken on, and nothing is counted twice.
TEST_F(CloudSave, ASaveThatGotThroughUnheardIsSentAgainAndNotCountedTwice) {
  Phone& phone = Started();
  Visit(phone);
  const int before = Uploads(phone);
  phone.uplink.latency = 1;
  phone.Inside([] {
    Player().TotalWins += 3;
    Cloud().SaveGameData();
  });
  simulator.Wait(1.5f);
  ASSERT_EQ(Uploads(phone), before) << "the answer is still on its way";
  EXPECT_TRUE(phone.ports.preferences.waited_for.contains("cloud_pending")) << "its note was stored before it left";
  phone.Kill();
  phone.uplink.latency = 0.02f;
  Started();
  Json other = Stored(phone);
  ASSERT_EQ(other["playerData"]["totalWins"], 3) << "the save got through";
  other["playerData"]["totalWins"] = 5;
  Put(phone, other);
  Visit(phone);
  EXPECT_EQ(Stored(phone)["playerData"]["totalWins"], 5);
  EXPECT_EQ(phone.Inside([] { return Player().TotalWins.get(); }), 5);
}

// The device remembers the record it last wrote, but one that reads back as that is still taken on in full, whatever
// another device wrote in between.
TEST_F(CloudSave, ARecordReadBackAsThisDeviceWroteItIsTakenOnAfterAnotherDevicesRecord) {
  Phone& phone = Started();
  Visit(phone);
  const Json mine = Stored(phone);
  Json other = mine;
  other["dataVersion"] = 2.5;
  other["playerData"]["playerLevel"] = 6;
  Put(phone, other);
  Visit(phone);
  ASSERT_EQ(phone.Inside([]() -> int { return Player().PlayerLevel; }), 6);

  Put(phone, mine);
  Visit(phone);
  phone.Inside([&] {
    EXPECT_EQ(Player().PlayerLevel, mine["playerData"]["playerLevel"].get<int>());
    EXPECT_FLOAT_EQ(Prefs().GetFloat("local_versiondata"), 1.1f);
    EXPECT_FLOAT_EQ(Cloud().cloud_dataversion, 1.1f);
  });
  EXPECT_EQ(Stored(phone), mine) << "nothing was sent back";
}

// A device that has not yet read the account's record must not replace it with a new player's, however slow or
// broken the server is at first; it reads again until it can.
TEST_F(CloudSave, ANewDeviceSendsNothingBeforeItHasReadTheAccountsRecord) {
  const struct {
    const char* server;
    bool down;
    float latency;
  } cases[] = {{"failing", true, 0.02f}, {"slow", false, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.server);
    Phone& phone = Started(c.server);
    Json veteran = Built(phone);
    veteran["playerData"]["playerLevel"] = 12;
    Put(phone, veteran);
    phone.uplink.up = !c.down;
    phone.uplink.latency = c.latency;

    const int heard_before = heard;
    phone.Inside([] { Cloud().InitializePlayerData(); });
    simulator.Wait(1.5f);
    std::vector<bool> saved;
    phone.Inside([&] {
      Cloud().SaveGameData([&](bool ok) { saved.push_back(ok); });
      Application::OnPause(true);
    });
    EXPECT_EQ(saved, std::vector{false});
    simulator.Wait(10);
    if (c.down) {
      EXPECT_EQ(heard, heard_before + 1) << "the local records are announced, once";
    }
    phone.uplink.up = true;
    simulator.Wait(30);

    phone.Inside([] { EXPECT_EQ(Player().PlayerLevel, 12); });
    phone.uplink.latency = 0.02f;
    EXPECT_EQ(Stored(phone), veteran);
    phone.Inside([] { Player().TotalLoses += 1; });
    phone.Inside([&] { Cloud().SaveGameData([&](bool ok) { saved.push_back(ok); }); });
    simulator.Wait(1);
    EXPECT_EQ(saved, (std::vector{false, true}));
    EXPECT_EQ(Stored(phone)["playerData"]["totalLoses"], 1);
  }
}

TEST_F(CloudSave, ADamagedRecordOnANewDeviceIsReadOnceAndNeverReplaced) {
  Phone& phone = Started();
  Json damaged = Built(phone);
  damaged["playerData"]["playerLevel"] = "twelve";
  Put(phone, damaged);
  const int heard_before = heard;
  EXPECT_THROW(Visit(phone), sim::LoggedError) << "the damage is an error in the log";
  simulator.Wait(200);
  phone.Inside([] { Cloud().SaveGameData(); });
  simulator.Wait(3);
  EXPECT_EQ(heard, heard_before + 1);
  EXPECT_EQ(Stored(phone), damaged);
  EXPECT_EQ(std::ranges::count_if(phone.ports.log.lines,
                                  [](const auto& line) { return line.text.starts_with("Error deserializing"); }),
            1)
      << "it is not read again and again";
}

TEST_F(CloudSave, AChangeMadeWhileASaveIsOnItsWayFollowsItAndOutlivesItsReadBack) {
  Phone& phone = Started();
  Visit(phone);
  phone.uplink.latency = 1;
  const int before = Uploads(phone);
  std::vector<bool> saved;
  const auto save = [&] { Cloud().SaveGameData([&](bool ok) { saved.push_back(ok); }); };
  phone.Inside([&] {
    save();
    Player().AddExperience(40);
    save();
    save();
  });
  simulator.Wait(12);
  EXPECT_EQ(saved, (std::vector{true, true, true}));
  EXPECT_EQ(Uploads(phone) - before, 2) << "one after the other, and the third rode on the second";
  EXPECT_EQ(Stored(phone)["playerData"]["playerExperience"], 40);
  phone.Inside([] { EXPECT_EQ(Player().PlayerExperience, 40); });

  phone.Inside([&] {
    save();
    save();
  });
  simulator.Wait(12);
  EXPECT_EQ(Uploads(phone) - before, 3) << "nothing changed, so the second save had nothing to add";
}

// A read-back that meets a save still on its way leaves the sending to that save: once it has gone, a device with
// nothing new writes nothing more, which could only bury what another device wrote since.
TEST_F(CloudSave, AReadBackThatMeetsASaveOnItsWaySendsNothingMoreOnceThatSaveHasGone) {
  Phone& phone = Started();
  Visit(phone);
  const int before = Uploads(phone);
  // The second save leaves as the first one's read-back does, and is answered just after it.
  phone.Inside([] { Cloud().SaveGameData([](bool) { Cloud().SaveGameData(); }); });
  simulator.Wait(3);
  EXPECT_EQ(Uploads(phone) - before, 2);
  simulator.Wait(30);
  EXPECT_EQ(Uploads(phone) - before, 2) << "and none after";
  EXPECT_NEAR(Stored(phone)["dataVersion"].get<double>(), 1.2, 1e-6) << "both were built before a read-back";
}

TEST_F(CloudSave, WhileTheServerIsDownTheLocalRecordsAreAnnouncedAndTheyAreSentWhenItIsBack) {
  Phone& phone = Started();
  Visit(phone);
  const int heard_before = heard;
  phone.uplink.up = false;
  std::vector<bool> saved;
  phone.Inside([&] {
    Player().TotalWins += 2;
    Cloud().SaveGameData([&](bool ok) { saved.push_back(ok); });
  });
  simulator.Wait(20);
  EXPECT_EQ(saved, std::vector{false});
  EXPECT_EQ(heard, heard_before + 1);

  Visit(phone, 120);
  EXPECT_EQ(heard, heard_before + 2) << "once, however often the read is tried again";
  phone.uplink.up = true;
  simulator.Wait(90);
  EXPECT_EQ(Stored(phone)["playerData"]["totalWins"], 2);
}

TEST_F(CloudSave, NothingIsSavedOrLoadedWhileSignedOut) {
  Phone& phone = simulator.phone("signed out");
  phone.Inside([&] {
    Scenes().lasting_root().AddChild("ServerCustomData").Add<ServerCustomData>();
    std::optional<bool> saved;
    Cloud().SaveGameData([&](bool ok) { saved = ok; });
    Cloud().LoadGame();
    EXPECT_EQ(saved, false);
  });
  simulator.Wait(2);
  EXPECT_TRUE(phone.ports.log.Contains("Cannot save game: Not authenticated with Quorvane"));
  EXPECT_TRUE(phone.ports.log.Contains("Cannot load game: Not authenticated with Quorvane"));
  phone.Close();
  EXPECT_FALSE(phone.running()) << "with nothing to save, the window closes at once";
}

TEST_F(CloudSave, TheResetWipesTheCloudAndTheDeviceOnceAndKeepsThePlatformSignedIn) {
  Phone& phone = Started();
  Visit(phone);
  phone.Inside([] {
    Prefs().SetInt("Privacy", 1);
    Player().PlayerLevel = 5;
    Inventory::Current().cards[0].SetQuantity(6);
    Cloud().resetdata = true;
  });
  const int heard_before = heard;
  Visit(phone);
  EXPECT_EQ(Stored(phone), Json());
  phone.Inside([] {
    EXPECT_FALSE(Prefs().HasKey("Privacy"));
    EXPECT_EQ(Player().PlayerLevel, 1);
    EXPECT_EQ(Inventory::Current().cards[0].Quantity(), 1);
    EXPECT_TRUE(Prefs().HasKey("sdk.session"));
    EXPECT_FALSE(Cloud().resetdata);
    Prefs().SetInt("Privacy", 1);
  });
  EXPECT_EQ(heard, heard_before);

  Visit(phone);
  phone.Inside([] { EXPECT_EQ(Prefs().GetInt("Privacy"), 1); });
  EXPECT_EQ(Stored(phone)["playerData"]["playerLevel"], 1) << "the next visit starts the new player's record";
}

TEST_F(CloudSave, PausingSavesAndClosingWaitsForTheSaveButNotForever) {
  Phone& phone = Started();
  Visit(phone);
  phone.uplink.latency = 1;
  phone.Inside([] {
    Player().TotalWins += 1;
    Application::OnPause(true);
  });
  simulator.Wait(3);
  EXPECT_EQ(Stored(phone)["playerData"]["totalWins"], 1);

  phone.Inside([] { Player().TotalWins += 1; });
  phone.Close();
  simulator.Wait(1);
  EXPECT_TRUE(phone.running()) << "the save is still on its way";
  simulator.Wait(1.5f);
  EXPECT_FALSE(phone.running());
  Started();
  EXPECT_EQ(Stored(phone)["playerData"]["totalWins"], 2);

  Visit(phone);
  phone.uplink.up = false;
  phone.Close();
  simulator.Wait(Application::kLongestQuitHold - 0.5f);
  EXPECT_TRUE(phone.running());
  simulator.Wait(1);
  EXPECT_FALSE(phone.running());
}

// Records that arrive whole and sound are applied; any other is not, not even in part.
class CloudRecords : public DeviceTest {
 protected:
  ServerCustomData& configuration = NewNode().Add<ServerCustomData>();
  GameManager& game = *GameManager::Instance();
  Json record = Json::parse(Text(Cloud().GetGameData()));
};

TEST_F(CloudRecords, ADamagedRecordChangesNothingAndTheLocalRecordsAreAnnounced) {
  int heard = 0;
  NewNode().Listen(CloudPlayerData::OnPlayerDataLoadQuorvane, [&] { ++heard; });
  record["playerData"]["playerLevel"] = 30;
  const std::string sound = record.dump();
  const std::pair<const char*, const char*> damage[] = {
      {"/dailyrewardData/currentday", "9"},
      {"/dailytaskData/tasks/0/taskNo", "15"},
      {"/playerData/totalWins", "-1"},
      {"/playerData/isTutorialCompleted", "2"},
      {"/inventoryData/cards", "[{\"quantity\":1}]"},
      {"/dataVersion", "\"1.1\""},
  };
  const std::string before = Prefs().GetString("DailyRewardData");
  for (const auto& [path, value] : damage) {
    Json damaged = record;
    damaged[Json::json_pointer(path)] = Json::parse(value);
    EXPECT_FALSE(Cloud().LoadCloudData(damaged.dump())) << path;
  }
  for (const char* key : {"dailyrewardData", "playerData"}) {
    Json cut = record;
    cut.erase(key);
    EXPECT_FALSE(Cloud().LoadCloudData(cut.dump())) << key;
  }
  Json cut = record;
  cut["inventoryData"].erase("chatmessage");
  EXPECT_FALSE(Cloud().LoadCloudData(cut.dump()));
  EXPECT_FALSE(Cloud().LoadCloudData(sound.substr(0, sound.size() / 2)));
  EXPECT_FALSE(Cloud().LoadCloudData("[]"));

  EXPECT_EQ(game.playerdata.PlayerLevel, 1);
  EXPECT_EQ(Prefs().GetString("DailyRewardData"), before);
  EXPECT_FALSE(Cloud().isdataloaded);
  EXPECT_EQ(heard, 11);
  EXPECT_EQ(TakeErrors().size(), 11u);
  EXPECT_THAT(ports.log.lines.back().text, HasSubstr("Error deserializing game data: "));

  EXPECT_TRUE(Cloud().LoadCloudData(sound));
  EXPECT_EQ(game.playerdata.PlayerLevel, 30);
  EXPECT_EQ(heard, 12);
}

TEST_F(CloudRecords, ThereIsOneLiveDailyTaskRecordThatSavesAndLoadsGoThrough) {
  DailyTaskData& live = game.GetDailytaskData();
  DailyRewardData& days = game.GetDailyRewardData();
  live.tasks.at(0).status = DailyTask::Status::kClaimed;
  days.currentday = 3;
  EXPECT_EQ(&game.GetDailytaskData(), &live);
  const Json built = Json::parse(Text(Cloud().GetGameData()));
  EXPECT_EQ(built["dailytaskData"]["tasks"][0]["status"], 3);
  EXPECT_EQ(built["dailyrewardData"]["currentday"], 3);
  EXPECT_EQ(live.tasks.at(0).status, DailyTask::Status::kClaimed) << "building the record kept the claim";

  record["dailytaskData"]["chest"]["GamesPlayed"] = 2;
  record["dailyrewardData"]["currentday"] = 5;
  ASSERT_TRUE(Cloud().LoadCloudData(record.dump()));
  EXPECT_EQ(&game.GetDailytaskData(), &live);
  EXPECT_EQ(live.chest.GamesPlayed, 2);
  EXPECT_EQ(days.currentday, 5);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

using CloudRecordsWithoutConfiguration = DeviceTest;

// The daily tasks cannot be drawn without the remote configuration's channel.
TEST_F(CloudRecordsWithoutConfiguration, ARecordThatCannotBeBuiltIsEmpty) {
  EXPECT_THAT(Cloud().GetGameData(), IsEmpty());
  const auto errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("Serialization Error: "));
}

}  // namespace
}  // namespace kestrune
