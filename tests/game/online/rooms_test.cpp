// Rooms as the online manager asks for them, against the real server in memory, whose referee a test scripts: what
// reaches the referee, what comes back, and what the game hears of joining, leaving, peers and the link.
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "engine/scene_manager.h"
#include "game/menu/menu_manager.h"
#include "game/online/entry_fee.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/room_membership.h"
#include "game/scene_names.h"
#include "server/rooms/room.h"
#include "services/game_services_platform.h"
#include "sim/simulator.h"

namespace kestrune {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Runs rooms on the real server with a scripted referee. The server's settings make a Script for
// every room, which writes into the lists of this fixture, while each Player writes down the
// events of its own phone. A test acts on a phone or on the room, lets simulated time pass, and
// compares both sides.
class RoomsTest : public testing::Test {
 protected:
  // The defaulted comparison lets a whole list of messages be matched, sender and text together.
  struct Said {
    server::UserId user;
    std::string text;
    bool operator==(const Said&) const = default;
  };

  // The referee of every room: it writes down what it hears, and does what the test tells it to.
  class Script final : public server::Referee {
   public:
    // The room is listed while its referee lives and taken out by the destructor, so the list
    // holds the rooms that exist now, in the order they were made.
    Script(server::Room& room, RoomsTest& test) : room_(room), test_(test) { test_.rooms.push_back(&room); }
    ~Script() override { std::erase(test_.rooms, &room_); }
    void OnJoined(server::UserId user) override { test_.joined.push_back(user); }
    void OnLeft(server::UserId user) override { test_.left.push_back(user); }
    // The text is copied, since the view need not outlive the call.
    void OnMessage(server::UserId user, std::string_view message) override {
      test_.heard.push_back({user, std::string(message)});
    }
    // The script does nothing on its own, so whatever a room broadcasts comes from the test.
    double Tick() override { return 0; }

   private:
    server::Room& room_;
    RoomsTest& test_;
  };

  // What one phone's game hears of its rooms, one short line for each event.
  struct Player {
    // Without its lobby, which would leave every room that the menu did not ask for, the menu lets the test ask.
    Player(RoomsTest& test, const std::string& name, bool lobby = false) : phone(test.simulator.phone(name)) {
      // Set before the phone runs, so that lines counted or searched for later are kept from the
      // start.
      phone.ports.log.least_level = LogLevel::kDebug;
      test.simulator.WaitUntil("the menu",
                               [&] { return phone.Inside([] { return Scenes().current().name == kMenuScene.name; }); });
      test.simulator.Step();
      if (phone.CanTap("Terms/Card/Accept")) phone.Tap("Terms/Card/Accept");
      test.simulator.WaitUntil("the sign-in",
                               [&] { return phone.Inside([] { return MultiplayerManager::isSignIn(); }); });
      if (!lobby) phone.Inside([] { Scenes().Find("MenuManager")->Destroy(); });
      // The subscriptions are made with this phone current. The lambdas hold the address of this
      // Player, so it has to stay where it was built and must not be copied or moved.
      phone.Inside([this] {
        const auto note = [this](std::string line) { news.push_back(std::move(line)); };
        using M = MultiplayerManager;
        held.push_back(M::updateOnJoinRoom.Subscribe([=] { note("joined"); }));
        held.push_back(M::updateOnNotInRoom.Subscribe([=] { note("not in room"); }));
        held.push_back(M::showLoadingPanel.Subscribe([=](const std::string& title) { note(title); }));
        held.push_back(M::updateOnRoomLeft.Subscribe([=](const std::string& why) { note("left: " + why); }));
        held.push_back(M::kickedFromRoom.Subscribe([=](const std::string&) { note("kicked"); }));
        // The news line joins the result and the reason: a success with no reason becomes "code
        // true: ", with the trailing space.
        held.push_back(M::UpdateOnJoinRoomwithShortCOde.Subscribe(
            [=](bool success, const std::string& why) { note(fmt::format("code {}: {}", success, why)); }));
        held.push_back(M::onRemovePlayer.Subscribe([=](const std::string& id) { note("gone " + id); }));
        held.push_back(M::OnPeerUnreachable.Subscribe([=](const std::string& id) { note("unreachable " + id); }));
        held.push_back(M::OnPeerNowReachable.Subscribe([=](const std::string& id) { note("reachable " + id); }));
        held.push_back(M::updateMatchmakingStop.Subscribe([=] { note("stop"); }));
        held.push_back(M::updateOnInternetLost.Subscribe(
            [=](bool up, const std::string&) { note(up ? "link back" : "link lost"); }));
      });
    }

