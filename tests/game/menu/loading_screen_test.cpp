/*
 * Follows the loading scene from its first frame until the menu opens, and checks the wallet key
 * handed on from the settings and the first-run mark in the reports. The progress test advances
 * simulated time and reads the label and the bar between steps. FirstRun starts the game twice
 * over one set of ports, so what the first run stores is there for the second.
 */
#include "game/menu/loading_screen.h"

#include "app/game.h"
#include "game/online/multiplayer_manager.h"
#include "sdk/install.h"
#include "support/device_test.h"

namespace kestrune {
namespace {

using Loading = DeviceTest;

TEST_F(Loading, FillsFourFifthsInFourSecondsThenTheRestWhileTheMenuLoads) {
  // No network, but the files inside the package, which the menu reads.
  ports.http.serve = [](const HttpRequest& request) {
    return request.url.starts_with(kPackageAddress) ? HttpResponse{.status = 200} : HttpResponse{.error = "no network"};
  };
  sdk::Install(device, {});
  InstallGame(device);
  RunFrames();
  const Ref<Label> status = Scenes().Find("ProgressText")->Get<Label>();
  const Ref<Slider> bar = Scenes().Find("ProgressBar")->Get<Slider>();
  EXPECT_EQ(status->text(), "Initializing...");

  // Progress follows scaled time: five seconds at scale 0 must add nothing, or the bar would
  // already be at 80% here.
  Time::SetScale(0);
  RunFor(5);
  Time::SetScale(1);
  RunFrames(119);
  // Four seconds fill 80%, so two seconds fill 40%.
  EXPECT_EQ(status->text(), "Loading... 40%");
  RunFor(2);
  EXPECT_EQ(status->text(), "Loading... 80%");
  // A value of 4 at 80% means that the full bar is 5.
  EXPECT_FLOAT_EQ(bar->value(), 4);

  RunFrames();
  EXPECT_EQ(status->text(), "Loading... 100%");
  // The full bar is seen for a frame before the scene changes.
  EXPECT_EQ(Scenes().current().build_index, 0);
  RunFrames();
  EXPECT_EQ(Scenes().current().name, "Menu");
  EXPECT_FALSE(status->node().shown());
  EXPECT_EQ(ports.audio.TimesPlayed("theme"), 1);
  EXPECT_TRUE(ports.host.screen_kept_awake);
}

TEST_F(Loading, GivesTheOnlineManagerTheWalletKeyOfTheSettings) {
  sdk::Install(device, {});
  InstallGame(device, {.wallet_key = "gold"});
  RunFrames();
  EXPECT_EQ(MultiplayerManager::Instance()->mywalletkey[0], "gold");
}

TEST(FirstRun, IsMarkedInTheReportsOfThatRunAlone) {
  HeadlessPorts ports;
  for (const std::string mark : {"_FTU", ""}) {
    ports.log.Clear();
    // Put back to 0 before each run, so that the 1 found at the end was written by that run.
    ports.preferences.values["showDailyrewardPanel"] = 0;
    Device device(ports.ports(), 1);
    sdk::Install(device, {});
    InstallGame(device);
    // Fifty ticks of 0.1 make five seconds, enough for the four of the bar and for the menu to
    // open.
    for (int frame = 0; frame < 50; ++frame) device.Tick(0.1f);

    std::vector<std::string> reports;
    for (const auto& line : ports.log.lines) {
      if (line.text.find(" event ") != std::string::npos) reports.push_back(line.text);
    }
    // The terms were never accepted, so the menu asks for them in both runs.
    EXPECT_THAT(reports, testing::ElementsAre("Design event Game_Open" + mark, "Design event Loading_Over" + mark,
                                              "Attribution event app open (channel=tavimor)",
                                              "Design event Show_Terms_Cond" + mark,
                                              "App event Show_Terms_Cond" + mark + " ()"));
    const Device::Scope scope(device);
    EXPECT_EQ(*LoadingScreen::isFirstTimeUser, !mark.empty());
    EXPECT_EQ(Prefs().GetInt("showDailyrewardPanel"), 1);
  }
}

}  // namespace
}  // namespace kestrune
