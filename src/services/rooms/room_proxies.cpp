/*
 * Turns the SDK's room events into changes of the session and calls on the game's listeners. The
 * three listener classes share RoomEvents, whose Admit checks an event against the ticket taken
 * when the listener was made. An admitted event of the first two classes stores the room it
 * brings, if that is still of use, and updates or clears the session before the listener hears
 * that the room is connected. The third class leaves the session alone and relays link events to
 * the connection listener on the game thread.
 */
#include "services/rooms/room_proxies.h"

#include "engine/log.h"
#include "services/game_services_helper_object.h"
#include "services/logger.h"
#include "services/rooms/room_sdk.h"
#include "services/rooms/room_session.h"

namespace kestrune {
namespace {

using bridge::Value;

// Shares of the set-up progress. A room that is found and then connected to earns 20 + 10 = 30 of
// the 50 that the listener can be shown.
constexpr float kRoomFoundPoints = 20;
constexpr float kConnectedPoints = 10;

// What the three listeners share: the session, and the room in it that they listen for.
class RoomEvents {
 public:
  explicit RoomEvents(RoomSession& session) : mOwner(session), ticket_(session.ticket()) {}

 protected:
  // Traces an event, and answers whether it is to be acted on.
  bool Admit(std::string_view name, std::string trace) const {
    // Traced before the check, so the log also shows the events that are then dropped.
    Logger::d(std::move(trace));
    return mOwner.CheckRtmpActive(name, ticket_);
  }
  // The same, and stores the event's room.
  bool Admit(std::string_view name, std::string trace, const Value& room) const {
    if (!Admit(name, std::move(trace))) return false;
    // Stored after the check, so a late event of an earlier room cannot replace the present one.
    mOwner.StoreRoom(room);
    return true;
  }

  RoomSession& mOwner;

 private:
  // Fixed at construction. A listener cannot be carried over to the next room, which needs
  // listeners of its own.
  RoomSession::Ticket ticket_;
};

class RoomUpdateListener final : public RoomEvents, public room_sdk::Listener<RoomUpdateListener> {
 public:
  static constexpr std::string_view kClassName =
      "com.quorvane.android.sdk.games.multiplayer.realtime.RoomUpdateListener";
  using RoomEvents::RoomEvents;

  // The quoted names are those of the SDK interface's methods and must match them letter for
  // letter.
  static void BindEvents(bridge::MethodTable<RoomUpdateListener>& methods) {
    methods.Add("onRoomCreated", &RoomUpdateListener::OnRoomCreated)
        .Add("onJoinedRoom", &RoomUpdateListener::OnJoinedRoom)
        .Add("onRoomConnected", &RoomUpdateListener::OnRoomConnected)
        .Add("onLeftRoom", &RoomUpdateListener::OnLeftRoom);
  }

 private:
  static std::string Trace(std::string_view name, int status) {
    return fmt::format("AndroidClient.{}, status {}", name, status);
  }

  // A status other than 0 ends the set-up.
  bool Succeeded(std::string_view name, int status) {
    if (status != 0) mOwner.FailRoomSetup(fmt::format("{} error code {}", name, status));
    return status == 0;
  }

  // The room is stored and the points are added before the status is judged, so FailRoomSetup
  // already finds the event's room in the session. For example, OnRoomCreated with status 7 stores
  // the room, adds 20 points, fails the set-up with "OnRoomCreated error code 7" and returns
  // false, so that UpdateRoom is skipped.
  bool FindRoom(std::string_view name, int status, const Value& room) {
    if (!Admit(name, Trace(name, status), room)) return false;
    mOwner.AddProgress(kRoomFoundPoints);
    return Succeeded(name, status);
  }

  void OnRoomCreated(int status, const Value& room) {
    if (FindRoom("OnRoomCreated", status, room)) mOwner.UpdateRoom();
  }

  // Needs no UpdateRoom of its own: later events, such as OnConnectedToRoom and OnRoomConnected,
  // bring the session up to date.
  void OnJoinedRoom(int status, const Value& room) { FindRoom("OnJoinedRoom", status, room); }