    // `player->Operation()` calls the player's online manager, with that phone current until the end of the statement.
    struct Visit {
      // Makes the phone current from the moment the Visit is built until it is destroyed.
      Device::Scope scope;
      MultiplayerManager* operator->() const { return MultiplayerManager::Instance().get(); }
    };
    // The language applies -> again to the Visit that this returns, which reaches the manager. The
    // Visit is a temporary, so references into the manager's state that are kept past the
    // statement are read without the phone being current.
    Visit operator->() { return {Device::Scope(phone.device())}; }

    // Needs the phone to be current already, so tests call it within Inside, as Room() does.
    IRealTimeMultiplayerClient& RealTime() { return GameServicesPlatform::Instance().RealTime(); }
    std::string Room() {
      return phone.Inside([this] { return RealTime().getRoomID(); });
    }
    server::UserId User() {
      // The platform gives the id as text, and the server uses a number. The conversion throws if
      // the id does not start as a number, for instance when nobody is signed in.
      return phone.Inside([] { return std::stoll(GameServicesPlatform::Instance().GetUserId()); });
    }
    // Empties the list as it returns it, so each expectation sees just the events since the last
    // one.
    std::vector<std::string> Take() { return std::exchange(news, {}); }

    sim::Phone& phone;
    std::vector<std::string> news;
    // Declared after the news, so it is destroyed before the list that the callbacks write to.
    std::vector<Subscription> held;
  };

  // The phones are signed in by now, and the events of that time are dropped, so a test starts
  // with two empty lists.
  RoomsTest() {
    simulator.Wait(1);
    for (Player* player : {&ann, &bob}) player->Take();
  }

  // Time passes for both phones, not just this one. That is why a test can follow this with Take()
  // on the other player and no second wait.
  std::vector<std::string> Heard(Player& player, Seconds wait = 1) {
    simulator.Wait(wait);
    return player.Take();
  }
  // Runs frames until a phone logs an error, as the test expects; what it logged.
  std::string ErrorLogged(Seconds limit = 2) {
    // The simulator throws when a phone logs an error, which would otherwise fail the test. Time
    // stops at that frame, so events that come after the error need another wait.
    try {
      simulator.Wait(limit);
    } catch (const sim::LoggedError& error) {
      return error.what();
    }
    // Returned when the limit passes quietly, so that a search for the expected text fails with
    // something readable.
    return "no error";
  }
  // For moments when one room exists; with two, the expectation fails and the later room is given.
  server::Room& TheRoom() {
    EXPECT_EQ(rooms.size(), 1);
    return *rooms.back();
  }

  // First, so that the rooms' referees can still write here while the server ends.
  std::vector<server::Room*> rooms;
  std::vector<server::UserId> joined, left;
  std::vector<Said> heard;

