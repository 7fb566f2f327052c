// The offer of the tutorial, on a freshly installed simulated phone, by taps.
#include "game/tutorial/tutorial_offer.h"

#include <gmock/gmock.h>

#include "engine/input.h"
#include "game/economy/daily_task_manager.h"
#include "game/menu/menu_manager.h"
#include "game/records/game_manager.h"
#include "game/scene_names.h"
#include "sim/table.h"

namespace kestrune {
namespace {

constexpr std::string_view kPlay = "LearnToPlay/Card/Play", kNotNow = "LearnToPlay/Card/NotNow";

class Offer : public testing::Test {
 protected:
  Offer() {
    phone.ports.log.least_level = LogLevel::kDebug;
    scope_.emplace(phone.device());
  }

  // A node that does not exist counts as not shown, so a panel can be asked for whether or not it
  // has been built.
  static bool Shown(std::string_view name) {
    const Ref<Node> node = Scenes().root().Find(name);
    return node && node->shown();
  }
  static bool In(const SceneName& scene) { return Scenes().current().name == scene.name; }
  // Into the menu as on a first launch: the terms, and then the reward panel that opens by itself, left open.
  void ReachTheRewardPanel() {
    simulator.WaitUntil("the menu", [] { return In(kMenuScene); });
    simulator.Step();
    phone.Tap("Terms/Card/Accept");
    simulator.WaitUntil("the reward panel", [] { return Shown("DailyRewardPanel"); });
  }
  // After the reward panel, if it opens, and long enough for the offer to come.
  void WaitForTheOffer() {
    // The panel is looked for just once, without waiting, so it has to be open by the time this is
    // called.
    if (phone.CanTap("DailyRewardPanel/Card/Close")) phone.Tap("DailyRewardPanel/Card/Close");
    simulator.Wait(TutorialOffer::kSettle + 1);
  }
  void Relaunch() {
    phone.Kill();
    phone.Start();
    simulator.WaitUntil("the menu", [] { return In(kMenuScene); });
    // Comes after the wait for the menu, since the manager found here is used without a check for
    // null.
    simulator.WaitUntil("the daily records",
                        [] { return Scenes().root().Find("DailyTaskManager")->Get<DailyTaskManager>()->loaded(); });
  }

  sim::Simulator simulator;
  sim::Phone& phone = simulator.phone();
  sim::Table table{simulator, phone, sim::Table::Player::kFirstRun};

 private:
  // Declared last, so that it ends before the phone and the simulator are destroyed; optional, so
  // that the log level is set before it begins.
  std::optional<Device::Scope> scope_;
};

TEST_F(Offer, ComesOnceTheRewardPanelClosesAndNeverAgainOnceTurnedDown) {
  const struct {
    const char* how;
    std::function<void(sim::Phone&)> decline;
  } cases[] = {{"Not now", [](sim::Phone& phone) { phone.Tap(kNotNow); }},
               {"Back", [](sim::Phone& phone) { phone.Press(Key::kBack); }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    // Both rounds share one phone, so the 0 that the first leaves is set back to 1, and flushed
    // before Relaunch kills the app.
    phone.Inside([] {
      Prefs().SetInt(TutorialOffer::kFirstTimeKey, 1);
      Prefs().Flush();
    });
    // True for the first case alone, by its address. That round is the first launch, and it leaves
    // the reward panel open for a second longer than WaitForTheOffer gives the offer to come.
    if (&c == cases) {
      ReachTheRewardPanel();
      simulator.Wait(TutorialOffer::kSettle + 2);
      EXPECT_FALSE(Shown("LearnToPlay")) << "the reward comes first";
    } else {
      Relaunch();
    }
    WaitForTheOffer();
    ASSERT_TRUE(phone.CanTap(kPlay));
    EXPECT_TRUE(phone.Sees("Learn to Play?"));
    c.decline(phone);
    simulator.Step();
    EXPECT_FALSE(Shown("LearnToPlay"));
    // With 1 as the fallback, a 0 here must have been stored.
    EXPECT_EQ(Prefs().GetInt(TutorialOffer::kFirstTimeKey, 1), 0);
    EXPECT_TRUE(phone.CanTap("Modes/Computer")) << "the menu is free again";

    Relaunch();
    WaitForTheOffer();
    EXPECT_FALSE(Shown("LearnToPlay"));
  }
}

TEST_F(Offer, PlayStartsTheTutorialOnceAfterwhichItIsNotOffered) {
  ReachTheRewardPanel();
  WaitForTheOffer();
  phone.Tap(kPlay);
  EXPECT_FALSE(phone.CanTap(kPlay));
  MenuManager::Instance()->StartManualTutorial();  // As a second tap on the page's button would.
  simulator.WaitUntil("the tutorial", [] { return In(kMatchScene) && GameManager::Instance()->isTutorialActive; });
  // Gives a second load, had the extra call started one, time to reach the log before the lines
  // are counted.
  simulator.Wait(1);
  EXPECT_EQ(phone.ports.log.Count("Scene \"Match\" loaded"), 1);
  EXPECT_EQ(Prefs().GetInt(TutorialOffer::kFirstTimeKey, 1), 0);

  Relaunch();
  WaitForTheOffer();
  EXPECT_FALSE(Shown("LearnToPlay"));
}

TEST_F(Offer, IsNotMadeToAPlayerWhoFinishedTheTutorial) {
  phone.Inside([] {
    Prefs().SetInt("Tutorial", 1);
    Prefs().Flush();
  });
  ReachTheRewardPanel();
  WaitForTheOffer();
  EXPECT_FALSE(Shown("LearnToPlay"));
  // Holds for a missing key as well as for a stored 1.
  EXPECT_EQ(Prefs().GetInt(TutorialOffer::kFirstTimeKey, 1), 1) << "nothing was asked, so nothing was answered";
}

}  // namespace
}  // namespace kestrune
