// The room client under events that are late or odd. The test plays the SDK.
#include "support/room_listener.h"
#include "support/scripted_sdk_test.h"

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Records what the client passes to the SDK and lets a test fire the events in any order. The
// proxies in sdk belong to the latest room, while native is registered once for the client and
// serves every room.
class RoomEvents : public ScriptedSdkTest {
 protected:
  using NativeCallback = std::function<void(const std::uint8_t*, std::int32_t, const char*, std::int32_t)>;
  // What the client gave the SDK for one room.
  struct Proxies {
    // update comes with the builder's constructor, the other three through its setters.
    Value update, status, link, messages;
  };

  RoomEvents() {
    // This message path is a plain function and names no room, so the client itself must decide
    // which room a message is for.
    bridge::DefineEntryPoint("msgsndn", "SetRealTimeMsgCallback",
                             std::function([this](NativeCallback callback) { native = std::move(callback); }));
    const std::string config = JavaUtil::SdkName("games.multiplayer.realtime.RoomConfig");
    bridge::DefineClass(config).On("createAutoMatchCriteria", [](int, int, int) {});
    bridge::DefineClass(config + "$Builder").Constructor([this](Value update) { return Builder(update); });
    Service("Players").On("getCurrentPlayer", [](Value) { return PlayerRecord("me"); });
    bridge::Proxy& service = Service("RealTimeMultiplayer");
    service.On("create", [this](Value, Value, bool) {
      // exchange clears the flag as it throws, so only one creation fails and the next can
      // succeed.
      if (std::exchange(create_throws, false)) throw bridge::Error("no service");
    });
    service.On("sendReliableMessageToGameServer", [this](Value, const Bytes&) { calls.push_back("send"); });
    for (const std::string leave : {"leave", "leaveEndlessRoom"}) {
      service.On(leave, [this, leave](Value, Value, const std::string& id) {
        calls.push_back(fmt::format("{} {}", leave, id));
      });
    }
    SignIn();
  }

  Value Builder(const Value& update) {
    // Starts a new set for each room and clears the other three. A test that needs the old proxies
    // has to copy sdk before the next Create().
    sdk = {.update = update};
    const auto builder = Record({{"build", {}}});
    for (const char* setter : {"setMatchmakingTimeoutSeconds", "setAutoMatchCriteria"})
      builder->On(setter, [](Value) {});
    builder->On("setConnectionCallback", [this](Value proxy, int) { sdk.link = proxy; })
        .On("setMessageReceivedListener", [this](Value proxy) { sdk.messages = proxy; })
        .On("setRoomStatusUpdateListener", [this](Value proxy) { sdk.status = proxy; });
    return builder;
  }

  static Value List(const bridge::Texts& ids) {
    const auto list = Record({{"size", ids.size()}});
    list->On("get", [ids](std::size_t index) { return ids.at(index); });
    return list;
  }

  // A room that these have joined. Participant ids are player ids here.
  static Value Room(const bridge::Texts& joined = {"me", "bea"}) {
    // The id is "r" for every room, so it cannot tell an old room from a new one. Rooms differ
    // only in who is listed; each participant counts as joined and connected.
    const auto room = Record({{"getRoomId", "r"}, {"getParticipantIds", List(joined)}});
    room->On("getParticipantId", [](std::string player) { return player; }).On("getParticipant", [](std::string id) {
      return Record({{"getParticipantId", id},
                     {"getDisplayName", id},
                     {"getStatus", static_cast<int>(Participant::ParticipantStatus::Joined)},
                     {"getPlayer", {}},
                     {"isConnectedToRoom", true},
                     {"getCreatedTimestamp", 0}});
    });
    return room;
  }

  static IRealTimeMultiplayerClient& client() { return platform().RealTime(); }
  // With a variant and a size of 0, whose setters the builder above does not have.
  void Create() { client().CreateQuickGame(1, 3, 0, &listener, &listener, 0, 0, true); }
  // Takes the set-up lines, so a test starts with nothing heard. The ASSERT ends only this helper
  // when it fails, not the test that called it.
  void Connect() {
    Create();
    sdk.update.Call("onRoomCreated", 0, Room());
    sdk.status.Call("onConnectedToRoom", Room());
    ASSERT_THAT(Heard(), ElementsAre("20%", "30%", "in room"));
  }
  void Receive(std::string_view text) { native(ToBytes(text).data(), 1, "bea", static_cast<int>(text.size())); }
  // Returns what was heard since the last call, after giving queued news two frames to arrive.
  RoomListener::Lines Heard() {
    RunFrames(2);
    return listener.Take();
  }

  RoomListener listener;
  Proxies sdk;
  NativeCallback native;
  std::vector<std::string> calls;
  bool create_throws = false;
};

TEST_F(RoomEvents, EveryFailedSetUpIsReportedOnceAndFreesTheClient) {
  // During set-up even a peer that leaves or declines ends the room. The lambdas read sdk when
  // they run, so each uses the proxies of its own Create().
  const std::function<void()> failures[] = {
      [&] { sdk.update.Call("onRoomCreated", 7, nullptr); },
      [&] { sdk.update.Call("onJoinedRoom", 7, nullptr); },
      [&] { sdk.update.Call("onRoomConnected", 7, Room()); },
      [&] { sdk.status.Call("onPeerLeft", Room(), nullptr); },
      [&] { sdk.status.Call("onPeerDeclined", Room(), List({})); },
  };
  for (const auto& fail : failures) {
    Create();
    fail();
    // The repeated event must add neither a second "failed" nor a second leave.
    fail();
    EXPECT_THAT(Heard(), ElementsAre("failed")) << &fail - failures;
  }
  // Only the last three events carry a room, so only they have something to leave.
  EXPECT_THAT(calls, ElementsAre("leave r", "leave r", "leave r"));

  create_throws = true;
  // The exception reaches the caller and the listener hears "failed" as well. Connecting
  // afterwards shows that the client was freed.
  EXPECT_THROW(Create(), bridge::Error);
  EXPECT_THAT(Heard(), ElementsAre("failed"));
  Connect();
}

