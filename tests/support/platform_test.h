// Phones that carry the SDKs but not the game, against the real server in the simulator. They sign in as guests.
#pragma once

#include <gmock/gmock.h>

#include "sdk/link.h"
#include "sim/simulator.h"

namespace kestrune {

class PlatformTest : public testing::Test {
 protected:
  explicit PlatformTest(bool guests = true) : simulator({.install = [](Device&) {}, .server = {.guests = guests}}) {}

  // Signs the link in directly, for tests of what lies under the game's own client.
  sim::Phone& Linked(const std::string& name) {
    sim::Phone& phone = simulator.phone(name);
    phone.Inside([] {
      const std::string token = sdk::TheLink().RememberedSession();
      sdk::TheLink().SignIn(token.empty() ? "account.guest" : "account.resume", {{"token", token}}, {});
    });
    simulator.WaitUntil("the sign-in", [&] { return IsUp(phone); });
    return phone;
  }

  static bool IsUp(sim::Phone& phone) {
    return phone.Inside([] { return sdk::TheLink().up(); });
  }
  static std::string UserId(sim::Phone& phone) {
    return phone.Inside([] { return sdk::TheLink().user_id(); });
  }

  // Sends any request, as a hostile client might, and waits for the answer.
  wire::Answer Ask(sim::Phone& phone, const std::string& op, const wire::Json& body = {}) {
    std::optional<wire::Answer> answer;
    phone.Inside([&] { sdk::TheLink().Request(op, body, [&](const wire::Answer& given) { answer = given; }); });
    simulator.WaitUntil("the answer to " + op, [&] { return answer.has_value(); });
    return *answer;
  }

  sim::Simulator simulator;
};

}  // namespace kestrune
