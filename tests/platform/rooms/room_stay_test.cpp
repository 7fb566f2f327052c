/*
 * Checks that a stay in a room outlives a lost link, and how it ends when it must. Calls go to the
 * SDK's multiplayer object by name, inside a phone, and one Ear for each request notes what comes
 * back. Match asks for strangers and gives the answer a second to arrive; Meet puts Ann and Bob in
 * one room and forgets the events of getting there. The tests then disturb the link, the server or
 * the timing, let time pass and compare the noted lists.
 */
#include "sdk/rooms/real_time_multiplayer.h"
#include "support/platform_test.h"

namespace kestrune {
namespace {

using bridge::Value;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Stands for all of a room's listeners, and notes what it is told.
struct Ear final : bridge::Object {
  std::string ClassName() const override { return "Ear"; }
  // A message is reduced to its first byte, so at(0) needs it to have one.
  Value Invoke(std::string_view method, bridge::Arguments arguments) override {
    if (method == "onRealTimeMessageReceived") {
      messages.push_back(arguments[0].Call<bridge::Bytes>("getMessageData").at(0));
      return {};
    }
    if (method == "onConnectedToRoom") room = arguments[0].Call<std::string>("getRoomId");
    // The first argument is read as a status only for these two methods, thanks to the short
    // circuit; for others it may be something else, such as the room itself. Any status but 0 adds
    // " failed".
    const bool failed = (method == "onRoomCreated" || method == "onRoomConnected") && arguments[0].As<int>() != 0;
    events.push_back(std::string(method) + (failed ? " failed" : ""));
    return {};
  }

  std::string room;
  std::vector<std::string> events;
  std::vector<int> messages;
};

class RoomStay : public PlatformTest {
 protected:
  template <class... Args>
  static void Call(sim::Phone& phone, const char* method, Args... args) {
    phone.Inside([&] { sdk::SdkClass("games.Games").Field("RealTimeMultiplayer").Call(method, nullptr, args...); });
  }

  std::shared_ptr<Ear> Match(sim::Phone& phone, int timeout_seconds = 0) {
    auto ear = std::make_shared<Ear>();
    const auto config = std::make_shared<sdk::RoomConfig>();
    config->update_listener = config->status_listener = config->message_listener = config->connection_listener = ear;
    config->criteria = std::make_shared<sdk::AutoMatchCriteria>(1, 3, 0);
    config->retry_seconds = 40;
    config->timeout_seconds = timeout_seconds;
    Call(phone, "create", config, true);
    simulator.Wait(1);
    return ear;
  }

  void Meet() {
    anns = Match(ann);
    bobs = Match(bob);
    anns->events.clear();
    bobs->events.clear();
  }

  sim::Phone &ann = Linked("ann"), &bob = Linked("bob");
  std::shared_ptr<Ear> anns, bobs;
};

TEST_F(RoomStay, EveryMessageArrivesOnceAndInOrderBothWaysAcrossALostLink) {
  Meet();
  bob.uplink.latency = 0.3;  // So that the break catches messages and answers on their way.
  std::vector<int> sent;
  // 90 rounds of 0.2 seconds take 18. The link is down for rounds 10 to 70, about 12 seconds, well
  // within the 40 of retrying, and both players go on sending throughout.
  for (std::uint8_t i = 0; i < 90; ++i) {
    bob.uplink.up = i < 10 || i > 70;
    for (sim::Phone* phone : {&ann, &bob}) Call(*phone, "sendReliableMessageToOthers", bridge::Bytes{i}, anns->room);
    sent.push_back(i);
    simulator.Wait(0.2f);
  }
  simulator.Wait(12);
  EXPECT_THAT(anns->messages, ElementsAreArray(sent));
  EXPECT_THAT(bobs->messages, ElementsAreArray(sent));
  EXPECT_THAT(anns->events, ElementsAre("onPeerUnreachable", "onPeerNowReachable"));
  EXPECT_THAT(bobs->events, ElementsAre("onConnectionLostRetrying", "onConnected"));
}

TEST_F(RoomStay, ASeatLeftWhileAwayIsFreedWhenTheLinkIsBack) {
  Meet();
  bob.uplink.up = false;
  Call(bob, "leave", bobs, bobs->room);
  simulator.Wait(10);
  bob.uplink.up = true;
  simulator.Wait(12);
  EXPECT_THAT(anns->events, ElementsAre("onPeerUnreachable", "onPeerLeft"));
  // Bob's leave is complete for him at once, with no word of the lost link, while Ann sees him as
  // unreachable until the server learns of it.
  EXPECT_THAT(bobs->events, ElementsAre("onLeftRoom"));
}

TEST_F(RoomStay, ARequestOvertakenByAnotherLeavesNobodyBehind) {
  anns = Match(ann);
  anns->events.clear();
  bob.uplink.latency = 1;
  // With this latency the answer is not back when Match returns, so the join below overtakes a
  // request still under way. The server has seated Bob and must free the seat again; his Ear hears
  // nothing of either.
  bobs = Match(bob);
  const auto wrong_code = std::make_shared<sdk::RoomConfig>();
  wrong_code->short_code = "000000";
  Call(bob, "join", wrong_code);
  simulator.Wait(5);
  EXPECT_THAT(anns->events, ElementsAre("onPeerJoined", "onPeerLeft"));
  EXPECT_THAT(bobs->events, ElementsAre());
}

TEST_F(RoomStay, EndsWithARestartOfTheServer) {
  Meet();
  simulator.network().RestartServer();
  simulator.Wait(5);
  // The link is found again but the room is not, so the stay ends well before the 40 seconds of
  // retrying are over.
  EXPECT_THAT(anns->events, ElementsAre("onConnectionLostRetrying", "onNotinRoom", "onDisconnectedFromRoom"));
}

TEST_F(RoomStay, ATimeOutFailsALonePlayerAndStartsEnough) {
  anns = Match(ann, 5);
  simulator.Wait(5);
  EXPECT_THAT(anns->events, ElementsAre("onRoomCreated", "onConnectedToRoom", "onRoomConnected failed"));

  Match(ann, 5);
  // Bob comes about a second after Ann. His own second and the 4 below carry the room past its 5,
  // and two players are enough for it to start and not fail.
  bobs = Match(bob);
  simulator.Wait(4);
  EXPECT_THAT(bobs->events, ElementsAre("onRoomCreated", "onConnectedToRoom", "onRoomConnected"));
}

}  // namespace
}  // namespace kestrune