TEST_F(RoomEvents, AnOldRoomCannotTouchTheNext) {
  Create();
  const Proxies old = sdk;
  old.status.Call("onConnectedToRoom", Room());
  // No frame runs before LeaveRoom(), so the message is still queued when its room is given up and
  // has to be dropped then.
  Receive("queued for the old room");
  client().LeaveRoom();
  Create();
  old.update.Call("onRoomConnected", 0, Room());
  old.link.Call("onConnectionLostRetrying");
  EXPECT_THAT(Heard(), IsEmpty());

  sdk.update.Call("onRoomCreated", 0, Room());
  EXPECT_THAT(Heard(), ElementsAre("20%"));
  EXPECT_FALSE(client().IsRoomConnected());
  sdk.update.Call("onRoomConnected", 0, Room());
  // These arrive while the new room is connected and could end it if they were taken for its own.
  old.update.Call("onLeftRoom", 0, "r");
  old.status.Call("onKickedFromRoom", Room());
  old.messages.Call("onRealTimeMessageReceived", nullptr);
  EXPECT_THAT(Heard(), ElementsAre("20%", "set up"));
  EXPECT_TRUE(client().IsRoomConnected());
}

TEST_F(RoomEvents, AKickIsRememberedForItsOwnRoomOnly) {
  // Kicked before the connection is reported, so nobody is told.
  Create();
  sdk.status.Call("onPeerKickedFromRoom", Room(), nullptr);
  sdk.status.Call("onKickedFromRoom", Room());
  EXPECT_THAT(Heard(), IsEmpty());

  Connect();
  sdk.status.Call("onPeerLeft", Room({"me", "cy", "al"}), nullptr);
  // The list is unchanged, so this only notes that the next one to go was kicked. When al is
  // missing from the following list he is reported as kicked; cy, who goes after him, simply
  // "went".
  sdk.status.Call("onPeerKickedFromRoom", Room({"me", "cy", "al"}), nullptr);
  sdk.status.Call("onPeerLeft", Room({"me", "cy"}), nullptr);
  sdk.status.Call("onPeerLeft", Room({"me"}), nullptr);
  client().LeaveRoom();
  EXPECT_THAT(Heard(), ElementsAre("came al,cy", "went bea", "kicked al", "went cy", "left"));

  Connect();
  sdk.status.Call("onKickedFromRoom", Room());
  // A new room can be created right after the kick, and the news of the kick, still queued at that
  // point, is delivered all the same.
  Create();
  EXPECT_THAT(Heard(), ElementsAre("kicked"));
}

TEST_F(RoomEvents, BadMessagesSpoilNoOthers) {
  Connect();
  const std::uint8_t byte = 'x';
  // Null data with a length, a negative length and a missing sender are each dropped.
  native(nullptr, 1, "bea", 4);
  native(&byte, 1, "bea", -1);
  native(&byte, 1, nullptr, 1);
  Receive(RoomListener::kPoison);
  // Null data with length 0 is a valid empty message. The 0 flag marks it as not reliable, which
  // the listener writes as "mutters".
  native(nullptr, 0, "bea", 0);
  sdk.messages.Call(
      "onRealTimeMessageReceived",
      Record({{"getMessageData", ToBytes("hi")}, {"isReliable", true}, {"getSenderParticipantId", "cy"}}));
  EXPECT_THAT(Heard(), ElementsAre("bea mutters ", "cy says hi"));
}

TEST_F(RoomEvents, ALeaveWaitsForTheRoomAndIsEndlessFromTheFirstServerMessageOn) {
  Create();
  // There is no room yet, so neither the message nor the leave reaches the service. The message
  // still switches later leaves to leaveEndlessRoom.
  client().SendMessageToGameServer(true, {1});
  client().LeaveRoom();
  EXPECT_THAT(calls, IsEmpty());
  // Brings the room id the leave was waiting for. It is carried out now, and the listener is not
  // told of a room it already gave up.
  sdk.status.Call("onConnectedToRoom", Room());
  EXPECT_THAT(Heard(), IsEmpty());

  Connect();
  client().LeaveRoom();
  // Leaving twice makes one call and one "left". The other recorded call is the delayed one; this
  // second room sent no server message and is still left as endless.
  client().LeaveRoom();
  EXPECT_THAT(Heard(), ElementsAre("left"));
  EXPECT_THAT(calls, ElementsAre("leaveEndlessRoom r", "leaveEndlessRoom r"));
}

TEST_F(RoomEvents, AReachabilityEventShowsItsParticipantsAtOnceAndAnnouncesThemLater) {
  Connect();
  sdk.status.Call("onPeerUnreachable", Room({"cy", "bea"}), List({}));
  EXPECT_THAT(Heard(), IsEmpty());
  // The list is sorted by id, so cy is last although the room named her first.
  EXPECT_EQ(client().GetConnectedParticipants().value().back().ParticipantId(), "cy");
  // "me" is not in the new list, so there is no name to show for the player.
  EXPECT_EQ(client().GetSelf().value().DisplayName(), "?");
  sdk.status.Call("onP2PConnected", "cy");
  // The difference is taken against the last announced list, me and bea, and not against the one
  // already visible.
  EXPECT_THAT(Heard(), ElementsAre("came cy", "went me"));
}

}  // namespace
}  // namespace kestrune
