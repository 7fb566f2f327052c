// The fixture for tests of the daily features: the real menu on one simulated phone, signed in and with its records
// loaded, and the server's wallet to see what was paid.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ranges>
#include <stdexcept>

#include "engine/scene_manager.h"
#include "engine/widgets/label.h"
#include "game/economy/daily_task_manager.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/game_manager.h"
#include "sim/simulator.h"
#include "sim/table.h"

namespace kestrune {

class DailyTest : public testing::Test {
 protected:
  explicit DailyTest(sim::SimulatorOptions options = {}) : simulator(std::move(options)) {
    table.WaitForMenu();
    WaitForRecords();
  }

  void WaitForRecords() {
    simulator.WaitUntil("the daily records", [this] {
      return phone.Inside([] {
        const Ref<Node> node = Scenes().root().Find("DailyTaskManager");
        return MultiplayerManager::isSignIn() && node && node->Get<DailyTaskManager>()->loaded();
      });
    });
  }

  // Runs `work` on the phone with its manager.
  template <class Work>
  auto OnPhone(Work work) {
    return phone.Inside([&] { return work(*Scenes().root().Find("DailyTaskManager")->Get<DailyTaskManager>()); });
  }

  std::int64_t Wallet() { return simulator.network().database().First("SELECT coins FROM wallets").value().Whole(0); }

  // By names from the root down, each found anywhere below the one before: "Task1/Claim".
  static Ref<Node> Find(std::string_view path) {
    Ref<Node> node = Scenes().root();
    for (const auto name : std::views::split(path, '/')) {
      node = node->Find(std::string_view(name.begin(), name.end()));
      if (!node) throw std::runtime_error(fmt::format("nothing is called {}", path));
    }
    return node;
  }
  std::string Text(std::string_view path) {
    return phone.Inside([&] { return Find(path)->GetBelow<Label>()->text(); });
  }
  bool Shown(std::string_view path) {
    return phone.Inside([&] { return Find(path)->shown(); });
  }

  void Wait(Seconds duration) { simulator.Wait(duration); }

  // The chest's button offers an interstitial advertisement; this closes it when one shows.
  void DismissAdvert() { phone.CloseAdvert(); }

  sim::Simulator simulator;
  sim::Phone& phone = simulator.phone();
  sim::Table table{simulator, phone};
};

}  // namespace kestrune
