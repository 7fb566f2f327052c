// What the facades tell the services, read back from the report file that our services write.
#include <nlohmann/json.hpp>

#include "engine/preferences.h"
#include "game/marketing/game_analytics_manager.h"
#include "game/marketing/norvale_manager.h"
#include "game/marketing/push_manager.h"
#include "game/marketing/social_analytics.h"
#include "sdk/install.h"
#include "support/device_test.h"
#include "support/temporary_folder.h"

namespace kestrune {
namespace {

using Json = nlohmann::ordered_json;

// Reads the file from its start each time, so a later call also returns what earlier ones did. The
// time is dropped because it differs from run to run, and the service because it has already been
// matched. Objects of ordered_json compare their keys in order, so expected lines must list them
// as they are written.
std::vector<Json> ReadReports(const TemporaryFolder& folder, std::string_view service) {
  std::vector<Json> lines;
  std::istringstream text(ReadFile(folder / "reports.jsonl"));
  for (std::string line; std::getline(text, line);) {
    Json report = Json::parse(line);
    if (report["service"] == service) {
      report.erase("time");
      report.erase("service");
      lines.push_back(std::move(report));
    }
  }
  return lines;
}

class Reports : public DeviceTest {
 protected:
  // Members are built before this body runs, so the folder exists when its path is handed to the
  // services.
  Reports() { sdk::Install(device, {.data_dir = folder.path()}); }

  TemporaryFolder folder;
};

// No frame has run when the three events are logged, so they wait in pendingEvents. Once the
// service starts, "activated" is written first, then the queue, and later events go straight
// through.
TEST_F(Reports, AppEventsBeforeTheServiceStartsGoInOrderOnceItHas) {
  NewNode("SocialAnalytics").Add<SocialAnalytics>();
  for (const char* name : {"First", "Second", "Third"}) SocialAnalytics::LogAppEvent(name, {{"n", name}});
  EXPECT_EQ(SocialAnalytics::pendingEvents->size(), 3u);
  EXPECT_THAT(ReadReports(folder, "app"), testing::IsEmpty());

  RunFrames(2);
  SocialAnalytics::LogAppEvent("Menu_Click", {{"click_type", "Quit"}});
  EXPECT_THAT(SocialAnalytics::pendingEvents.operator*(), testing::IsEmpty());
  EXPECT_THAT(ReadReports(folder, "app"),
              testing::ElementsAre(Json{{"event", "activated"}}, Json{{"event", "First"}, {"n", "First"}},
                                   Json{{"event", "Second"}, {"n", "Second"}}, Json{{"event", "Third"}, {"n", "Third"}},
                                   Json{{"event", "Menu_Click"}, {"click_type", "Quit"}}));
}

TEST_F(Reports, AppEventsAreDroppedWhileCustomEventsAreOff) {
  // Switched off before the first frame. The service still reports "activated", but the event is
  // neither written nor kept in the queue.
  NewNode("SocialAnalytics").Add<SocialAnalytics>().isCustomEventsEnabled = false;
  RunFrames(2);
  SocialAnalytics::LogAppEvent("Menu_Click", {{"click_type", "Quit"}});
  EXPECT_THAT(ReadReports(folder, "app"), testing::ElementsAre(Json{{"event", "activated"}}));
  EXPECT_THAT(SocialAnalytics::pendingEvents.operator*(), testing::IsEmpty());
}

TEST_F(Reports, DesignEventsJoinTheirPartsWithColons) {
  GameAnalyticsManager& analytics = NewNode("GameAnalyticsManager").Add<GameAnalyticsManager>();
  // The manager starts its service in this frame, which is why "initialised" precedes the design
  // events.
  RunFrames();
  analytics.SendEvents("Menu_Click", "Quit");
  analytics.SendEvents("Rewarded_Ad_Click", "Shop_WatchAd", "NoAd");
  EXPECT_THAT(ReadReports(folder, "design"),
              testing::ElementsAre(Json{{"event", "initialised"}}, Json{{"event", "Menu_Click:Quit"}},
                                   Json{{"event", "Rewarded_Ad_Click:Shop_WatchAd:NoAd"}}));
}

TEST_F(Reports, PushTagsAreSetOncePerInstall) {
  // Reads the tags back as "name=value" in the order in which they were set, with repeats, so a
  // tag that was set twice would show.
  const auto tags = [&] {
    std::vector<std::string> set;
    for (const Json& line : ReadReports(folder, "push")) {
      if (line["event"] == "tag")
        set.push_back(fmt::format("{}={}", line["name"].get<std::string>(), line["value"].get<std::string>()));
    }
    return set;
  };
  Node& node = NewNode("PushManager");
  PushManager& push = node.Add<PushManager>();
  RunFrames();
  EXPECT_THAT(tags(), testing::ElementsAre("game_opened=true", "game_played=false"));
  // The limit is exclusive: 2000 sets nothing, 2001 sets the tag, and 5000 does not set it again.
  for (const int coins : {2000, 2001, 5000}) push.UpdateCoins(coins);
  push.OnGameStarted();
  push.OnGameStarted();
  push.OnGameCompleted();
  EXPECT_THAT(tags(), testing::ElementsAre("game_opened=true", "game_played=false", "coins_more_than_2000=true",
                                           "game_played=true", "game_completed=true"));

  // The next launch of the same install.
  node.Destroy();
  // Lets the old manager go before its successor starts.
  RunFrames();
  PushManager& again = NewNode("PushManager").Add<PushManager>();
  RunFrames();
  again.UpdateCoins(9000);
  again.OnGameStarted();
  again.OnGameCompleted();
  // The file still holds the five tags of the first launch, so the new manager added none, not
  // even game_opened: what has been set is remembered beyond the manager's life.
  EXPECT_EQ(tags().size(), 5u);
}

// No node is added and no frame is run: the first recordEvent starts the recorder itself, and the
// second does not start it again.
TEST_F(Reports, TheEventRecorderStartsOnFirstUseAndRecordsASegment) {
  NorvaleManager::recordEvent("level_up", "level", "7");
  NorvaleManager::recordEvent("shop", "item", "Emoji");
  EXPECT_THAT(ReadReports(folder, "recorder"),
              testing::ElementsAre(Json{{"event", "initialised"}, {"id", "kestrune"}},
                                   Json{{"event", "level_up"}, {"segment", {{"level", "7"}}}},
                                   Json{{"event", "shop"}, {"segment", {{"item", "Emoji"}}}}));
}

}  // namespace
}  // namespace kestrune