  // The lambda keeps the fixture's address and runs whenever the server opens a room, so the lists
  // it leads to are declared above.
  sim::Simulator simulator{{.server = {.guests = true, .referee = [this](server::Room& room) {
                                         return std::make_unique<Script>(room, *this);
                                       }}}};
  // Built after the simulator, since building a Player signs in a phone on it, and destroyed
  // before it.
  Player ann{*this, "ann"}, bob{*this, "bob"};
};

TEST_F(RoomsTest, StrangersOfOneFeeMeetBeforeTheReferee) {
  // A fee whose variant the platform cannot carry asks for nothing.
  ann->entry_fee().ChangeFee(2'000'000'000);
  ann->CreateRandomRoom();
  EXPECT_THAT(Heard(ann), ElementsAre("not in room"));
  EXPECT_THAT(joined, IsEmpty());

  ann->entry_fee().ChangeFee(100);
  ann->CreateRandomRoom();
  EXPECT_THAT(Heard(ann), ElementsAre("CREATING ROOM...", "joined"));
  bob->CreateRandomRoom();
  EXPECT_THAT(Heard(bob), ElementsAre("CREATING ROOM...", "joined"));
  EXPECT_EQ(ann.Room(), bob.Room());
  // The variant is the fee plus 1000, so 100 gives 1100 here and 250 gives 1250 further down.
  // Players of different fees therefore ask for different variants.
  EXPECT_EQ(ann.phone.Inside([&] { return ann.RealTime().getRoomVariant(); }), 1100);
  // A seat's id is the room's id, an underscore and the user's number; the server names the same
  // seat in the same way, as checked below.
  EXPECT_EQ(ann->myPartId, ann.Room() + "_" + std::to_string(ann.User()));
  EXPECT_THAT(joined, ElementsAre(ann.User(), bob.User()));
  EXPECT_EQ(TheRoom().ParticipantId(bob.User()), bob->myPartId);

  bob->LeaveRoom();
  // The player who leaves hears nothing about it; the one who stays hears which seat is gone.
  EXPECT_THAT(Heard(bob), IsEmpty());
  EXPECT_THAT(ann.Take(), ElementsAre("gone " + TheRoom().ParticipantId(bob.User())));
  EXPECT_THAT(left, ElementsAre(bob.User()));

  // Another fee is another room, and the room left for it was left on purpose, even when the next request comes first.
  bob->CreateRandomRoom();
  EXPECT_THAT(Heard(bob), ElementsAre("CREATING ROOM...", "joined"));
  // No time passes between leaving and asking again, so the old room's end arrives while the new
  // request is pending. It must not show up as a "left:" line.
  bob->LeaveRoom();
  bob->entry_fee().ChangeFee(250);
  bob->CreateRandomRoom();
  EXPECT_THAT(Heard(bob), ElementsAre("CREATING ROOM...", "joined"));
  EXPECT_NE(ann.Room(), bob.Room());
  EXPECT_EQ(bob.phone.Inside([&] { return bob.RealTime().getRoomVariant(); }), 1250);
}

TEST_F(RoomsTest, TheRefereeHearsExactlyWhatTheDeviceSaysAndAnswersIt) {
  ann->CreateFreindsRoom();
  EXPECT_THAT(Heard(ann), ElementsAre("CREATING ROOM...", "joined"));
  EXPECT_EQ(ann.phone.Inside([&] { return ann.RealTime().getRoomVariant(); }), 20);
  const std::string me = ann->myPartId;
  // Covers the characters that JSON has to escape, which are quotes, a backslash, a newline and a
  // tab, and two that pass through as plain UTF-8.
  ann->SendChatMessageToServer("say \"hi\"\\\n\t\xC3\xA9\xE2\x9C\x93");
  ann->SendPowerupUseToServer(2, 0, -1, -1);
  ann->SendTurnSkipToServer(0);
  ann->SendColorToServer(0);
  ann->SendStartFriendsMatchToServer();
  simulator.Wait(1);
  const server::UserId user = ann.User();
  // The messages must arrive in the order sent, with the keys in exactly this order. Zeros and -1
  // are written out rather than dropped, as in the slot and target fields, and the start message
  // carries no color.
  EXPECT_THAT(heard, ElementsAre(Said{user, R"({"tip":5,"chatmessage":"say \"hi\"\\\n\t)"
                                            "\xC3\xA9\xE2\x9C\x93"
                                            R"(","senderid":")" +
                                                me + R"("})"},
                                 Said{user, R"({"tip":10,"slotindex":2,"powerup":0,"targetteamid":-1,)"
                                            R"("targettokenid":-1,"senderid":")" +
                                                me + R"("})"},
                                 Said{user, R"({"tip":13,"color":0,"senderid":")" + me + R"("})"},
                                 Said{user, R"({"tip":1,"color":0,"senderid":")" + me + R"("})"},
                                 Said{user, R"({"tip":9,"senderid":")" + me + R"("})"}));

  // A broken message stands between two good ones, to show that it is logged as an error and does
  // not stop the one after it.
  TheRoom().Broadcast(R"({"tip":18})");
  TheRoom().Broadcast("no json");
  TheRoom().Broadcast(R"({"tip":18})");
  EXPECT_THAT(ErrorLogged(), HasSubstr("ann logged: Orsolt: Invalid JSON received"));
  // Waits once more, because the error cut the earlier wait short. Both good messages are then in
  // the list, one "stop" for each.
  EXPECT_THAT(Heard(ann), ElementsAre("stop", "stop"));

  // After leaving, a message names no room, and goes nowhere.
  ann->LeaveRoom();
  ann->SendDiceNumberToServer(6);
  simulator.Wait(1);
  // Still the five from before, so the dice message did not reach the referee.
  EXPECT_EQ(heard.size(), 5);
  // The sender's id begins with the underscore because its room part is empty once the player has
  // left.
  EXPECT_EQ(ann.phone.ports.log.Count(R"({"tip":2,"dicenumber":6,"senderid":"_)"), 1);
}

