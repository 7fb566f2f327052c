// The reading of the game server's messages, and the kinds of a room that fills and closes.
#include <fmt/ranges.h>

#include "game/online/match_messages.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/room_membership.h"
#include "sdk/install.h"
#include "support/device_test.h"
#include "support/room_listener.h"

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Feeds raw message texts to a reader that is bound to a manager and its room, with no match
// running. The tests see the outcome through the manager's static events, its public fields and
// the log.
class LobbyMessages : public DeviceTest {
 protected:
  void Receive(std::string_view text) { messages.Receive(ToBytes(text)); }
  // The lines logged since the last call, as "level text".
  std::vector<std::string> Lines() {
    std::vector<std::string> found;
    for (; seen_ < ports.log.lines.size(); ++seen_) {
      const auto& line = ports.log.lines[seen_];
      // Skipped lines still move seen_ forward, so they do not come back in a later call.
      if (line.text.find("[Game Services]") != std::string::npos) continue;
      found.push_back(fmt::format("{} {}", static_cast<int>(line.level), line.text));
    }
    return found;
  }

  // First, so that the manager finds the services that it starts with.
  bool installed = (sdk::Install(device, {}), true);
  // Members are initialised in the order of their declaration: this one needs the install above
  // it, and messages needs this one and its room.
  MultiplayerManager& online = NewNode("MultiplayerManager").Add<MultiplayerManager>();
  MatchMessages messages{online, online.room()};

 private:
  // Declared last, so it starts behind whatever the setup above has logged, and the first call of
  // Lines() returns only what the test itself caused.
  std::size_t seen_ = ports.log.lines.size();
};

// These must match the numeric values of the log's levels, because Lines() writes the level as a
// number.
constexpr int kDebug = 0, kWarning = 2, kError = 3;

TEST_F(LobbyMessages, TheTipPicksTheKindAndATextThatCannotBeReadCostsOneLine) {
  int stops = 0;
  const Subscription stopping = MultiplayerManager::updateMatchmakingStop.Subscribe([&] { ++stops; });
  // A tip may be a number or a text that holds a whole number: " 18 " is read as 18 in spite of
  // its spaces, while "7.0" and "" cannot be read. The tips 0, 10, 23 and -1 can be read but have
  // no kind, which costs a warning and not an error.
  const struct {
    const char* text;
    int level;
    std::string line;
  } cases[] = {
      {"not json", kError, "Orsolt: Invalid JSON received"},
      {"", kError, "Orsolt: Invalid JSON received"},
      {R"({"tip":1}})", kError, "Orsolt: Invalid JSON received"},
      {"[1,2]", kError, "Orsolt: A message that is no JSON object was dropped"},
      {R"("7")", kError, "Orsolt: A message that is no JSON object was dropped"},
      {"null", kError, "Orsolt: A message that is no JSON object was dropped"},
      {R"({"tip":"7.0"})", kError, R"(Orsolt: Failed to parse tip from JSON: {"tip":"7.0"})"},
      {R"({"tip":""})", kError, R"(Orsolt: Failed to parse tip from JSON: {"tip":""})"},
      {R"({"gameroom":{}})", kError, R"(Orsolt: Failed to parse tip from JSON: {"gameroom":{}})"},
      {R"({"tip":0})", kWarning, "Orsolt: Unhandled tip: 0"},
      {R"({"tip":10})", kWarning, "Orsolt: Unhandled tip: 10"},
      {R"({"tip":23})", kWarning, "Orsolt: Unhandled tip: 23"},
      {R"({"tip":-1})", kWarning, "Orsolt: Unhandled tip: -1"},
      {R"({"tip":5})", kDebug, "Tip ::: 5"},
      {R"({"tip":19})", kDebug, "Tip ::: 19"},
      {R"({"tip":3})", kDebug, "Orsolt player unreachable from RTM"},
      {R"({"tip":" 18 "})", kDebug, "Tip ::: 18"},
  };
  for (const auto& c : cases) {
    Receive(c.text);
    // Contains lets a message log further lines. Lines() and TakeErrors() both use up what they
    // return, so each case is judged on its own output.
    EXPECT_THAT(Lines(), testing::Contains(fmt::format("{} {}", c.level, c.line))) << c.text;
    EXPECT_EQ(TakeErrors().size(), c.level == kError ? 1 : 0) << c.text;
  }
  // Counted over the whole table: one of its messages stops the matchmaking, and the rest must
  // not.
  EXPECT_EQ(stops, 1);
}

