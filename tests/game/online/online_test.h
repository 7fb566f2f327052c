// The fixture for tests of the online manager: the real game on one simulated phone, against the real server in
// memory. The phone's device is current, so a test can look inside. An error in the log fails the test.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "game/online/multiplayer_manager.h"
#include "services/game_services_platform.h"
#include "sim/simulator.h"

namespace kestrune {

class OnlineTest : public testing::Test {
 protected:
  explicit OnlineTest(server::Settings server = {.guests = true}) : simulator({.server = std::move(server)}) {
    phone.ports.log.least_level = LogLevel::kDebug;
    scope_.emplace(phone.device());
  }

  static MultiplayerManager& Online() { return *MultiplayerManager::Instance(); }
  static GameServicesPlatform& Platform() { return GameServicesPlatform::Instance(); }

  // The player accepts the menu's terms when it asks for them, which it does once on an install, and is signed in.
  void WaitForSignIn() {
    simulator.WaitUntil("the menu", [] { return Scenes().current().name == "Menu"; });
    simulator.Step();
    if (phone.CanTap("Terms/Card/Accept")) phone.Tap("Terms/Card/Accept");
    simulator.WaitUntil("the sign-in", [] { return MultiplayerManager::Instance() && MultiplayerManager::isSignIn(); });
  }
  // As after a crash: the next run of the same install, with a log of its own.
  void Restart() {
    phone.ports.log.Clear();
    scope_.reset();
    phone.Kill();
    phone.Start();
    scope_.emplace(phone.device());
  }

  // The lines logged so far that contain `part`, in order.
  std::vector<std::string> Logged(std::string_view part) const {
    std::vector<std::string> found;
    for (const auto& line : phone.ports.log.lines) {
      if (line.text.find(part) != std::string::npos) found.push_back(line.text);
    }
    return found;
  }

  sim::Simulator simulator;
  sim::Phone& phone = simulator.phone();

 private:
  std::optional<Device::Scope> scope_;
};

}  // namespace kestrune
