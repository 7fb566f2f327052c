#include <nlohmann/json.hpp>

#include "engine/node.h"
#include "game/online/cloud_player_data.h"
#include "game/online/multiplayer_manager.h"
#include "game/server_custom_data.h"
#include "sdk/install.h"
#include "support/device_test.h"

namespace kestrune {
namespace {

using Json = nlohmann::ordered_json;

// The data endpoint is played by the test: each request gets `answer`.
class RemoteConfiguration : public DeviceTest {
 protected:
  RemoteConfiguration() {
    sdk::Install(device, {});
    game_settings->data_endpoint = "http://data.test:4080";
    ports.http.serve = [this](const HttpRequest& request) {
      requests.push_back(request);
      return answer;
    };
  }

  static HttpResponse Answer(const Json& add_data, std::int64_t utc = 1767000000) {
    return {.status = 200, .body = Json{{"addData", add_data}, {"utctime", utc}}.dump()};
  }
  static HttpResponse Fee(const Json& gameconfig) { return Answer({{"gameconfig", gameconfig}}); }

  ServerCustomData& Configuration() {
    ServerCustomData& data = NewNode("ServerCustomData").Add<ServerCustomData>();
    RunFrames(2);
    return data;
  }
  MultiplayerManager& Online() {
    MultiplayerManager& online = NewNode("MultiplayerManager").Add<MultiplayerManager>();
    RunFrames(2);
    return online;
  }

