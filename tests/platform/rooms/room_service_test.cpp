/*
 * Checks the server's room operations by name, along two paths. RoomServer's requests travel from
 * simulated phones and are judged by the status of the reply. RefereedRoom is itself the hub: the
 * service registers its handlers there, Ask calls them directly, a refusal comes as a thrown
 * wire::Refusal, and events sent to players are gathered for the test to read. On that path time
 * stands still until a test advances the network's clock, and timed work is done when it calls
 * Tick.
 */
#include "server/rooms/room_service.h"

#include "support/platform_test.h"

namespace kestrune {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using wire::Json;
using wire::Status;

// A complete request for a private room of three, in which `changes` replaces terms by key:
// Terms({{"size", 2}}) differs from the default in its size alone.
Json Terms(const Json& changes = Json::object()) {
  Json terms{{"variant", 7}, {"size", 3},  {"automatch", false}, {"endless", false},
             {"timeout", 0}, {"least", 2}, {"mask", 0},          {"guests", Json::array()}};
  terms.update(changes);
  return terms;
}

// The number is 1 in each letter, even when one player sends several; the tests expect all of them
// to be handled. The text travels as base64, as the operation expects.
Json Letter(const Json& room, const std::string& to, const std::string& text = "hello") {
  const server::Blob bytes(text.begin(), text.end());
  return {{"room", room["id"]}, {"number", 1}, {"to", to}, {"data", wire::ToBase64(bytes)}, {"reliable", true}};
}

class RoomServer : public PlatformTest {
 protected:
  Json Create(sim::Phone& phone, const Json& changes = Json::object()) {
    // at() throws if the reply has no room, so a refused request ends the test here and not at
    // some later check.
    return Ask(phone, "room.create", Terms(changes)).body.at("room");
  }
  Status Join(sim::Phone& phone, const Json& room) { return Ask(phone, "room.join", {{"code", room["code"]}}).status; }