// The kick reaches Bob twice, as a message that names him and as the server's removal, but he may
// hear of it once.
TEST_F(RoomsTest, AKickIsHeardOnceAndThePeersSeeThePlayerGo) {
  ann->CreateFreindsRoom();
  EXPECT_THAT(Heard(ann), Contains("joined"));
  const std::string code = ann->ReturnRoomShortCode();
  bob->JoinRoomWithShortCode(code);
  EXPECT_THAT(Heard(bob), ElementsAre("CHECKING FOR ROOM...", "code true: ", "joined"));
  EXPECT_EQ(bob.Room(), ann.Room());

  const std::string gone = bob->myPartId;
  // Doubled braces stand for single ones in a format string. The same seat is both the sender and
  // the one player in the list.
  TheRoom().Broadcast(fmt::format(R"({{"tip":16,"senderid":"{}","playerdata":[{{"playerid":"{}"}}]}})", gone, gone));
  TheRoom().Kick(bob.User());
  // The exact match also rules out a "left:" line, which would announce the lost room a second
  // time.
  EXPECT_THAT(Heard(bob), ElementsAre("kicked"));
  EXPECT_TRUE(bob->kickedfromroom);
  EXPECT_THAT(ann.Take(), ElementsAre("gone " + gone));

  // The next room is a new start.
  bob->CreateFreindsRoom();
  EXPECT_THAT(Heard(bob), ElementsAre("CREATING ROOM...", "joined"));
  EXPECT_FALSE(bob->kickedfromroom);
}

TEST_F(RoomsTest, AWrongCodeSaysSoAndAWithdrawnSearchNeverOpens) {
  // The search is still announced, then fails with the server's reason, and no "joined" follows.
  ann->JoinRoomWithShortCode("000000");
  EXPECT_THAT(Heard(ann), ElementsAre("CHECKING FOR ROOM...", "code false: No room has that code."));

  ann->CreateRandomRoom();
  // Withdrawn in the same instant, before any answer could come. The wait of 3 that follows gives
  // a late answer time to show itself.
  ann->LeaveRoom();
  EXPECT_THAT(Heard(ann, 3), ElementsAre("CREATING ROOM..."));
  EXPECT_FALSE(ann.phone.Inside([&] { return ann.RealTime().IsRoomConnected(); }));
  // The server may or may not have seated the player before the withdrawal arrived, so the counts
  // are compared with each other and not with zero.
  EXPECT_EQ(joined.size(), left.size());

  // Nobody meets the player who gave up.
  bob->CreateRandomRoom();
  EXPECT_THAT(Heard(bob), ElementsAre("CREATING ROOM...", "joined"));
  EXPECT_THAT(ann.Take(), IsEmpty());

  // A request of another kind at once is answered as soon as the room client is free.
  bob->LeaveRoom();
  ann->CreateRandomRoom();
  ann->LeaveRoom();
  // Three requests with no time between them. Both searches announce themselves, but one room
  // opens, and its variant of 20 shows that it is the friends' room and not the withdrawn random
  // one.
  ann->CreateFreindsRoom();
  EXPECT_THAT(Heard(ann, 3), ElementsAre("CREATING ROOM...", "CREATING ROOM...", "joined"));
  EXPECT_EQ(ann.phone.Inside([&] { return ann.RealTime().getRoomVariant(); }), 20);
}