TEST_F(LobbyMessages, TheLobbyHearsEverySeatInOrder) {
  std::vector<std::string> seats;
  Subscription adding = MultiplayerManager::onAddPlayerEvent.Subscribe([&](int i, const std::string& name,
                                                                           const std::string& picture,
                                                                           const std::string& id, bool owner, bool bot,
                                                                           int timer, int colour, int count) {
    seats.push_back(fmt::format("{} {} {} {} {} {} {} {} {}", i, name, picture, id, owner, bot, timer, colour, count));
  });
  // Sets the flag, so that the message below can be seen to clear it.
  online.room().Kick();
  Receive(R"({"tip":1,"gameroom":{"currentcountdown":15},"playerdata":[
      {"name":"Adalbertina1","profileicon":"a.png","playerid":"r_1","isowner":true,"isbot":false,"color":1},
      {"name":"Bo","playerid":"r_2","isowner":"False","isbot":"true","color":"3"},
      {"playerid":"r_3","isowner":false,"isbot":false,"color":0}]})");
  // A name of 12 letters is cut to its first 7 and two dots. Missing names and pictures become
  // empty texts, which is why some spaces stand side by side. The 15 is the room's countdown, and
  // the closing 3 is the number of seats.
  EXPECT_THAT(seats, ElementsAre("0 Adalber.. a.png r_1 true false 15 1 3", "1 Bo  r_2 false true 15 3 3",
                                 "2   r_3 false false 15 0 3"));
  EXPECT_EQ(online.totalPlayers, 3);
  EXPECT_FALSE(online.kickedfromroom);

  // An empty room changes the count and nothing else.
  seats.clear();
  // The first message cleared the flag, so it is set again to show that an empty list leaves it
  // alone.
  online.room().Kick();
  Receive(R"({"tip":1,"gameroom":{"currentcountdown":15},"playerdata":[]})");
  EXPECT_THAT(seats, IsEmpty());
  EXPECT_EQ(online.totalPlayers, 0);
  EXPECT_TRUE(online.kickedfromroom);

  // A seat that cannot be read ends the kind there, and the count stands.
  for (const char* bad : {R"("isbot":false,"color":2)", R"("isowner":true,"isbot":false,"color":7)"}) {
    // Doubled braces are fmt's way to write one brace. The first fragment has no isowner and the
    // second has the colour 7, so both fail at the second seat.
    Receive(fmt::format(R"({{"tip":1,"gameroom":{{"currentcountdown":15}},"playerdata":[
        {{"playerid":"r_1","isowner":true,"isbot":false,"color":1}},{{"playerid":"r_2",{}}}]}})",
                        bad));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Orsolt Exception in case 1 (ADD_PLAYER): "))) << bad;
  }
  // Both messages raised r_1 before r_2 failed, which makes two seats. The count is still the 0 of
  // the empty room and not 2, so it changes only when the list is read to its end.
  EXPECT_EQ(seats.size(), 2);
  EXPECT_EQ(online.totalPlayers, 0);

  // Without a listener the kind stops before it reads a seat: this one lacks isowner, isbot and
  // color, yet the error is about the listener.
  adding.Cancel();
  Receive(R"({"tip":1,"gameroom":{"currentcountdown":15},"playerdata":[{"playerid":"r_1"}]})");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nobody is there to show the seats")));
}

TEST_F(LobbyMessages, AColourThatCannotBeReadCostsOnlyItsSeat) {
  std::vector<std::string> picked, wished;
  const Subscription picking = MultiplayerManager::onSelectColorEvent.Subscribe(
      [&](int i, int colour, const std::string& id) { picked.push_back(fmt::format("{} {} {}", i, colour, id)); });
  const Subscription wishing = MultiplayerManager::onWantColorEvent.Subscribe(
      [&](int i, int colour, const std::string& id) { wished.push_back(fmt::format("{} {} {}", i, colour, id)); });
  // The index that is raised is the place in the message, so the third seat keeps its 2 although
  // the second was skipped. Its missing id becomes an empty text.
  Receive(R"({"tip":6,"playerdata":[{"color":2,"playerid":"r_1"},{"color":"red","playerid":"r_2"},{"color":0}]})");
  Receive(R"({"tip":9,"playerdata":[{"wantcolor":9,"playerid":"r_1"},{"wantcolor":4}]})");
  EXPECT_THAT(picked, ElementsAre("0 2 r_1", "2 0 "));
  EXPECT_THAT(wished, ElementsAre("1 4 "));
  EXPECT_EQ(ports.log.Count("Orsolt Exception in case 6 loop index 1: "), 1);
  EXPECT_EQ(ports.log.Count("Orsolt Exception in case 9 loop index 0: "), 1);
}