  sim::Phone &ann = Linked("ann"), &bob = Linked("bob"), &eve = Linked("eve");
};

TEST_F(RoomServer, MatchesOnlyThoseWhoAskForTheSameAndCanBeReached) {
  // Players whose masks share a bit are kept apart: 0b01 and 0b11 share the low bit and do not
  // match, while 0b01 and 0b10 share none and do.
  const Json open{{"automatch", true}, {"mask", 0b01}};
  const Json first = Create(ann, open)["id"];
  const struct {
    Json changes;
    bool matched;
  } cases[] = {{{{"variant", 8}}, false},    {{{"size", 4}}, false},    {{{"automatch", false}}, false},
               {{{"endless", true}}, false}, {{{"mask", 0b11}}, false}, {{{"mask", 0b10}}, true}};
  for (const auto& c : cases) {
    // The case is laid over this default, so that the one with automatch false can switch it off
    // again.
    Json changes{{"automatch", true}};
    changes.update(c.changes);
    EXPECT_EQ(Create(bob, changes)["id"] == first, c.matched) << c.changes;
  }

  const Json hidden = Create(bob)["id"];
  ann.Kill();
  // Gives the server time to notice that Ann's phone is gone. Eve's mask is 0 and clashes with
  // nothing, so it is Ann's absence that keeps her out of the first room; Bob's is closed to her
  // because it is private.
  simulator.Wait(10);
  EXPECT_THAT(Create(eve, {{"automatch", true}})["id"], Not(testing::AnyOf(first, hidden)));
}

TEST_F(RoomServer, KeepsOutsidersOutAndOrdersToTheOwner) {
  const Json room = Create(ann, {{"guests", {UserId(bob)}}});
  // Ann's seat id is offered as if it were an invitation, which it is not, so accepting it must
  // fail.
  const Json id{{"room", room["id"]}}, invitation{{"invitation", room["participants"][0]["id"].get<std::string>()}};
  const Json bobs = {{"invitation", Ask(bob, "room.invitations").body["invitations"][0]["id"]}};
  const Json kick{{"room", room["id"]}, {"participants", {room["participants"][0]["id"]}}};
  // Eve gets a room of her own, so that the refusals below do not come merely from her being in
  // none.
  Create(eve);
  EXPECT_TRUE(Ask(eve, "room.invitations").body["invitations"].empty());
  const std::pair<const char*, Json> tries[] = {
      {"room.accept", bobs},       {"room.decline", bobs},
      {"room.accept", invitation}, {"room.send", Letter(room, "all")},
      {"room.start", id},          {"room.kick", kick},
      {"room.leave", id},          {"room.resume", {{"room", room["id"]}, {"heard", 0}}}};
  // An outsider is told kNotFound even for the owner's orders, whereas Bob, who has a seat, is
  // told kForbidden for the same ones below.
  for (const auto& [op, body] : tries) EXPECT_EQ(Ask(eve, op, body).status, Status::kNotFound) << op;

  EXPECT_EQ(Ask(bob, "room.accept", bobs).body["room"]["participants"].size(), 2);
  EXPECT_EQ(Ask(bob, "room.kick", kick).status, Status::kForbidden);
  EXPECT_EQ(Ask(bob, "room.start", id).status, Status::kForbidden);
  EXPECT_EQ(Ask(bob, "room.send", Letter(room, "all", std::string(5000, 'x'))).status, Status::kBadRequest);
  EXPECT_EQ(Ask(bob, "room.create", Terms({{"size", 9}})).status, Status::kBadRequest);
  EXPECT_TRUE(Ask(ann, "room.start", id).ok());
  // One of the three seats is still free, so it is the start of the room that shuts Eve out.
  EXPECT_EQ(Join(eve, room), Status::kConflict);
  EXPECT_TRUE(Ask(bob, "room.leave", id).ok());
}

TEST_F(RoomServer, SlowsTheGuessingOfCodesAndLogsNone) {
  const Json room = Create(ann);
  // These five use up Eve's tries. The sixth is refused although its code is right, while Bob gets
  // in at once, so tries are counted for each player and not for the room.
  for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(Join(eve, {{"code", "1"}}), Status::kNotFound);
  EXPECT_EQ(Join(eve, room), Status::kTooMany);
  EXPECT_EQ(Join(bob, room), Status::kOk);
  simulator.Wait(12);
  EXPECT_EQ(Join(eve, room), Status::kOk);
  EXPECT_THAT(simulator.network().log, Not(Contains(HasSubstr(room["code"].get<std::string>()))));
}

// Echoes what it hears to everyone, but for three orders. Told to "wait", it says "tick" at each tick it is given
// and asks for none for a while after.
class EchoReferee final : public server::Referee {
 public:
  // Both references are kept, so the room and the clock must outlive the referee.
  EchoReferee(server::Room& room, server::Environment& clock) : room_(room), clock_(clock) {}

  void OnJoined(server::UserId user) override {
    FailIfBroken();
    room_.Send(user, "welcome");
  }
  void OnLeft(server::UserId) override { room_.Broadcast("gone"); }
  // "start" and "kick me" return before the broadcast and are not echoed. Any other message is,
  // "break" included, since its failure shows only at the next join or tick. Each echoed message
  // sets `broken_` anew, so a later one would mend the referee, while `waits_` stays set for good.
  void OnMessage(server::UserId user, std::string_view message) override {
    if (message == "start") return room_.Start();
    if (message == "kick me") return room_.Kick(user);
    broken_ = message == "break";
    waits_ = waits_ || message == "wait";
    room_.Broadcast(message);
  }
  // Returns the time on the clock at which it next wants a tick: 0 puts nothing off, and after a
  // "tick" it is ten seconds from now.
  double Tick() override {
    FailIfBroken();
    if (!waits_) return 0;
    room_.Broadcast("tick");
    return clock_.Now() + kWait;
  }

  static constexpr double kWait = 10;
  // A literal, so the view stays valid. One of the messages in the test of a player who comes back
  // begins with this very text.
  std::string_view Vocabulary() const override { return R"({"tip":13,"playerdata":[)"; }

 private:
  void FailIfBroken() const {
    if (broken_) throw std::runtime_error("broken");
  }

