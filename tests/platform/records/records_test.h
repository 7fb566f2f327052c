// Phones signed in through the game's own client, for tests of what the server keeps for each player.
#pragma once

#include "services/game_services_platform.h"
#include "support/platform_test.h"

namespace kestrune {

class RecordsTest : public PlatformTest {
 protected:
  static GameServicesPlatform& platform() { return GameServicesPlatform::Instance(); }

  sim::Phone& SignIn(const std::string& name) {
    sim::Phone& phone = simulator.phone(name);
    EXPECT_TRUE(Await<bool>(phone, [](auto done) {
      platform().Authenticate([done](bool signed_in, const std::string&) { done(signed_in); });
    }));
    return phone;
  }

  // Calls `start` on the phone with a callback, and waits for what that is given.
  template <class Result, class Start>
  Result Await(sim::Phone& phone, Start start) {
    std::vector<Result> results;
    phone.Inside([&] { start([&](const Result& result) { results.push_back(result); }); });
    simulator.WaitUntil("the callback", [&] { return !results.empty(); });
    return results.front();
  }

  UserProfile UpdateProfile(sim::Phone& phone, const std::string& name, const std::string& avatar = "") {
    return Await<UserProfile>(
        phone, [&](auto done) { platform().UpdateProfile("", "", "", avatar, name, platform().GetUserId(), done); });
  }

  sim::Phone& ann = SignIn("ann");
};

}  // namespace kestrune