  void OnRoomConnected(int status, const Value& room) {
    if (!Admit("OnRoomConnected", Trace("OnRoomConnected", status))) return;
    // A failure may come without the room, which still has to be left.
    if (!room.null()) mOwner.StoreRoom(room);
    // Runs for a failure too, before the status is judged. On success the session is thus up to
    // date when the listener is told.
    mOwner.UpdateRoom();
    if (!Succeeded("OnRoomConnected", status)) return;
    Logger::d("AndroidClient.OnRoomConnected: room setup succeeded!");
    if (mOwner.listener()) Logger::d("Invoking callback OnRoomConnected(true) to report success.");
    mOwner.TellConnected([](auto& listener) { listener.OnRoomConnected(true); });
  }

  // The status goes no further than the trace and the reason text: the room is cleared whatever
  // its value.
  void OnLeftRoom(int status, const Value& /*roomId*/) {
    if (Admit("OnLeftRoom", Trace("OnLeftRoom", status))) mOwner.Clear(fmt::format("Got OnLeftRoom {}", status));
  }
};

class RoomStatusUpdateListener final : public RoomEvents, public room_sdk::Listener<RoomStatusUpdateListener> {
 public:
  static constexpr std::string_view kClassName =
      "com.quorvane.android.sdk.games.multiplayer.realtime.RoomStatusUpdateListener";
  using RoomEvents::RoomEvents;
  using Self = RoomStatusUpdateListener;

  // The helpers below make handlers for events that differ in name alone. The handlers outlive
  // this call, so they capture by value, and the names and traces must be string literals or last
  // as long.
  static void BindEvents(bridge::MethodTable<Self>& methods) {
    const auto room_changed = [](const char* name, const char* trace) {
      return [=](Self& self, const Value& room) { self.Update(name, trace, room); };
    };
    // Who came or went is found by comparing the participants, so these have no use for their ids.
    const auto peers_changed = [](const char* name, const char* trace) {
      return [=](Self& self, const Value& room, const Value& /*ids*/) { self.Update(name, trace, room); };
    };
    // These events bring a peer's id but no room, so the session is updated from the room it
    // already holds.
    const auto peer_link_changed = [](const char* name) {
      return [=](Self& self, const std::string& id) {
        if (self.Admit(name, fmt::format("AndroidClient.{}: {}", name, id))) self.mOwner.UpdateRoom();
      };
    };
    const auto reach_changed = [](const char* name, PeerReport report) {
      return [=](Self& self, const Value& room, const Value& ids) { self.OnReachChanged(name, report, room, ids); };
    };
    methods.Add("onRoomConnecting", room_changed("OnRoomConnecting", "AndroidClient.OnRoomConnecting."))
        .Add("onRoomAutoMatching", room_changed("OnRoomAutomatching", "AndroidClient.OnRoomAutoMatching"))
        .Add("onPeerJoined", peers_changed("OnPeerJoined", "AndroidClient.OnPeerJoined"))
        .Add("onPeersConnected", peers_changed("OnPeersConnected", "AndroidClient.OnPeersConnected"))
        .Add("onPeersDisconnected", peers_changed("OnPeersDisconnected", "AndroidClient.OnPeersDisconnected."))
        .Add("onP2PConnected", peer_link_changed("OnP2PConnected"))
        .Add("onP2PDisconnected", peer_link_changed("OnP2PDisconnected"))
        .Add("onPeerUnreachable", reach_changed("onPeerUnreachable", &RealTimeMultiplayerListener::onPeerUnreachable))
        .Add("onPeerNowReachable",
             reach_changed("onPeerNowReachable", &RealTimeMultiplayerListener::onPeerNowReachable))
        .Add("onPeerInvitedToRoom", &Self::OnPeerInvitedToRoom)
        .Add("onPeerDeclined", &Self::OnPeerDeclined)
        .Add("onPeerDeclinedNonblocking", &Self::OnPeerDeclinedNonblocking)
        .Add("onPeerLeft", &Self::OnPeerLeft)
        .Add("onPeerKickedFromRoom", &Self::OnPeerKickedFromRoom)
        .Add("onConnectedToRoom", &Self::OnConnectedToRoom)
        .Add("onDisconnectedFromRoom", &Self::OnDisconnectedFromRoom)
        .Add("onKickedFromRoom", &Self::OnKickedFromRoom);
  }