  HttpResponse answer{.error = "no network"};
  std::vector<HttpRequest> requests;
};

TEST_F(RemoteConfiguration, AsksForTheGameAndFallsBackOnItsOwnValues) {
  const HttpResponse failures[] = {
      {.error = "no network"}, {.status = 200, .body = "<html>"}, {.status = 200, .body = R"({"utctime": 5})"}};
  for (const HttpResponse& failure : failures) {
    answer = failure;
    ServerCustomData& data = Configuration();
    EXPECT_EQ(data.adsJsonConfig.Flag("placement_menu_afk"), true) << failure.body;
    EXPECT_EQ(data.adsJsonConfig.Flag("onloadingover"), false);
    EXPECT_EQ(data.adsJsonConfig.Number("addurationtime"), 300);
    EXPECT_EQ(data.shop_pricesConfig.Number("roomkey"), 250);
    EXPECT_EQ(data.dailyrewardConfig.Number("day7"), 200);
    EXPECT_EQ(data.updateJsonConfig.Number("version_code"), 64);
    EXPECT_EQ(data.ServerTimeStamp, 0);
    EXPECT_EQ(data.version_code, 64);
    EXPECT_FALSE(data.isUpdateAvailable);
    data.node().Destroy();
    RunFrames();
  }
  ASSERT_EQ(requests.size(), 3);
  const HttpRequest& request = requests[0];
  EXPECT_EQ(request.method, HttpRequest::Method::kPost);
  EXPECT_EQ(request.url, "http://data.test:4080/api/addData.php");
  EXPECT_THAT(request.headers, testing::ElementsAre(std::pair("Content-Type", "application/x-www-form-urlencoded"),
                                                    std::pair("Accept", "*/*")));
  EXPECT_EQ(request.body, R"(params={"quorvaneid":"gm0000000000000a1"})");
  EXPECT_EQ(Prefs().GetString("Channel"), "PlayStore");
}

// The daily features' clock: the device's own until the server tells the time, then the server's, moving on with the
// device's time since the answer came however wrong the device's calendar is, and never back at a later answer.
TEST_F(RemoteConfiguration, KeepsOneClockThatTheServerSetsAndTheDeviceMovesOn) {
  ports.host.utc = 1700000000;
  ServerCustomData& data = Configuration();
  EXPECT_FALSE(data.ServerTimeKnown());
  EXPECT_EQ(data.ServerNow(), 1700000000);

  answer = Answer({{"adconfig", {{"gameover", false}}}}, 1767000000);
  data.GetServerData();
  RunFrames(2);
  ports.host.utc += 90;
  EXPECT_EQ(data.ServerNow(), 1767000090);

  // An answer without the time keeps the clock.
  answer = {.status = 200, .body = Json{{"addData", Json::object()}}.dump()};
  data.GetServerData();
  RunFrames(2);
  ports.host.utc += 10;
  EXPECT_EQ(data.ServerNow(), 1767000100);
}

TEST_F(RemoteConfiguration, TakesTheServersValuesAndOffersAnUpdateOnlyToAnOlderGame) {
  const struct {
    Json update;
    bool available, forced;
  } cases[] = {
      {{{"version_code", 64}, {"isforceupdate", false}, {"URL", "https://store.test/kestrune"}}, false, false},
      {{{"version_code", 65}, {"isforceupdate", false}, {"URL", "https://store.test/kestrune"}}, true, false},
      {{{"version_code", 65}, {"isforceupdate", true}, {"URL", "https://store.test/kestrune"}}, true, true},
  };
  ServerCustomData& data = Configuration();
  for (const auto& c : cases) {
    answer = Answer({{"updateconfig", c.update},
                     {"adconfig", {{"gameover", false}}},
                     {"shoppriceconfig", {{"roomkey", 300}}},
                     {"dailyrewardconfig", {{"day1", 60}}}});
    data.GetServerData();
    RunFrames(2);
    EXPECT_EQ(std::pair(data.isUpdateAvailable, data.isforceupdate), std::pair(c.available, c.forced)) << c.update;
    EXPECT_EQ(data.version_code, c.update["version_code"]);
    EXPECT_EQ(data.gameupdate_link, "https://store.test/kestrune");
    EXPECT_EQ(data.adsJsonConfig.Flag("gameover"), false);
    EXPECT_EQ(data.shop_pricesConfig.Number("roomkey"), 300);
    EXPECT_EQ(data.dailyrewardConfig.Number("day1"), 60);
    EXPECT_EQ(data.ServerTimeStamp, 1767000000);
  }

  // An answer that is not the endpoint's at all, such as a network's sign-in page, changes nothing.
  answer = {.status = 200, .body = "<html>"};
  data.GetServerData();
  RunFrames(2);
  EXPECT_EQ(data.shop_pricesConfig.Number("roomkey"), 300);

  // A later failure brings the built-in values back, but keeps the clock and the update prompt.
  answer = {.error = "no network"};
  data.GetServerData();
  RunFrames(2);
  EXPECT_EQ(data.shop_pricesConfig.Number("roomkey"), 250);
  EXPECT_EQ(data.ServerTimeStamp, 1767000000);
  EXPECT_TRUE(data.isUpdateAvailable);

  // What an answer lacks keeps its built-in value, and a link that is not a web page is not offered.
  answer = Answer({{"updateconfig", {{"version_code", 70}, {"URL", "file:///etc/passwd"}}}, {"adconfig", 3}});
  data.GetServerData();
  RunFrames(2);
  EXPECT_EQ(data.adsJsonConfig.Number("addurationtime"), 300);
  EXPECT_EQ(data.dailyrewardConfig.Number("day7"), 200);
  EXPECT_EQ(data.version_code, 70);
  EXPECT_FALSE(data.isforceupdate);
  EXPECT_EQ(data.gameupdate_link, "");
}

TEST_F(RemoteConfiguration, TheEntryFeeIsTakenFromTheFirstGoodAnswer) {
  const struct {
    Json gameconfig;
    int fee;
    bool loaded;
  } cases[] = {
      {{{"entry_amount", 250}, {"resetdata", 0}}, 250, true},
      {{{"entry_amount", "250"}, {"resetdata", "0"}}, 250, true},
      {{{"entry_amount", 0}, {"resetdata", 0}}, 100, true},
      {{{"entry_amount", -20}, {"resetdata", 0}}, 100, true},
      {{{"resetdata", 0}}, 100, false},
      {{{"entry_amount", "lots"}, {"resetdata", 0}}, 100, false},
      {{{"entry_amount", 300}}, 300, false},
  };
  for (const auto& c : cases) {
    answer = Fee(c.gameconfig);
    MultiplayerManager& online = Online();
    EXPECT_EQ(std::pair(online.entryfee, online.isServerValuesLoaded), std::pair(c.fee, c.loaded)) << c.gameconfig;
    // Once loaded, it is not asked for again.
    answer = Fee({{"entry_amount", 500}, {"resetdata", 0}});
    online.CheckAdsPriority();
    RunFrames(2);
    EXPECT_EQ(online.entryfee, c.loaded ? c.fee : 500);
    online.node().Destroy();
    RunFrames();
  }
}

TEST_F(RemoteConfiguration, TheServerAsksForAWipeOnceARun) {
  answer = {.error = "no network"};
  MultiplayerManager& online = Online();
  EXPECT_FALSE(online.isServerValuesLoaded);
  answer = Fee({{"entry_amount", 100}, {"resetdata", 1}});
  online.CheckAdsPriority();
  RunFrames(2);
  EXPECT_TRUE(CloudPlayerData::Instance()->resetdata);

  // The cloud save has wiped, and the menu asks again on its next visit.
  CloudPlayerData::Instance()->resetdata = false;
  online.CheckAdsPriority();
  RunFrames(2);
  EXPECT_FALSE(CloudPlayerData::Instance()->resetdata);
  EXPECT_EQ(requests.size(), 3);
}

}  // namespace
}  // namespace kestrune
