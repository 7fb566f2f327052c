// The real program, in a real window.

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <thread>

#include "desktop/preference_file.h"
#include "desktop/sqlite_preference_store.h"
#include "engine/headless/headless_ports.h"
#include "support/virtual_display.h"

namespace kestrune {
namespace {

using testing::HasSubstr;

class Window : public testing::Test {
 protected:
  std::string Game(const std::string& options = "") const {
    return "SDL_AUDIODRIVER=none XDG_DATA_HOME=" + data.path().string() + " " KESTRUNE_PROGRAM " " + options;
  }
  bool Logged(const std::string& text) const {
    return ReadFile(profile / "kestrune.log").find(text) != std::string::npos;
  }
  // Each click is made again until the game shows that it was taken: the terms, the mode, and the set-up's Play.
  void StartAMatchAgainstTheComputer(const VirtualDisplay& display) const {
    const auto click = [&](const char* where, const char* answer) {
      return Eventually([&] {
        Process(display.Setting() + "xdotool mousemove " + where + " click 1").Wait();
        return Logged(answer);
      });
    };
    ASSERT_TRUE(click("820 552", "Accept_Terms_cond"));
    ASSERT_TRUE(Eventually([&] { return Logged("onConnected"); }));  // Signed in.
    // A first run has a daily reward to collect, whose panel opens over the menu.
    ASSERT_TRUE(Eventually([&] { return Logged("its panel opens by itself"); }));
    ASSERT_TRUE(click("1093 65", "The daily reward panel is closed"));
    // Once the home screen has stayed clear for a moment, a new player is offered the tutorial over it.
    ASSERT_TRUE(Eventually([&] { return Logged("The tutorial is offered to a new player"); }));
    ASSERT_TRUE(click("487 550", "The new player declined the tutorial"));
    ASSERT_TRUE(click("493 625", "QuickMatch_Click"));
    ASSERT_TRUE(click("860 600", "Scene \"Match\" loaded"));
  }
  // The match as it was kept for a rejoin when the last turn was handed out.
  std::string SavedMatch() const {
    const PreferenceMap saved = PreferenceFile(profile / "preferences.db").Read();
    const auto match = saved.find("RejoinGameData");
    return match == saved.end() ? "" : std::get<std::string>(match->second);
  }

