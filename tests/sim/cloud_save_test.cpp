// The cloud save end to end: whole phones signed in to one account by name and password, against the real server,
// over links that are slow, go down, or end with the phone killed.
#include <gmock/gmock.h>

#include "game/online/cloud_player_data.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/game_manager.h"
#include "game/records/inventory.h"
#include "game/records/record_json.h"
#include "sim/table.h"

namespace kestrune::sim {
namespace {

constexpr const char* kPassword = "correct horse";

PlayerData& Player() { return GameManager::Instance()->playerdata; }

class CloudSaving : public testing::Test {
 protected:
  // Starts the game if it is not running, and signs in: through the platform's screen when it asks, under the
  // account's name, which `create` makes first. Then it loads the cloud save, as the online manager does after every
  // sign-in.
  Phone& SignedIn(const std::string& device, const std::string& account, bool create = false) {
    Phone& phone = simulator.phone(device);
    if (!phone.running()) phone.Start();
    simulator.WaitUntil("the menu", [&] { return phone.Inside([] { return Scenes().current().name == "Menu"; }); });
    simulator.Wait(1);
    if (phone.CanTap("Terms/Card/Accept")) {  // Once on an install.
      phone.Tap("Terms/Card/Accept");
      simulator.Wait(1);
    }
    if (phone.CanTap("Card/Name")) {
      for (const auto& [field, text] :
           {std::pair("Card/Name", account), std::pair("Card/Password", std::string(kPassword))}) {
        phone.Tap(field);
        phone.Type(text);
      }
      phone.Tap(create ? "Create" : "Enter");
    }
    simulator.WaitUntil("the sign-in", [&] { return phone.Inside(MultiplayerManager::isSignIn); });
    phone.Inside([] { CloudPlayerData::Instance()->InitializePlayerData(); });
    return phone;
  }

  // Wins against the computer with the one roll that is left, and goes back to the menu.
  void WinAMatch(Phone& phone) {
    Table table(simulator, phone);
    // As when the match was first started, which counted it.
    phone.Inside([] { Player().TotalMatchesAI += 1; });
    table.Resume(Position(MatchMode::kComputer, {{Colour::kRed, {38, 38, 38, 37}}, {Colour::kYellow, {}}}));
    phone.Inside([] { CloudPlayerData::Instance()->InitializePlayerData(); });
    table.Roll(1);
    simulator.WaitUntil("the results", [&] { return phone.Sees("TAP TO CONTINUE"); });
    phone.TapAt(Screen::kLayout / 2.f);
    simulator.Wait(3);
    phone.Tap("Results/Card/Menu");
    table.WaitForMenu();
  }

  // The player's records on the phone, without the version, which says nothing about them.
  static Json Records(Phone& phone) {
    Json record = phone.Inside([] {
      const auto bytes = CloudPlayerData::Instance()->GetGameData();
      return Json::parse(bytes.begin(), bytes.end());
    });
    record.erase("dataVersion");
    return record;
  }

