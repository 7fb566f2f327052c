// The lead-form reports, posted to a service on loopback over real HTTP.
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <thread>

#include "desktop/curl_http_client.h"
#include "engine/application.h"
#include "engine/device.h"
#include "engine/headless/headless_ports.h"
#include "engine/preferences.h"
#include "game/game_settings.h"
#include "game/marketing/device_id_generator.h"
#include "game/marketing/loop_manager.h"
#include "game/records/game_manager.h"
#include "game/records/inventory.h"
#include "game/records/record_json.h"
#include "sdk/install.h"

namespace kestrune {
namespace {

using Json = nlohmann::ordered_json;

// Takes the requests that come to a loopback port, and answers each with a short text.
class LeadFormService {
 public:
  LeadFormService() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(bind(listener_, generic, size) | listen(listener_, 4) | getsockname(listener_, generic, &size), 0);
    host = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
  }
  ~LeadFormService() {
    if (peer_ >= 0) close(peer_);
    close(listener_);
  }

  // Moves things on without waiting; true once a whole request has been answered.
  bool Poll() {
    if (peer_ < 0) peer_ = accept(listener_, nullptr, nullptr);
    char bytes[4096];
    if (peer_ >= 0) {
      while (true) {
        const ssize_t count = recv(peer_, bytes, sizeof bytes, MSG_DONTWAIT);
        if (count <= 0) break;
        received.append(bytes, count);
      }
    }
    const std::size_t end = received.find("\r\n\r\n");
    if (answered_ || end == std::string::npos) return answered_;
    std::smatch length;
    const std::string head = received.substr(0, end);
    if (!std::regex_search(head, length, std::regex("Content-Length: (\\d+)", std::regex::icase))) return false;
    if (received.size() < end + 4 + std::stoul(length[1])) return false;
    constexpr std::string_view kAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\nthanks!";
    send(peer_, kAnswer.data(), kAnswer.size(), MSG_NOSIGNAL);
    return answered_ = true;
  }

  std::string Header(const std::string& name) const {
    std::smatch value;
    const std::string head = received.substr(0, received.find("\r\n\r\n"));
    return std::regex_search(head, value, std::regex("\r\n" + name + ": ([^\r]*)")) ? value[1].str() : "";
  }
  Json Body() const { return Json::parse(received.substr(received.find("\r\n\r\n") + 4)); }

  std::string host, received;

 private:
  int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  int peer_ = -1;
  bool answered_ = false;
};

class LeadForm : public testing::Test {
 protected:
  LeadForm() {
    sdk::Install(device, {});
    game_settings->lead_form_host = service.host;
    game_settings->lead_form_credential = "0f8fad5b-d9cb-469f-a165-70867728950e-Abcdefg";
    loop = Scenes().root().AddChild("LoopManager").Add<LoopManager>();
    device.Tick(kFrame);
  }
  ~LeadForm() override { EXPECT_THAT(ports.log.TakeErrors(), testing::IsEmpty()); }