TEST_F(RoomsTest, ANewRoomForgetsTheLastOnesSeatsAndLink) {
  // Each of the four values that a new room has to reset is first moved away from its starting
  // state by hand: a seat, a count of 3, a lost link and a kick.
  ann->room().SeatPlayer({"old_1", 2, "Old"});
  ann->room().ShowedPlayers(3);
  ann->room().LinkChanged(false);
  ann->room().Kick();
  ann->CreateFreindsRoom();
  EXPECT_THAT(Heard(ann), Contains("joined"));
  EXPECT_THAT(ann->playerdetailsroomblock, IsEmpty());
  EXPECT_EQ(ann->totalPlayers, 0);
  EXPECT_TRUE(ann->netStatus);
  EXPECT_FALSE(ann->kickedfromroom);
}

// Goes through two cuts of Bob's link. The short one keeps his seat, and both sides hear the link
// go and return; the long one costs him the seat.
TEST_F(RoomsTest, ARoomLostUnaskedSendsThePlayerBackAndThePeersHearIt) {
  ann->CreateFreindsRoom();
  EXPECT_THAT(Heard(ann), Contains("joined"));
  const std::string code = ann->ReturnRoomShortCode();
  bob->JoinRoomWithShortCode(code);
  EXPECT_THAT(Heard(bob), Contains("joined"));
  const std::string seat = bob->myPartId;

  // Just Bob's uplink is cut. Ann's phone stays connected and learns of it through the server.
  bob.phone.uplink.up = false;
  // Fifteen seconds are enough for the server to notice the silence, yet too few for it to give up
  // the seat.
  EXPECT_THAT(Heard(ann, 15), ElementsAre("unreachable " + seat));
  EXPECT_THAT(bob.Take(), Contains("link lost"));
  bob.phone.uplink.up = true;
  EXPECT_THAT(Heard(ann, 15), ElementsAre("reachable " + seat));
  EXPECT_THAT(bob.Take(), ElementsAre("link back"));

  // A seat held for longer than the server keeps it is lost.
  bob.phone.uplink.up = false;
  // Ann's news is not taken during this wait, so the last line of the test sees both events in
  // order, first unreachable and then gone.
  simulator.Wait(60);
  bob.phone.uplink.up = true;
  // Contains is used because the lines about the link come in the same list.
  EXPECT_THAT(Heard(bob, 15), Contains("left: You got disconnected!.\nGoing back to menu."));
  EXPECT_THAT(ann.Take(), ElementsAre("unreachable " + seat, "gone " + seat));
}

TEST_F(RoomsTest, ARoomThatEndsWithTheServerSendsThePlayerBack) {
  ann->CreateFreindsRoom();
  EXPECT_THAT(Heard(ann), Contains("joined"));
  // The restart ends the rooms along with the server, so the phone comes back to a server that no
  // longer has its room.
  simulator.network().RestartServer();
  EXPECT_THAT(Heard(ann, 30),
              ElementsAre("link lost", "not in room", "left: You got disconnected!.\nGoing back to menu."));
  // The referees were destroyed with their rooms and took themselves out of the list.
  EXPECT_THAT(rooms, IsEmpty());
}