 private:
  using PeerReport = void (RealTimeMultiplayerListener::*)(const std::string&);

  // A missing list counts as empty, so callers may pass on whatever the SDK sent.
  static int SizeOf(const Value& ids) { return ids.null() ? 0 : ids.Call<int>("size"); }

  // Stores the room first, since UpdateRoom works from the stored one. The result tells the caller
  // whether the event was admitted and there is more to do.
  bool Update(std::string_view name, std::string trace, const Value& room) {
    if (!Admit(name, std::move(trace), room)) return false;
    mOwner.UpdateRoom();
    return true;
  }

  // Reports one peer per event: for a list of "p1" and "p2" the listener hears of "p1". The id is
  // copied out now, so the queued call does not need the SDK's list.
  void TellOfFirst(const Value& ids, PeerReport report) {
    if (SizeOf(ids) == 0) return;
    mOwner.Tell([report, id = ids.Call<std::string>("get", 0)](auto& listener) { (listener.*report)(id); });
  }

  void OnReachChanged(std::string_view name, PeerReport report, const Value& room, const Value& ids) {
    if (!Admit(name, fmt::format("AndroidRtmpClient.{}", name), room)) return;
    // Uses updateRoomparticipants where the other events that bring a room use UpdateRoom.
    mOwner.updateRoomparticipants();
    TellOfFirst(ids, report);
  }

  void OnPeerInvitedToRoom(const Value& room, const Value& ids) {
    if (Update("OnPeerInvitedToRoom", "AndroidClient.OnPeerInvitedToRoom", room)) {
      TellOfFirst(ids, &RealTimeMultiplayerListener::onPeerInvited);
    }
  }

  void OnPeerDeclined(const Value& room, const Value& ids) {
    if (!Update("OnPeerDeclined", "AndroidClient.OnPeerDeclined", room)) return;
    TellOfFirst(ids, &RealTimeMultiplayerListener::onPeerDeclined);
    // During set-up a single refusal ends the attempt. Once the room is connected, a refusal is
    // reported and the room goes on.
    if (!mOwner.connected()) mOwner.FailRoomSetup("OnPeerDeclined received during setup");
  }

  // Brings no room, so nothing is stored or updated, and unlike OnPeerDeclined it does not end a
  // set-up. Without a name there is nothing to report.
  void OnPeerDeclinedNonblocking(const std::optional<std::string>& name) {
    if (Admit("onPeerDeclinedNonblocking", "AndroidClient.onPeerDeclinedNonblocking") && name) {
      mOwner.Tell([name = *name](auto& listener) { listener.onPeerDeclinedNonblocking(name); });
    }
  }

  void OnPeerLeft(const Value& room, const Value& ids) {
    Logger::d("AndroidClient.OnPeerLeft::: ");
    if (!Update("OnPeerLeft", fmt::format("AndroidClient.OnPeerLeft:::{}", SizeOf(ids)), room)) return;
    // A peer who leaves during set-up ends it. After that, the comparison in UpdateRoom is what
    // notices the loss.
    if (!mOwner.connected()) mOwner.FailRoomSetup("OnPeerLeft received during setup");
  }

  void OnPeerKickedFromRoom(const Value& room, const Value& /*ids*/) {
    if (!Admit("onPeerKickedFromRoom", "AndroidClient.onPeerKickedFromRoom: ", room)) return;
    // Must come before UpdateRoom, which finds the peer missing: the note is what turns the report
    // into onPeerKickedFromRoom instead of OnPeersDisconnected.
    mOwner.NotePeerKicked();
    mOwner.UpdateRoom();
  }