  void Tick(int frames = 1) {
    while (frames-- > 0) {
      device.Tick(kFrame);
      service.Poll();
    }
  }
  // Until the service has answered, and the device has heard it.
  bool Posted() {
    for (int frame = 0; frame < 2000; ++frame) {
      Tick();
      if (service.Poll() && ports.log.Contains("Loop request Response: thanks!")) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }

  static constexpr Seconds kFrame = 1.f / 60;
  HeadlessPorts ports;
  CurlHttpClient http;
  Device device{{ports.log, ports.preferences, ports.audio, http, ports.host}, 1};
  Device::Scope scope{device};
  LeadFormService service;
  Ref<LoopManager> loop;
};

TEST_F(LeadForm, IsPostedWithItsThreeHeadersAndItsKeysInOrder) {
  Prefs().SetString("fname", "Sam");
  Prefs().SetString("Source", "google-play");
  Inventory::SetCoins(1250);
  DailyRewardData rewards;
  rewards.GenerateDailyRewards();
  rewards.currentday = 3;
  StoreRecord("DailyRewardData", rewards);

  loop->SendPlayerDetailsLoop("Daily reward", "Daily Rewards", "Day 3", "0", "unregistereduser");
  ASSERT_TRUE(Posted()) << service.received;

  EXPECT_THAT(service.received, testing::StartsWith("POST /api/v1/lead-form HTTP/1.1\r\n"));
  EXPECT_EQ(service.Header("Content-Type"), "application/json");
  EXPECT_EQ(service.Header("Accept"), "*/*");
  EXPECT_EQ(service.Header("Authorization"), "Basic 0f8fad5b-d9cb-469f-a165-70867728950e-Abcdefg");

  const Json record = service.Body();
  std::vector<std::string> keys;
  for (const auto& [key, value] : record.items()) keys.push_back(key);
  EXPECT_THAT(keys, testing::ElementsAre(
                        "first_name", "last_name", "mobile_number", "channel_ids", "lead_source", "email", "product",
                        "qty", "province", "district", "city", "source", "medium", "campaign", "gender", "age",
                        "pagename", "formname", "campaignname", "adsetname", "adname", "param1", "param2", "param3",
                        "param4", "param5", "message_ids", "schedule_datetime", "schedule_datetime_2",
                        "schedule_datetime_3", "schedule_datetime_4", "price", "flag", "generated_datetime", "user"));
  const std::string id = DeviceIdGenerator::GenerateDeviceId();
  EXPECT_EQ(record["first_name"], "Sam");
  EXPECT_EQ(record["mobile_number"], id);
  EXPECT_EQ(record["param1"], id);
  EXPECT_EQ(record["qty"], 3);
  EXPECT_EQ(record["adsetname"], 1250);
  EXPECT_EQ(record["param2"], 64);
  EXPECT_EQ(record["source"], "google-play");
  for (const char* key : {"email", "medium", "campaign", "adname", "param5"}) EXPECT_EQ(record[key], "not set") << key;
  EXPECT_EQ(record["channel_ids"], Json::array({1}));
  EXPECT_EQ(record["product"], "Kestrunes_And_App");
  EXPECT_EQ(record["flag"], "green");
  EXPECT_EQ(record["user"], "report");
}

TEST_F(LeadForm, NamesASignedInPlayerAndPassesAnAdSetName) {
  loop->Run(loop->SendPlayerDetails("Game Open", "Home", "App open", "spring", "p-17", "set-9"));
  ASSERT_TRUE(Posted()) << service.received;
  const Json record = service.Body();
  EXPECT_EQ(record["mobile_number"], "p-17");
  EXPECT_EQ(record["adsetname"], "set-9");
  EXPECT_EQ(record["qty"], "");
  EXPECT_EQ(record["campaignname"], "spring");
}

TEST_F(LeadForm, StaysOnTheDeviceWithoutAHost) {
  game_settings->lead_form_host.clear();
  loop->SendPlayerDetailsLoop("Shop", "Shop", "Emoji", "0", "p-17");
  for (int frame = 0; frame < 30; ++frame) {
    Tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(service.received, "");
  EXPECT_TRUE(ports.log.Contains("No lead-form host is set"));
}

TEST(DeviceId, IsAnUpperCaseMd5DigestOfTheScreenAndMachine) {
  EXPECT_EQ(DeviceIdGenerator::CreateMD5(""), "D41D8CD98F00B204E9800998ECF8427E");
  HeadlessPorts ports;
  Device device(ports.ports(), 1);
  const Device::Scope scope(device);
  // The game sees its screen in layout units, not in pixels: a window of 1280x720 is 1920x1080 of them.
  device.Resize({1280, 720});
  const std::string id = DeviceIdGenerator::GenerateDeviceId();
  EXPECT_THAT(id, testing::MatchesRegex("[0-9A-F]{32}"));
  EXPECT_EQ(id, DeviceIdGenerator::CreateMD5("1920x1080headless"));
}

}  // namespace
}  // namespace kestrune