  server::Room& room_;
  server::Environment& clock_;
  bool broken_ = false, waits_ = false;
};

class RefereedRoom : public testing::Test, public server::Hub {
 protected:
  void Handle(std::string op, Handler handler) override { handlers_[op] = std::move(handler); }
  void Route(std::string, HttpHandler) override {}
  // `told` keeps each room event whole, numbers included, and `heard` a short line for it: the
  // kind, or for a message the sender and the decoded text, as in "server: hello".
  void Send(server::UserId user, std::string name, Json event) override {
    if (name != "room.event") return;
    told[user].push_back(event);
    if (event["kind"] != "message") return heard[user].push_back(event["kind"]);
    const auto bytes = wire::Bytes(event, "data");
    heard[user].push_back(wire::Text(event, "from") + ": " + std::string(bytes.begin(), bytes.end()));
  }
  bool IsOnline(server::UserId) const override { return true; }
  const server::Settings& settings() const override { return settings_; }
  server::Environment& environment() override { return network_; }
  server::Database& database() override { return network_.database(); }
  server::Accounts& accounts() override { return accounts_; }

  Json Ask(server::UserId user, const std::string& op, const Json& body) { return handlers_.at(op)(user, body); }

  server::Settings settings_;
  sim::Network network_{settings_, 1};
  server::Accounts accounts_{database(), network_};
  // Must be declared before `rooms`: members are built in the order of declaration, and the
  // service registers its operations here while it is being built.
  std::map<std::string, Handler> handlers_;
  server::RoomService rooms{*this, [this](server::Room& room) { return std::make_unique<EchoReferee>(room, network_); }};
  std::map<server::UserId, std::vector<std::string>> heard;
  std::map<server::UserId, std::vector<Json>> told;
  const server::UserId ann = accounts_.CreateGuest(), bob = accounts_.CreateGuest();
};

TEST_F(RefereedRoom, RelaysNothingAndObeysOnlyTheReferee) {
  const Json room = Ask(ann, "room.create", Terms({{"size", 2}}))["room"];
  const Json bobs_id = Ask(bob, "room.join", {{"code", room["code"]}})["room"]["participants"][1]["id"];
  for (const Json& to : {Json("all"), Json("others"), bobs_id})
    EXPECT_THROW(Ask(ann, "room.send", Letter(room, to)), wire::Refusal) << to;
  // Ann made the room, yet with a referee even she may neither start it nor kick anyone.
  EXPECT_THROW(Ask(ann, "room.start", {{"room", room["id"]}}), wire::Refusal);
  EXPECT_THROW(Ask(ann, "room.kick", {{"room", room["id"]}, {"participants", {bobs_id}}}), wire::Refusal);

  for (const char* text : {"hello", "start", "kick me"}) Ask(bob, "room.send", Letter(room, "server", text));
  // No "server: gone" is expected: OnLeft is not called for a player whom the referee itself has
  // kicked.
  EXPECT_THAT(heard[ann], ElementsAre("server: welcome", "joined", "server: hello", "started", "left"));
  EXPECT_THAT(heard[bob], ElementsAre("server: welcome", "server: hello", "started", "kicked"));
}

TEST_F(RefereedRoom, IsTickedWhenItAsksOrWhenSomethingHasHappenedSince) {
  const Json room = Ask(ann, "room.create", Terms())["room"];
  Ask(ann, "room.send", Letter(room, "server", "wait"));
  // Counts every tick so far, so a number that stays the same means that this call of rooms.Tick()
  // did not reach the referee.
  const auto ticks = [&] {
    rooms.Tick();
    return std::ranges::count(heard[ann], "server: tick");
  };
  EXPECT_EQ(ticks(), 1);
  // With the first tick at second 0, the next is due at 10, and at 9 nothing happens. The join and
  // the message then bring ticks at 9, each asking for 19, which the later advance of 10 reaches
  // exactly.
  network_.Advance(EchoReferee::kWait - 1);
  EXPECT_EQ(ticks(), 1);
  Ask(bob, "room.join", {{"code", room["code"]}});
  EXPECT_EQ(ticks(), 2) << "after a join";
  Ask(bob, "room.send", Letter(room, "server"));
  EXPECT_EQ(ticks(), 3) << "after a message";
  EXPECT_EQ(ticks(), 3);
  network_.Advance(EchoReferee::kWait);
  EXPECT_EQ(ticks(), 4) << "when it asked to be";
  Ask(bob, "room.leave", {{"room", room["id"]}});
  EXPECT_EQ(ticks(), 5) << "after a leave";
}

TEST_F(RefereedRoom, KeepsNoSeatsForGuestsAmongStrangers) {
  const Json guests{{"guests", {std::to_string(bob)}}};
  Json open = Terms({{"automatch", true}});
  Ask(ann, "room.create", open);
  // Guests are refused in a room for strangers both when invited afterwards and when named at its
  // creation; the same guests are welcome in a private room.
  EXPECT_THROW(Ask(ann, "room.invite", guests), wire::Refusal);
  open.update(guests);
  EXPECT_THROW(Ask(ann, "room.create", open), wire::Refusal);

  Ask(ann, "room.create", Terms(guests));
  EXPECT_EQ(Ask(bob, "room.invitations", {})["invitations"].size(), 1);
}

TEST_F(RefereedRoom, AFailingRefereeSeatsNobodyAndHoldsUpNoOtherRoom) {
  const Json broken = Ask(ann, "room.create", Terms())["room"];
  Ask(ann, "room.send", Letter(broken, "server", "break"));
  // The referee throws a plain runtime_error from OnJoined and not a Refusal, hence ANY. Ann's
  // last line is "left", so the seat given to Bob has been taken back.
  EXPECT_ANY_THROW(Ask(bob, "room.join", {{"code", broken["code"]}}));
  EXPECT_EQ(heard[ann].back(), "left");

  const Json later = Ask(bob, "room.create", Terms())["room"];
  rooms.OnOffline(bob);
  network_.Advance(server::Room::kSeatHeldSeconds);
  // The broken room's referee throws in this tick, yet Bob's room must still be served: his seat
  // there has been held for its full time and is now given up, which the refused resume shows.
  rooms.Tick();
  EXPECT_THROW(Ask(bob, "room.resume", {{"room", later["id"]}, {"heard", 1}}), wire::Refusal);
  EXPECT_THAT(network_.log, Contains(HasSubstr("broken")));
}

TEST_F(RefereedRoom, TellsOneWhoComesBackWhatItMissedAsTheOthersWereTold) {
  const Json room = Ask(ann, "room.create", Terms())["room"];
  Ask(bob, "room.join", {{"code", room["code"]}});
  const std::size_t before = told[bob].size();
  const std::int64_t heard_last = told[bob].back()["number"];
  rooms.OnOffline(bob);
  // A newcomer's "joined" goes to those already seated and its welcome to itself alone. With the
  // three echoes that makes the 4 events read from the end of Ann's list.
  Ask(accounts_.CreateGuest(), "room.join", {{"code", room["code"]}});
  for (const char* text : {R"({"tip":13,"playerdata":[{"name":"Zoë"}]})", "", "hello"})
    Ask(ann, "room.send", Letter(room, "server", text));
  const std::vector<Json> meanwhile(told[ann].end() - 4, told[ann].end());

  Ask(bob, "room.resume", {{"room", room["id"]}, {"heard", heard_last}});
  ASSERT_EQ(told[bob].size(), before + meanwhile.size());
  for (std::size_t i = 0; i < meanwhile.size(); ++i) {
    Json missed = told[bob][before + i], other = meanwhile[i];
    // Numbers are counted for each player, so Bob's go on from the last he heard without a gap.
    // They differ from Ann's and are removed before the events are compared.
    EXPECT_EQ(missed["number"], heard_last + 1 + static_cast<std::int64_t>(i));
    missed.erase("number");
    other.erase("number");
    EXPECT_EQ(missed, other) << i;
  }
}

// As many as the protocol promises to keep, which is a number the devices rely on, not whatever the stream keeps.
TEST_F(RefereedRoom, TellsOneWhoComesBackAllThatIsKept) {
  constexpr int kPromised = 512;
  const Json room = Ask(ann, "room.create", Terms())["room"];
  Ask(bob, "room.join", {{"code", room["code"]}});
  const std::int64_t heard_last = told[bob].back()["number"];
  rooms.OnOffline(bob);
  for (int i = 0; i < kPromised; ++i) {
    // 512 steps of 0.02 make 10.24 seconds, during which Bob's seat must still be held.
    network_.Advance(0.02);
    Ask(ann, "room.send", Letter(room, "server", std::to_string(i)));
  }
  Ask(bob, "room.resume", {{"room", room["id"]}, {"heard", heard_last}});
  // The welcome from before the loss, and then every message, from "server: 0" at index 1 to
  // "server: 511".
  ASSERT_EQ(heard[bob].size(), 1 + kPromised);
  EXPECT_EQ(heard[bob][1], "server: 0");
  EXPECT_EQ(heard[bob].back(), fmt::format("server: {}", kPromised - 1));
}

TEST_F(RefereedRoom, GivesUpTheSeatOfOneWhoHasMissedMoreThanIsKept) {
  const Json room = Ask(ann, "room.create", Terms())["room"];
  Ask(bob, "room.join", {{"code", room["code"]}});
  rooms.OnOffline(bob);
  // With `<=` this sends one message more than the stream keeps, so the first that Bob missed is
  // no longer there.
  for (std::size_t i = 0; i <= server::EventStream::kMostKept; ++i) {
    network_.Advance(0.02);
    Ask(ann, "room.send", Letter(room, "server"));
  }
  EXPECT_THROW(Ask(bob, "room.resume", {{"room", room["id"]}, {"heard", 1}}), wire::Refusal);
  // The refusal comes before anything is sent, so Bob is not given a part of what he missed. Ann
  // hears the referee's "gone", because OnLeft is called for a seat given up in this way.
  EXPECT_THAT(heard[bob], ElementsAre("server: welcome"));
  EXPECT_EQ(heard[ann].back(), "server: gone");
}

// Rooms without a referee, which only pass messages on; they are made on the same hub, and take its operations over.
class PlainRoom : public RefereedRoom {
 protected:
  // The base class and its `rooms` are built first, so this service registers last and its
  // handlers replace the earlier ones. Given no maker of referees, its rooms have none.
  server::RoomService plain{*this};
};

// However it empties, an empty room is put away at the next tick, so that rooms nobody is in do not fill the server.
TEST_F(PlainRoom, IsPutAwayAtTheTickAfterTheLastHasGone) {
  // Looks at all rooms, which works because each part of the test begins after the room before it
  // has been put away.
  const auto put_away = [&] {
    plain.Tick();
    return plain.rooms().empty();
  };
  const Json left = Ask(ann, "room.create", Terms())["room"];
  Ask(bob, "room.join", {{"code", left["code"]}});
  Ask(ann, "room.leave", {{"room", left["id"]}});
  EXPECT_FALSE(put_away());
  Ask(bob, "room.leave", {{"room", left["id"]}});
  EXPECT_TRUE(put_away()) << "when the last has left";

  const Json lost = Ask(ann, "room.create", Terms())["room"];
  plain.OnOffline(ann);
  network_.Advance(server::Room::kSeatHeldSeconds - 1);
  EXPECT_FALSE(put_away());
  network_.Advance(1);
  EXPECT_TRUE(put_away()) << "when the seat of the last, who had lost the link, was given up";

  // Ann is alone and the terms ask for at least 2, so the room fails after its 5 seconds.
  const Json timed = Ask(ann, "room.create", Terms({{"timeout", 5}}))["room"];
  network_.Advance(5);
  EXPECT_TRUE(put_away()) << "when it timed out with too few in it";
}

// A room that has started is open to strangers again when a seat frees up only if it is endless.
TEST_F(PlainRoom, LetsStrangersIntoAStartedRoomOnlyIfItIsEndless) {
  for (const bool endless : {false, true}) {
    // With two seats the second player fills the room, and it starts. The room left over from the
    // first round cannot disturb the second, since its `endless` differs and so never matches.
    const Json terms = Terms({{"automatch", true}, {"endless", endless}, {"size", 2}});
    const server::UserId first = accounts_.CreateGuest(), second = accounts_.CreateGuest(),
                         third = accounts_.CreateGuest();
    const Json room = Ask(first, "room.create", terms)["room"];
    ASSERT_EQ(Ask(second, "room.create", terms)["room"]["id"], room["id"]);
    Ask(second, "room.leave", {{"room", room["id"]}});
    EXPECT_EQ(Ask(third, "room.create", terms)["room"]["id"] == room["id"], endless) << endless;
  }
}

}  // namespace
}  // namespace kestrune