TEST_F(RoomsTest, AnInvitationAcceptedJoinsItsRoom) {
  ann->CreateFreindsRoom();
  EXPECT_THAT(Heard(ann), Contains("joined"));
  bob->Accept();  // Nothing is held yet.
  // The server's user number doubles as the id that the platform invites by, once written as text.
  ann.phone.Inside([&] { ann.RealTime().invitePlayers({std::to_string(bob.User())}, 0, {}); });
  // The invitation travels through the server, and accepting has an effect only when the manager
  // holds one.
  simulator.WaitUntil("the invitation", [&] { return bob->mIncomingInvitation.has_value(); });
  bob->Accept();
  // Just "joined": an accepted invitation shows no loading title, unlike creating a room or
  // entering a code.
  EXPECT_THAT(Heard(bob), ElementsAre("joined"));
  EXPECT_EQ(bob.Room(), ann.Room());
}

TEST_F(RoomsTest, InTheMenuTheLobbyHearsWhoLeftTheRoom) {
  // This player keeps the menu's lobby, which reacts to the room's messages here.
  Player cy(*this, "cy", true);
  cy.phone.Inside([] { MenuManager::Instance()->CreateRandomMatch(); });
  EXPECT_THAT(Heard(cy), ElementsAre("CREATING ROOM...", "joined"));
  // The lobby judges by the number of players listed. With two left it says that an opponent is
  // gone; with one, further down, it says that all are, and closes.
  TheRoom().Broadcast(R"({"tip":2,"playerdata":[{"color":1},{"color":2}]})");
  // Short, so that the notice is looked for while it is still on the screen.
  simulator.Wait(0.5f);
  EXPECT_TRUE(cy.phone.Sees("Opponent left room!"));
  simulator.Wait(3);
  TheRoom().Broadcast(R"({"tip":2,"playerdata":[{"color":1}]})");
  simulator.Wait(0.5f);
  EXPECT_TRUE(cy.phone.Sees("All Opponents left room!"));
  EXPECT_FALSE(cy.phone.Inside([] { return MenuManager::Instance()->lobby.open(); }));
}

TEST_F(RoomsTest, AClosedRoomStartsTheMatchWhichTellsTheRefereeItIsReady) {
  Player cy(*this, "cy", true);
  cy.phone.Inside([] { MenuManager::Instance()->CreateRandomMatch(); });
  EXPECT_THAT(Heard(cy), ElementsAre("CREATING ROOM...", "joined"));
  const std::string me = cy->myPartId;
  // A fragment without outer braces, since it is set into two different messages below. The
  // doubled braces come out single.
  const std::string seats =
      fmt::format(R"("playerdata":[{{"playerid":"{}","name":"Cy","isowner":true,"isbot":false,"color":1}},)"
                  R"({{"playerid":"bot","name":"Robo","isowner":false,"isbot":true,"color":3}}])",
                  me);
  // First the room's state with its countdown, then the stop, then the message that starts the
  // match with the same seats.
  TheRoom().Broadcast(fmt::format(R"({{"tip":1,"gameroom":{{"currentcountdown":15}},{}}})", seats));
  TheRoom().Broadcast(R"({"tip":18})");
  TheRoom().Broadcast(fmt::format(R"({{"tip":12,{}}})", seats));
  simulator.WaitUntil("the match",
                      [&] { return cy.phone.Inside([] { return Scenes().current().name == kMatchScene.name; }); });
  simulator.Wait(2);
  // The bot counts as a player, so one person and one bot make 2.
  EXPECT_EQ(cy->totalPlayers, 2);
  EXPECT_EQ(cy->playerdetailsroomblock.size(), 2);
  std::vector<std::string> said;
  // Cuts each message before its first comma, which leaves just the tip, as in {"tip":6. The other
  // fields are not part of this test.
  for (const Said& message : heard) said.push_back(message.text.substr(0, message.text.find(',')));
  EXPECT_THAT(said, ElementsAre(R"({"tip":6)", R"({"tip":12)"));
}

}  // namespace
}  // namespace kestrune
