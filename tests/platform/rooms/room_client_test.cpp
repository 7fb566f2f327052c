// The room client as the game uses it, over the real SDK and server.
#include "services/game_services_platform.h"
#include "support/platform_test.h"
#include "support/room_listener.h"

namespace kestrune {
namespace {

using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Client = IRealTimeMultiplayerClient;

// The lost-link test measures against this number: 39 seconds of silence after the loss, then
// "left" within the next 2.
constexpr unsigned kRetrySeconds = 40;

class RoomClient : public PlatformTest {
 protected:
  // A player: a phone and the listener to all that its room client reports. The client is given
  // `this` as a pointer and the invitation delegate captures it, so a User must stay at the
  // address where it was built.
  struct User : RoomListener {
    // InitializeInstance has to come before the first Instance(), and all of it runs inside the
    // phone, so that each user sets up its own platform. Sign-in is only begun here; its outcome
    // is ignored.
    explicit User(sim::Phone& own) : phone(own) {
      phone.Inside([this] {
        const auto keep = [this](const Invitation& invitation, bool) { invitations.push_back(invitation); };
        GameServicesPlatform::InitializeInstance(
            GameServicesClientConfiguration::Builder().WithInvitationDelegate(keep).Build());
        GameServicesPlatform::Instance().Authenticate([](bool, const std::string&) {});
        GameServicesPlatform::Instance().RealTime().setConnectionUpdateListener(this, kRetrySeconds);
      });
    }

    // `user->Operation()` calls the user's room client, with that phone current until the end of the statement.
    struct Visit {
      Device::Scope scope;
      Client* operator->() const { return &GameServicesPlatform::Instance().RealTime(); }
    };
    // The language applies Visit's own `->` to the Visit returned here. That temporary lives until
    // the end of the full expression, so its scope still holds while the client's method runs.
    Visit operator->() { return {Device::Scope(phone.device())}; }

    // With none of the game's variants, whose rooms the server referees.
    void Create(unsigned variant, bool automatch) {
      (*this)->CreateQuickGame(1, 3, variant, this, this, 4, 0, automatch);
    }
    void Join(const std::string& code) { (*this)->AcceptInvitationWithShortcode(code, this, this, Status()); }
    std::string Room() { return (*this)->getRoomID(); }
    std::string Code() { return (*this)->getRoomShortCode(); }
    // GetSelf() must hold a value, so a test asks while the player is in a room and keeps a copy
    // for checks made after it has left.
    std::string Seat() { return (*this)->GetSelf().value().ParticipantId(); }

    sim::Phone& phone;
    std::vector<Invitation> invitations;
  };

  // The three users are members and so are built before this body runs; the one wait gives all
  // their sign-ins time to finish.
  RoomClient() { simulator.Wait(1); }

  // Time passes for everyone, not just for this user. That is why a test often calls Heard on one
  // player and then plain Take on the others: their lines have arrived during the same wait.
  RoomListener::Lines Heard(User& user, Seconds wait = 0.5) {
    simulator.Wait(wait);
    return user.Take();
  }

  // Ann opens a private room and the guests join it. What they have heard by then is forgotten.
  void Gather(const std::vector<User*>& guests) {
    ann.Create(3, false);
    // The code can be read only once Ann is in the room, so this wait must come before the joins.
    Heard(ann);
    for (User* guest : guests) guest->Join(ann.Code());
    // An ASSERT that fails here ends Gather alone; the test that called it goes on.
    for (User* guest : guests) ASSERT_THAT(Heard(*guest), Contains("in room"));
    for (User* user : {&ann, &bob, &cy}) user->Take();
  }

  // Waits before each tap, because a button may appear only after the one before it has taken
  // effect.
  void Tap(User& user, const std::vector<std::string>& buttons) {
    for (const std::string& button : buttons) {
      simulator.WaitUntil(button, [&] { return user.phone.CanTap(button); });
      user.phone.Tap(button);
    }
  }