  void OnConnectedToRoom(const Value& room) {
    Log::Debug("endlesssssssss ::: onConnectedToRoom");
    if (!Admit("OnConnectedToRoom", "AndroidClient.OnConnectedToRoom", room)) return;
    // Progress and room are brought up to date first, so the listener finds them current when it
    // hears of the connection.
    mOwner.AddProgress(kConnectedPoints);
    mOwner.UpdateRoom();
    Logger::d("AndroidClient.onConnectedToRoom: room got updated");
    if (mOwner.listener()) Logger::d("Invoking callback onConnectedToRoom().");
    mOwner.TellConnected(&RealTimeMultiplayerListener::onConnectedToRoom);
  }

  // The room that comes with the event is not stored, as the session is about to let go of it.
  void OnDisconnectedFromRoom(const Value& /*room*/) {
    if (Admit("OnDisconnectedFromRoom", "AndroidClient.OnDisconnectedFromRoom"))
      mOwner.Clear("Got OnDisconnectedFromRoom");
  }

  void OnKickedFromRoom(const Value& /*room*/) {
    if (!Admit("onKickedFromRoom", "AndroidClient.onKickedFromRoom: ")) return;
    // Must come before Clear, so that the listener hears onKickedFromRoom. In the other order the
    // loss would pass for an ordinary OnLeftRoom.
    mOwner.NoteKicked();
    mOwner.Clear("Got onKickedFromRoom");
  }
};

class RealTimeConnUpdateListener final : public RoomEvents, public room_sdk::Listener<RealTimeConnUpdateListener> {
 public:
  static constexpr std::string_view kClassName = "com.quorvane.android.sdk.games.multiplayer.ConnectionUpdateListener";
  using RoomEvents::RoomEvents;
  using Self = RealTimeConnUpdateListener;

  static void BindEvents(bridge::MethodTable<Self>& methods) {
    // Runs at once, so it may hold the table by reference. The handler it adds stays in the table
    // and copies what it needs.
    const auto relay = [&methods](const char* event, const char* name, LinkReport report) {
      methods.Add(event, [=](Self& self) { self.Relay(event, name, report); });
    };
    // The SDK's onConnected reaches the game as onReConnected. The trace shows the first name, and
    // the ticket check is given the second.
    relay("onConnected", "onReConnected", &ConnectionUpdateListener::onReConnected);
    relay("onNotinRoom", "onNotinRoom", &ConnectionUpdateListener::onNotinRoom);
    relay("onConnectionLostRetrying", "onConnectionLostRetrying", &ConnectionUpdateListener::onConnectionLostRetrying);
    // The one handler here that returns a value. It skips Admit, so it still answers after the
    // room is cleared.
    methods.Add("toString", [](Self& self) { return fmt::format("conninstance : {}", self.Hash()); });
  }

 private:
  using LinkReport = void (ConnectionUpdateListener::*)();

  void Relay(const char* event, const char* name, LinkReport report) {
    if (!Admit(name, fmt::format("AndroidClient.{}", event)) || !mOwner.connection_listener()) return;
    // The connection listener is picked when the event arrives, not when the queued call runs. It
    // must therefore stay alive until the queue has got to it, even if the session is given
    // another one meanwhile.
    GameServicesHelperObject::RunOnGameThread([event, report, listener = mOwner.connection_listener()] {
      try {
        (listener->*report)();
      } catch (const std::exception& error) {
        Logger::d("AndroidClient.{}. Exception :: {}", event, error.what());
      }
    });
  }
};

}  // namespace

// The returned value shares ownership of the listener, but the listener holds the session by
// reference, so the session must outlive it. The same goes for the two below.
Value RoomUpdateProxy(RoomSession& session) { return std::make_shared<RoomUpdateListener>(session); }
Value RoomStatusProxy(RoomSession& session) { return std::make_shared<RoomStatusUpdateListener>(session); }
Value RoomConnectionProxy(RoomSession& session) { return std::make_shared<RealTimeConnUpdateListener>(session); }

}  // namespace kestrune