  TemporaryFolder data;
  std::filesystem::path profile = data / "kestrune/profiles/default";
};

// The golden pixels in a band of rows, given as shares of the height from the top.
int GoldBetween(const std::vector<std::array<int, 3>>& pixels, double top, double bottom) {
  const auto row = [&](double share) { return pixels.begin() + static_cast<int>(share * std::ssize(pixels)); };
  const auto is_gold = [](const auto& rgb) { return rgb[0] > 240 && rgb[1] > 150 && rgb[2] < 60; };
  return static_cast<int>(std::count_if(row(top), row(bottom), is_gold));
}

// Whether every part of the screen shows the game: none of its tiles is left black, as where no window is, or magenta,
// as where the window that covered the game was.
bool DrawnWhole(const std::vector<std::array<int, 3>>& pixels) {
  constexpr int kTile = 80;
  const auto left_over = [](const std::array<int, 3>& rgb) {
    return rgb == std::array{0, 0, 0} || rgb == std::array{255, 0, 255};
  };
  for (int top = 0; top < VirtualDisplay::kHeight; top += kTile) {
    for (int left = 0; left < VirtualDisplay::kWidth; left += kTile) {
      int stale = 0;
      for (int y = top; y < top + kTile; ++y) {
        const auto row = pixels.begin() + y * VirtualDisplay::kWidth + left;
        stale += static_cast<int>(std::count_if(row, row + kTile, left_over));
      }
      if (stale > kTile * kTile / 2) return false;
    }
  }
  return true;
}

// Whether the game shows the whole of a screen that it does not draw again: it looks the same a moment later.
bool StandsStill(const VirtualDisplay& display) {
  const auto before = display.Pixels();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  return DrawnWhole(before) && display.Pixels() == before;
}

TEST_F(Window, DrawsTheLoadingSceneRefusesASecondCopyAndEndsQuietly) {
  const VirtualDisplay display;
  Process game(display.Setting() + Game());
  EXPECT_TRUE(Eventually([&] {
    const auto pixels = display.Pixels();
    const bool logo = GoldBetween(pixels, 0.3, 0.6) > 10'000, bar = GoldBetween(pixels, 0.84, 0.9) > 1000;
    return logo && bar && pixels[0][2] > 2 * pixels[0][1];  // And the blue sky at the top.
  }));

  Process second(display.Setting() + Game());
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_THAT(second.output(), HasSubstr("in use by another copy"));

  EXPECT_TRUE(Eventually([&] { return Logged("Scene \"Menu\" loaded"); }));
  EXPECT_EQ(game.End(SIGTERM), 0);
  EXPECT_EQ(game.output(), "");
  EXPECT_TRUE(Logged("playing silently"));
  EXPECT_TRUE(exists(profile / "server.db"));
  EXPECT_FALSE(Logged(" error: "));
  MemoryLog log;
  EXPECT_EQ(SqlitePreferenceStore(profile / "preferences.db", log).Load()["FirstTimeUser"], PreferenceValue(0));
}

TEST_F(Window, AClickStartsAMatchThatIsKeptWhenTheGameIsEnded) {
  const VirtualDisplay display;
  Process game(display.Setting() + Game());
  ASSERT_NO_FATAL_FAILURE(StartAMatchAgainstTheComputer(display));
  EXPECT_EQ(game.End(SIGTERM), 0);
  EXPECT_EQ(game.output(), "");
  EXPECT_FALSE(Logged(" error: "));
  MemoryLog log;
  EXPECT_TRUE(SqlitePreferenceStore(profile / "preferences.db", log).Load().contains("RejoinGameData"));
}

// With no window manager to ask, the window is minimised by unmapping it, which SDL reports as minimised, and covered
// by another window.
TEST_F(Window, GoesOnPlayingOutOfSightAndIsDrawnWholeBackInSight) {
  const VirtualDisplay display;
  Process game(display.Setting() + Game());
  // The terms stand still, so their screen is drawn again only because the window was told that it lost it.
  ASSERT_TRUE(Eventually([&] { return Logged("Show_Terms_Cond_FTU") && StandsStill(display); }));
  {
    const Process cover(display.Setting() + "xmessage -geometry 1280x720+0+0 -bg magenta covered");
    ASSERT_TRUE(Eventually([&] { return !DrawnWhole(display.Pixels()); }));
  }
  EXPECT_TRUE(Eventually([&] { return DrawnWhole(display.Pixels()); }));

  ASSERT_NO_FATAL_FAILURE(StartAMatchAgainstTheComputer(display));
  const auto window = [&](const std::string& action) {
    Process(display.Setting() + "xdotool search --name '^Kestrune$' " + action).Wait();
  };
  window("windowunmap");
  ASSERT_TRUE(Eventually([&] { return Logged("App paused."); }));
  EXPECT_FALSE(DrawnWhole(display.Pixels()));
  // Two more turns are handed out meanwhile, each kept for a rejoin: the player's time runs out, and the computer
  // players take theirs.
  std::set<std::string> turns;
  EXPECT_TRUE(Eventually([&] {
    if (const std::string saved = SavedMatch(); !saved.empty()) turns.insert(saved);
    return turns.size() == 3;
  }));
  window("windowmap");
  EXPECT_TRUE(Eventually([&] { return Logged("App resumed.") && DrawnWhole(display.Pixels()); }));
  EXPECT_EQ(game.End(SIGTERM), 0);
  EXPECT_FALSE(Logged(" error: "));
}

TEST_F(Window, KeepsASharedServersRecordsApartAndRunsWithoutIt) {
  const VirtualDisplay display;
  Process game(display.Setting() + Game("--server ws://LOCALHOST:1/"));
  EXPECT_TRUE(Eventually([&] { return Logged("Scene \"Menu\" loaded"); }));
  EXPECT_EQ(game.End(SIGTERM), 0);
  EXPECT_TRUE(exists(profile / "preferences-ws-localhost-1.db"));
  EXPECT_FALSE(exists(profile / "preferences.db"));
  EXPECT_FALSE(exists(profile / "server.db"));
}

TEST_F(Window, SaysInOneLineWhyItCannotStart) {
  const struct {
    const char* options;
    const char* reason;
  } cases[] = {{"", "no display"},
               {"--profile ../out", "profile name"},
               {"--server example.org", "ws://HOST"},
               {"--size 12x", "--size"},
               {"--data-dir /proc/none", "cannot use the folder"}};
  for (const auto& c : cases) {
    Process game("-u DISPLAY -u SDL_VIDEODRIVER WAYLAND_DISPLAY=none " + Game(c.options));
    EXPECT_EQ(game.Wait(), 1) << c.options;
    EXPECT_THAT(game.output(), HasSubstr(c.reason));
    EXPECT_EQ(std::ranges::count(game.output(), '\n'), 1) << game.output();
  }
}

}  // namespace
}  // namespace kestrune