  User ann{simulator.phone("ann")}, bob{simulator.phone("bob")}, cy{simulator.phone("cy")};
};

TEST_F(RoomClient, StrangersOfOneVariantMeetAndPart) {
  ann.Create(7, true);
  // The first request is still under way, so this one is turned down at once: "failed" is there
  // before any time has passed. The first is unharmed, and its three lines follow.
  ann.Create(7, true);
  EXPECT_THAT(ann.Take(), ElementsAre("failed"));
  EXPECT_THAT(Heard(ann, 60), ElementsAre("20%", "30%", "in room"));

  bob.Create(7, true);
  cy.Create(8, true);
  EXPECT_THAT(Heard(bob), ElementsAre("20%", "30%", "in room"));
  // A seat's id is the room's id, an underscore and the user's id. Putting it together here gives
  // the checks something to compare bob.Seat() with, and a copy that is still there after he has
  // left.
  const std::string seat = ann.Room() + "_" + UserId(bob.phone);
  EXPECT_THAT(ann.Take(), ElementsAre("came " + seat));
  EXPECT_EQ(bob.Seat(), seat);
  EXPECT_NE(cy.Room(), ann.Room());
  EXPECT_EQ(bob->getRoomVariant(), 7);
  // The 3 opponents at most that Create asks for, and the player itself.
  EXPECT_EQ(bob->getTotalRoomSize(), 4);
  EXPECT_EQ(ann->GetParticipant(seat).value().Player().value().id(), UserId(bob.phone));
  EXPECT_FALSE(ann->GetParticipant("nobody"));

  bob->LeaveRoom();
  EXPECT_THAT(Heard(bob), ElementsAre("left"));
  EXPECT_THAT(ann.Take(), ElementsAre("went " + seat));
  EXPECT_FALSE(bob->IsRoomConnected());
  EXPECT_FALSE(bob->GetConnectedParticipants());
  EXPECT_EQ(bob.Code(), "");
}

TEST_F(RoomClient, APrivateRoomOpensToItsCodeAloneWhichIsNeverLogged) {
  Gather({});
  // Bob asks for strangers of the same variant as Ann's private room, and must still be given
  // another room.
  bob.Create(3, true);
  cy.Join("no such code");
  EXPECT_THAT(Heard(cy), ElementsAre(StartsWith("refused: "), "failed"));
  EXPECT_NE(bob.Room(), ann.Room());

  const std::string code = ann.Code();
  // At the lowest level the log would show the code if anything wrote it. The check that the call
  // itself was logged proves that the log was being filled, so the absence of the code means
  // something.
  cy.phone.ports.log.least_level = LogLevel::kDebug;
  cy.Join(code);
  EXPECT_THAT(Heard(cy), ElementsAre("accepted", "30%", "in room"));
  EXPECT_EQ(cy.Room(), ann.Room());
  EXPECT_TRUE(cy.phone.ports.log.Contains("AcceptInvitationWithShortcode"));
  EXPECT_FALSE(cy.phone.ports.log.Contains(code));
}

TEST_F(RoomClient, ARequestThatCannotBeMadeFailsInTimeAndBlocksNothing) {
  ann.phone.uplink.up = false;
  ann.Create(3, false);
  EXPECT_THAT(Heard(ann, 20), ElementsAre("failed"));
  ann.phone.uplink.up = true;
  // Gather needs Ann's link, which takes a while to come back after the uplink does.
  simulator.WaitUntil("the link", [&] { return IsUp(ann.phone); });
  Gather({&bob});

  cy.phone.Inside([] { GameServicesPlatform::Instance().SignOut({}); });
  simulator.Wait(1);
  // Twice, because a first failure that left its request pending would block the second. The
  // failure is also reported later and not from within the call, hence the empty Take() right
  // after Join.
  for (int attempt = 0; attempt < 2; ++attempt) {
    cy.Join(ann.Code());
    EXPECT_THAT(cy.Take(), IsEmpty());
    EXPECT_THAT(Heard(cy), ElementsAre("failed"));
  }
}

TEST_F(RoomClient, ALeaveBeforeTheRoomIsThereGivesTheSeatBack) {
  Gather({});
  bob.Join(ann.Code());
  // No time has passed since Join, so the request is still on its way. The server seats Bob and
  // then frees the seat, which Ann sees as a "came" and a "went", while Bob never hears "in room".
  bob->LeaveRoomEndless();
  EXPECT_THAT(Heard(bob), ElementsAre("accepted"));
  EXPECT_THAT(ann.Take(), ElementsAre(StartsWith("came"), StartsWith("went")));
}

TEST_F(RoomClient, MessagesReachWhomTheyAreForInOrder) {
  // Outside a room nothing is sent or kept for later: "lost" turns up in none of the lists below.
  EXPECT_EQ(ann->sendMessageToRoom(true, ToBytes("lost"), {}), Client::kNoRoom);
  Gather({&bob, &cy});
  const std::string says = ann.Seat() + " says ", mutters = ann.Seat() + " mutters ", seat = bob.Seat();
  std::optional<std::pair<int, int>> sent;
  ann->SendMessageToAll(true, ToBytes("a"));
  // The last two numbers are an offset and a length: 1 and 1 cut "b" out of "-b-", and 2 and 1
  // below cut "d" out of "--d".
  ann->SendMessageToAll(false, ToBytes("-b-"), 1, 1);
  ann->SendMessage(true, seat, ToBytes("c"));
  ann->SendMessage(false, seat, ToBytes("--d"), 2, 1);
  // Unlike SendMessageToAll, this also comes back to the sender, so Ann hears "e" and "f" but not
  // "a" or "b".
  ann->sendMessageToRoom(true, ToBytes("e"));
  const int token = ann->sendMessageToRoom(true, ToBytes("f"), [&](int status, int id) { sent.emplace(status, id); });

  EXPECT_THAT(Heard(bob), ElementsAre(says + "a", mutters + "b", says + "c", mutters + "d", says + "e", says + "f"));
  EXPECT_THAT(cy.Take(), ElementsAre(says + "a", mutters + "b", says + "e", says + "f"));
  EXPECT_THAT(ann.Take(), ElementsAre(says + "e", says + "f"));
  EXPECT_EQ(sent, std::pair(0, token));
}

TEST_F(RoomClient, AKickedPlayerHearsTheLastMessageFirstAndTheOthersSeeALeave) {
  Gather({&bob, &cy});
  const std::string room = ann.Room(), seat = bob.Seat();
  ann->forceRoomConnect(room);
  // Sent just before the kick with no wait between, so only the order of the two calls puts "out"
  // ahead of "kicked".
  ann->SendMessage(true, seat, ToBytes("out"));
  ann->kickParticipants(room, {seat});
  EXPECT_THAT(Heard(bob), ElementsAre("set up", ann.Seat() + " says out", "kicked"));
  EXPECT_THAT(cy.Take(), ElementsAre("set up", "went " + seat));
}

TEST_F(RoomClient, ALostLinkIsRetriedForTheTimeGivenAndThenGivenUp) {
  Gather({&bob});
  const std::string seat = bob.Seat();
  bob.phone.uplink.up = false;
  // 25 seconds is less than the 40 of retrying, so the loss is reported but the seat is kept: Ann
  // still counts two connected participants.
  EXPECT_THAT(Heard(bob, 25), ElementsAre("link lost"));
  EXPECT_THAT(ann.Take(), ElementsAre("unreachable " + seat));
  EXPECT_THAT(ann->GetConnectedParticipants().value(), ElementsAre(_, _));
  bob.phone.uplink.up = true;
  EXPECT_THAT(Heard(bob, 10), ElementsAre("link back"));
  EXPECT_THAT(ann.Take(), ElementsAre("reachable " + seat));

  bob.phone.uplink.up = false;
  // Polling finds the moment of the loss, from which the 40 seconds are counted, and takes "link
  // lost" out of the inbox so that the silence after it can be checked.
  simulator.WaitUntil("the loss", [&] { return !bob.Take().empty(); });
  EXPECT_THAT(Heard(bob, kRetrySeconds - 1), IsEmpty());
  EXPECT_THAT(Heard(bob, 2), ElementsAre("left"));
  EXPECT_THAT(Heard(ann, 30), ElementsAre("unreachable " + seat, "went " + seat));
}

TEST_F(RoomClient, InvitationsAreListedAcceptedAndDeclined) {
  Gather({});
  std::vector<bool> outcomes;
  const auto note = [&](bool success) { outcomes.push_back(success); };
  const std::vector<std::string> guests{UserId(bob.phone), UserId(cy.phone)};
  // An empty list and an unknown player each report failure; only the third call succeeds.
  ann->invitePlayers({}, 0, note);
  ann->invitePlayers({"nobody"}, 0, note);
  ann->invitePlayers(guests, 0, note);
  EXPECT_THAT(Heard(ann), ElementsAre(StartsWith("invited"), StartsWith("invited")));
  EXPECT_THAT(outcomes, ElementsAre(false, false, true));
  // The invited count as participants before they answer, but not as connected.
  EXPECT_EQ(ann->GetAllParticipants().value().size(), 3);
  EXPECT_EQ(ann->GetConnectedParticipants().value().size(), 1);

  std::vector<Invitation> listed;
  // The answer arrives later, during the wait in Heard(cy), so `listed` may be read only after
  // that.
  bob->GetAllInvitations([&](const auto& invitations) { listed = invitations; });
  cy->DeclineInvitation(cy.invitations.at(0).InvitationId(), cy.Status());
  EXPECT_THAT(Heard(cy), ElementsAre("accepted"));
  EXPECT_EQ(listed.at(0).Inviter().ParticipantId(), ann.Seat());
  // With {} in place of a status callback no "accepted" is noted, so Bob's lines start at "30%".
  bob->AcceptInvitation(listed.at(0).InvitationId(), &bob, &bob, {});
  EXPECT_THAT(Heard(bob), ElementsAre("30%", "in room"));
  EXPECT_THAT(ann.Take(), ElementsAre("declined " + ann.Room() + "_" + guests[1], "came " + bob.Seat()));
}

TEST_F(RoomClient, TheScreensLeadTwoPlayersIntoOneRoom) {
  for (const bool endless : {false, true}) {
    if (endless) {
      ann->CreateWithInvitationScreenEndless(1, 1, 7, &ann, false, true, 2, false);
    } else {
      ann->CreateWithInvitationScreen(1, 1, 7, &ann, false, 2, 0, false, false);
    }
    Tap(ann, {"Row0/Action", "Play"});
    EXPECT_THAT(Heard(ann), Contains("in room"));
    // Whoever stands in the first row was invited, so the guest is found by looking at who has an
    // invitation.
    User& guest = bob.invitations.empty() ? cy : bob;
    endless ? guest->AcceptFromInboxEndless(&guest) : guest->AcceptFromInbox(&guest);
    Tap(guest, {"Row0/Action"});
    EXPECT_THAT(Heard(guest), ElementsAre("30%", "in room", "set up"));
    EXPECT_EQ(guest.Room(), ann.Room());
    EXPECT_EQ(guest->getRoomVariant(), 7);
    for (User* user : {&ann, &guest}) (*user)->LeaveRoom();
    // This wait lets both leaves go through, and both inboxes are emptied for the next round.
    Heard(guest);
    ann.Take();
  }
}

TEST_F(RoomClient, AClosedScreenFailsItsOwnSetUpButNotTheRoomItInvitesTo) {
  const auto close = [&] {
    // The screen needs a moment to open before the back key can close it.
    simulator.Wait(1);
    ann.phone.Press(Key::kBack);
    return Heard(ann, 1);
  };
  ann->AcceptFromInbox(&ann);
  EXPECT_THAT(close(), ElementsAre("failed"));
  ann->CreateWithInvitationScreen(1, 1, 7, &ann, false, 2, 0, false, false);
  EXPECT_THAT(close(), ElementsAre("failed"));
  // From here on Ann is in a room, so closing the screen must neither report a failure nor cost
  // her the seat.
  Gather({});
  ann->CreateWithInvitationScreen(1, 1, 7, &ann, false, 2, 0, /*isDirectInvite=*/true, false);
  EXPECT_THAT(close(), IsEmpty());
}

TEST_F(RoomClient, EndlessRoomsAreCreatedAndJoinedInEveryWay) {
  ann->CreateQuickGameEndless(3, 4, 5, 0, &ann, false, &ann, kRetrySeconds);
  EXPECT_THAT(Heard(ann), ElementsAre("20%", "30%", "in room"));
  const std::string code = ann.Code();
  ann->invitePlayers({UserId(cy.phone)}, 0, {});
  bob->AcceptInvitationWithShortcodeEndless(code, &bob);
  // Without this wait Cy's invitation might not have arrived, and at(0) would throw.
  simulator.Wait(1);
  cy->AcceptInvitationEndless(cy.invitations.at(0).InvitationId(), &cy);
  simulator.Wait(1);
  EXPECT_EQ(ann->GetConnectedParticipants().value().size(), 3);
}

}  // namespace
}  // namespace kestrune
