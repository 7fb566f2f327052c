// Whole online matches: real phones, played by taps, against the server's own referee in memory.
#include <gmock/gmock.h>

#include "engine/scene_manager.h"
#include "game/match/control_manager.h"
#include "game/menu/menu_manager.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/inventory.h"
#include "game/scene_names.h"
#include "sim/autoplayer.h"
#include "sim/simulator.h"
#include "sim/table.h"

namespace kestrune {
namespace {

// Holds the simulator that all phones of a test share, and the helpers that bring a phone to the
// signed-in menu and look at its state. The state lives on each phone's own device, so it is read
// through Inside, which runs the question with that phone current.
class OnlineMatch : public testing::Test {
 protected:
  // The log level is lowered before anything else, since the tests later count lines in this log.
  // The terms card is tapped if it shows, then the sign-in is awaited, and last the daily reward
  // is closed so that it does not cover the menu's buttons.
  sim::Phone& SignedIn(const std::string& name) {
    sim::Phone& phone = simulator.phone(name);
    phone.ports.log.least_level = LogLevel::kDebug;
    simulator.WaitUntil("the menu",
                        [&] { return phone.Inside([] { return Scenes().current().name == kMenuScene.name; }); });
    // One more step after the scene change, before the terms card is looked for.
    simulator.Step();
    if (phone.CanTap("Terms/Card/Accept")) phone.Tap("Terms/Card/Accept");
    simulator.WaitUntil("the sign-in", [&] { return phone.Inside([] { return MultiplayerManager::isSignIn(); }); });
    sim::CloseDailyReward(simulator, phone);
    return phone;
  }
  void WaitForTheMatch(sim::Phone& phone) {
    simulator.WaitUntil("the match",
                        [&] { return phone.Inside([] { return Scenes().current().name == kMatchScene.name; }); });
  }
  static bool Kicked(sim::Phone& phone) {
    return phone.Inside([] { return MultiplayerManager::Instance()->kickedfromroom; });
  }
  // The manager is checked first, so that Match() is not asked for on a phone that has no match
  // running.
  static bool Over(sim::Phone& phone) {
    return phone.Inside([] { return ControlManager::Instance() && Match().turns.finalGameoverState; });
  }

  sim::Simulator simulator;
};

// Plays until both phones have either seen the game over or been kicked, then compares what the
// two logged and what stands on their boards.
TEST_F(OnlineMatch, TwoStrangersPlayToTheEndAndAgreeOnTheWinner) {
  sim::Phone& ann = SignedIn("ann");
  sim::Phone& bob = SignedIn("bob");
  for (sim::Phone* phone : {&ann, &bob}) {
    phone->Inside([] { MenuManager::Instance()->CreateRandomMatch(); });
    simulator.Wait(1);
  }
  WaitForTheMatch(ann);
  WaitForTheMatch(bob);

  sim::Autoplayer ann_plays(simulator, ann, 1), bob_plays(simulator, bob, 2);
  // A player who skips too often is kicked, and hears no end.
  const auto done = [&](sim::Phone& phone) { return Over(phone) || Kicked(phone); };
  // The limit of 3 * 3600 = 10800 on the simulator's clock ends the loop even if the match never
  // finishes; the assertion below then tells that case from a real end.
  for (const double end = simulator.elapsed() + 3 * 3600; simulator.elapsed() < end && !(done(ann) && done(bob));) {
    ann_plays.Act();
    bob_plays.Act();
  }
  ASSERT_TRUE(done(ann) && done(bob));
  for (sim::Phone* phone : {&ann, &bob}) {
    // A phone that was kicked must show no game-over line, and one that stayed must show exactly
    // one, so a repeated end fails as well.
    EXPECT_EQ(phone->ports.log.Count("Orsolt Got Gameover tip"), Kicked(*phone) ? 0 : 1);
    EXPECT_EQ(phone->ports.log.Count("Orsolt Exception"), 0);
  }
  EXPECT_GT(ann.ports.log.Count("Tip ::: 8"), 20) << "a match of a few moves";
  const auto board = [](sim::Phone& phone) { return phone.Inside([] { return Match().Pieces(); }); };
  // The boards are compared just when both phones stayed to the end, since a kicked one stops
  // following the match.
  if (!Kicked(ann) && !Kicked(bob)) {
    EXPECT_TRUE(board(ann) == board(bob));
  }
}

TEST_F(OnlineMatch, FriendsMeetByTheRoomCodeAndTheOwnerStarts) {
  sim::Phone& ann = SignedIn("ann");
  sim::Phone& bob = SignedIn("bob");
  ann.Inside([] { Inventory::Current().cards[Inventory::kRoomKey].SetQuantity(1); });
  ann.Tap("Modes/Private");
  ann.Tap("Create Room");
  simulator.WaitUntil("the room code", [&] {
    // The code comes from the server some time after the tap, and is empty until then.
    return !ann.Inside([] { return MultiplayerManager::Instance()->ReturnRoomShortCode(); }).empty();
  });
  const std::string code = ann.Inside([] { return MultiplayerManager::Instance()->ReturnRoomShortCode(); });

  bob.Tap("Modes/Private");
  bob.Tap("Join Room");
  bob.Tap("JoinRoom/Card/Code");
  bob.Type(code);
  bob.Tap("JoinWithCode");
  // Ann's Start button turns tappable once Bob is seated, which makes it the sign that the code
  // worked.
  simulator.WaitUntil("the guest", [&] { return ann.CanTap("Start"); });
  ann.Tap("Start");
  WaitForTheMatch(ann);
  WaitForTheMatch(bob);

  sim::Autoplayer ann_plays(simulator, ann, 3), bob_plays(simulator, bob, 4);
  // Forty rounds do not have to finish the match; the check below asks merely that both phones got
  // more than five of the counted lines.
  for (int turn = 0; turn < 40; ++turn) {
    ann_plays.Act();
    bob_plays.Act();
  }
  for (sim::Phone* phone : {&ann, &bob}) EXPECT_GT(phone->ports.log.Count("Tip ::: 7"), 5);
}

}  // namespace
}  // namespace kestrune