  Simulator simulator{{.server = {.guests = false}}};
};

TEST_F(CloudSaving, ProgressSurvivesARestartAndReachesTheAccountsOtherDeviceAlsoOverASlowLink) {
  for (const float latency : {0.02f, 3.f}) {
    SCOPED_TRACE(latency);
    const std::string account = latency < 1 ? "ann" : "bob";
    Phone& first = SignedIn(account + " first", account, true);
    first.uplink.latency = latency;
    simulator.Wait(10);
    WinAMatch(first);
    simulator.WaitUntil("the prize", [&] { return first.Inside(Inventory::Coins) > 500; });
    const std::int64_t coins = first.Inside(Inventory::Coins);
    const Json played = Records(first);
    EXPECT_GT(played["playerData"]["playerExperience"], 0);
    EXPECT_EQ(played["playerData"]["totalWins"], 1);

    first.Kill();
    SignedIn(account + " first", account);
    simulator.Wait(20);
    EXPECT_EQ(Records(first), played);
    EXPECT_EQ(first.Inside(Inventory::Coins), coins);

    Phone& second = SignedIn(account + " second", account);
    second.uplink.latency = latency;
    simulator.Wait(20);
    EXPECT_EQ(Records(second), played);
    EXPECT_EQ(second.Inside(Inventory::Coins), coins);
  }
}

// The kill may come before the save is sent, while it is on its way, before its answer or during the read that
// follows: the change is kept on the device and sent at the next start.
TEST_F(CloudSaving, AKillAtAnyMomentOfASaveLosesNoProgress) {
  Phone& phone = SignedIn("phone", "ann", true);
  simulator.Wait(5);
  constexpr int kMoments = 10;
  for (int moment = 0; moment < kMoments; ++moment) {
    phone.uplink.latency = 0.5f;
    phone.Inside([] {
      Player().TotalSixesOnline += 1;
      CloudPlayerData::Instance()->SaveGameData();
    });
    simulator.Step();  // What a frame changes is stored at its end.
    simulator.Wait(0.25f * static_cast<float>(moment));
    phone.Kill();
    phone.uplink.latency = 0.02f;
    SignedIn("phone", "ann");
  }
  simulator.Wait(10);
  EXPECT_EQ(phone.Inside([] { return Player().TotalSixesOnline.get(); }), kMoments);
  Phone& other = SignedIn("other", "ann");
  simulator.Wait(10);
  EXPECT_EQ(other.Inside([] { return Player().TotalSixesOnline.get(); }), kMoments);
}

TEST_F(CloudSaving, ANewDeviceNeverReplacesAVeteransRecordWhenItsFirstReadFailsOrIsSlow) {
  Phone& veteran = SignedIn("veteran", "ann", true);
  simulator.Wait(3);
  WinAMatch(veteran);
  simulator.Wait(5);
  const Json progress = Records(veteran);
  // The slow device is killed before its first read is answered, with its saves, were they sent, still on their way.
  for (const bool failing : {true, false}) {
    SCOPED_TRACE(failing ? "failing" : "slow");
    const std::string name = failing ? "failing" : "slow";
    Phone& fresh = SignedIn(name, "ann");
    fresh.uplink.up = !failing;
    fresh.uplink.latency = failing ? 0.02f : 3;
    simulator.Wait(1.5f);
    fresh.device().SetPaused(true);
    simulator.Wait(0.5f);
    fresh.device().SetPaused(false);
    fresh.Inside([] { CloudPlayerData::Instance()->SaveGameData(); });
    simulator.Wait(failing ? 15 : 1);
    if (!failing) fresh.Kill();
    fresh.uplink.up = true;
    fresh.uplink.latency = 0.02f;
    SignedIn(name, "ann");
    simulator.Wait(30);
    EXPECT_EQ(Records(fresh)["playerData"], progress["playerData"]);
    EXPECT_EQ(Records(fresh)["inventoryData"], progress["inventoryData"]);
    fresh.Kill();
  }
  veteran.Kill();  // Signed out by the others.
  SignedIn("veteran", "ann");
  simulator.Wait(5);
  EXPECT_EQ(Records(veteran), progress);
}

TEST_F(CloudSaving, AChangeMadeWhileASaveIsOnItsWayReachesTheOtherDevice) {
  Phone& phone = SignedIn("phone", "ann", true);
  simulator.Wait(5);
  phone.uplink.latency = 3;
  phone.Inside([] {
    Player().TotalSixesOnline += 1;
    CloudPlayerData::Instance()->SaveGameData();
  });
  simulator.Wait(2);
  phone.Inside([] { Player().TotalKillsOnline += 1; });
  simulator.Wait(30);
  phone.Kill();
  Phone& other = SignedIn("other", "ann");
  simulator.Wait(5);
  other.Inside([] {
    EXPECT_EQ(Player().TotalSixesOnline, 1);
    EXPECT_EQ(Player().TotalKillsOnline, 1);
  });
}

}  // namespace
}  // namespace kestrune::sim