TEST_F(LobbyMessages, AClosedRoomFixesTheSeatsUnlessThePlayerWasKicked) {
  std::vector<std::string> blocks;
  const Subscription blocking = MultiplayerManager::onRoomBlockEvent.Subscribe(
      [&](int colour, const std::string& id, const std::vector<ParticipantDetails>& seats) {
        blocks.push_back(fmt::format("{} {} {}", colour, id, seats.size()));
      });
  const char* closed = R"({"tip":12,"playerdata":[{"playerid":"r_1","color":2,"name":"Ann"},
      {"playerid":"r_2","color":"4","name":"Bob"}]})";
  online.room().Joined("r_2");
  Receive(closed);
  Receive(closed);
  // The event carries the colour and id of the player's own seat, found through the id given to
  // Joined(), and then the number of seats held. A repeated message adds its seats to those
  // already there: 2, then 4.
  EXPECT_THAT(blocks, ElementsAre("4 r_2 2", "4 r_2 4"));
  ASSERT_EQ(online.playerdetailsroomblock.size(), 4);
  EXPECT_EQ(online.playerdetailsroomblock[1].ToString(), "Player ID: r_2, Color: 4");
  EXPECT_EQ(online.playerdetailsroomblock[1].PlayerName, "Bob");

  // Two missing ids are the same.
  online.room().Joined("");
  Receive(R"({"tip":12,"playerdata":[{"color":3}]})");
  // A seat without an id matches the empty own id, so its colour 3 is the player's. The single
  // seat shows that the list began anew after Joined().
  EXPECT_EQ(blocks.back(), "3  1");

  online.room().Kick();
  Receive(closed);
  EXPECT_EQ(blocks.size(), 3);
  // The one seat is still that of the message before the kick.
  EXPECT_EQ(online.playerdetailsroomblock.size(), 1);
}

TEST_F(LobbyMessages, AKickCountsForThePlayerItNamesOnce) {
  std::vector<std::string> kicks;
  const Subscription kicking =
      MultiplayerManager::kickedFromRoom.Subscribe([&](const std::string& message) { kicks.push_back(message); });
  online.room().Joined("r_2");
  // The first sender is not this player and the second message lists no seat, so neither is a
  // kick. The third lists two seats and still raises a single event.
  Receive(R"({"tip":16,"senderid":"r_1","playerdata":[{"playerid":"r_1"}]})");
  Receive(R"({"tip":16,"senderid":"r_2","playerdata":[]})");
  EXPECT_THAT(kicks, IsEmpty());
  Receive(R"({"tip":16,"senderid":"r_2","playerdata":[{"playerid":"r_1"},{"playerid":"r_2"}]})");
  EXPECT_THAT(kicks, ElementsAre("You have exceeded skip turns.\nYou have been kicked from game."));
  EXPECT_TRUE(online.kickedfromroom);
}

TEST_F(LobbyMessages, OutsideTheMenuALeaveOnlyUpdatesTheSeats) {
  std::vector<std::string> left;
  const Subscription leaving = MultiplayerManager::updateProfilesOnOpponentLeft.Subscribe(
      [&](int i, int colour, const std::string& name, const std::string& picture, const std::string& id) {
        left.push_back(fmt::format("{} {} {} {} {}", i, colour, name, picture, id));
      });
  // Here a colour never costs the seat, unlike in the choice of colours: "2.7" is cut to 2 and "x"
  // becomes 0.
  Receive(R"({"tip":2,"playerdata":[{"color":"2.7","name":"Ann","playerid":"r_1"},{"color":"x"}]})");
  EXPECT_THAT(left, ElementsAre("0 2 Ann  r_1", "1 0   "));
}

}  // namespace
}  // namespace kestrune
