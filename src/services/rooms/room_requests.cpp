/*
 * Builds the configuration of a room and passes it to the SDK call that creates or joins one.
 * Creating, and joining by a key, first ask PrepareToCreateRoom, and stop if it refuses. The
 * configuration is built after that, inside the session's attempt, because its listeners take the
 * ticket of the room that is active when they are made. JoinFromInbox omits the first step, and
 * Decline uses no room at all.
 */
#include "services/rooms/room_requests.h"

#include "services/logger.h"
#include "services/rooms/room_messages.h"
#include "services/rooms/room_proxies.h"
#include "services/rooms/room_sdk.h"

namespace kestrune {
namespace {

using bridge::Value;

// What the two numbers mean depends on the factory: the least and the most opponents for
// createAutoMatchCriteria, the most automatched players and the room's size for
// createEndlessMatchCriteria.
Value Criteria(std::string_view factory, unsigned first, unsigned second, std::uint64_t exclusiveBitMask) {
  return JavaUtil::GetSdkClass("games.multiplayer.realtime.RoomConfig")
      .Call<Value>(factory, first, second, exclusiveBitMask);
}

void TraceJoin(const RoomRequests::Key& key, std::string_view suffix) {
  if (key.kind == RoomRequests::Key::Kind::kInvitation) {
    Logger::d("AndroidRtmpClient.AcceptInvitation{} {}", suffix, key.text);
  } else {
    // Whoever knows a room's code can enter it, so the code stays out of the log.
    Logger::d("AndroidRtmpClient.AcceptInvitationWithShortcode{}", suffix);
  }
}

}  // namespace

void RoomRequests::Create(const NewRoom& room, unsigned minOpponents, unsigned maxOpponents, unsigned timeoutSeconds) {
  Logger::d("AndroidRtmpClient.CreateQuickGame, opponents={}-{}, variant={}", minOpponents, maxOpponents, room.variant);
  if (!session_.PrepareToCreateRoom("CreateQuickGame", room.listener)) return;
  // Set after the request is accepted, so a refused one leaves the active room's connection
  // listener in place.
  session_.SetConnectionListener(room.connectionListener);
  session_.Attempt([&] {
    const Value criteria = Criteria("createAutoMatchCriteria", minOpponents, maxOpponents, room.exclusiveBitMask);
    const Value builder = CreationBuilder(room);
    builder.Call("setMatchmakingTimeoutSeconds", timeoutSeconds);
    builder.Call("setConnectionCallback", RoomConnectionProxy(session_), session_.retry_seconds());
    AddRoomListeners(builder);
    builder.Call("setAutoMatchCriteria", criteria);
    // The automatch flag travels beside the configuration, not in it.
    room_sdk::Call(session_.client(), "create", builder.Call<Value>("build"), room.automatch);
  });
}

void RoomRequests::CreateEndless(const NewRoom& room, unsigned maxAutomatchPlayers, unsigned retrySeconds) {
  session_.MarkEndless();
  Logger::d("AndroidRtmpClient.CreateQuickGame, maxautomatchplayers={} :: maxapponents={}, variant={}",
            maxAutomatchPlayers, room.players, room.variant);
  if (!session_.PrepareToCreateRoom("CreateQuickGameEndless", room.listener)) return;
  session_.SetConnectionListener(room.connectionListener);
  session_.Attempt([&] {
    // With 3 automatched players and a room of 4, the criteria get 3 and 4, and CreationBuilder
    // also sets the total to 4. With a size of 0 that setter is skipped, but the criteria still
    // get the 0.
    const Value criteria =
        Criteria("createEndlessMatchCriteria", maxAutomatchPlayers, room.players, room.exclusiveBitMask);
    const Value builder = CreationBuilder(room);
    // The retry time is the caller's here, whereas Create and Join take the session's.
    builder.Call("setConnectionCallback", RoomConnectionProxy(session_), retrySeconds);
    AddRoomListeners(builder);
    builder.Call("setEndlessMatchCriteria", criteria);
    room_sdk::Call(session_.client(), "createEndlessRoom", builder.Call<Value>("build"), room.automatch);
  });
}

void RoomRequests::Join(const Key& key, RealTimeMultiplayerListener* listener,
                        ConnectionUpdateListener* connectionListener, StatusCallback callback) {
  session_.SetListener(listener);
  session_.SetConnectionListener(connectionListener);
  TraceJoin(key, "");
  // After a refusal the callback is not called.
  if (!session_.PrepareToCreateRoom("AcceptInvitation", listener)) return;
  SendJoin(key, [&] {
    const Value builder = JoinBuilder(key);
    builder.Call("setConnectionCallback", RoomConnectionProxy(session_), session_.retry_seconds());
    // The callback hears the status of the join call itself, while the room's progress comes
    // through the listeners. It is moved from, so this action can run just once.
    session_.client().CallSdkApiWithResult(JavaUtil::kGames, room_sdk::kService, "join",
                                           JavaUtil::PostStatus(std::move(callback)), builder.Call<Value>("build"));
  });
}

void RoomRequests::JoinEndless(const Key& key, RealTimeMultiplayerListener* listener) {
  session_.MarkEndless();
  session_.SetListener(listener);
  TraceJoin(key, "Endless");
  if (!session_.PrepareToCreateRoom("AcceptInvitationEndless", listener)) return;
  // Unlike Join, this sets no connection callback and asks for no status.
  SendJoin(key, [&] { room_sdk::Call(session_.client(), "joinEndlessRoom", JoinBuilder(key).Call<Value>("build")); });
}

// Does not call PrepareToCreateRoom: the inbox has already started the set-up, and a second one
// would be refused while that is active.
void RoomRequests::JoinFromInbox(const std::string& invitationId, bool endless) {
  session_.client().ClearInvitationIfFromNotification(invitationId);
  session_.AttemptSignedIn("accept invite from inbox", "QuorvaneClient lost connection.", [&] {
    Logger::d("Accepting invite from inbox via support lib.");
    const Value builder = JoinBuilder({Key::Kind::kInvitation, invitationId});
    room_sdk::Call(session_.client(), endless ? "joinEndlessRoom" : "join", builder.Call<Value>("build"));
  });
}

// Leaves the session's state and listeners alone, so an invitation can be declined while a room is
// active.
void RoomRequests::Decline(const std::string& invitationId, StatusCallback callback) {
  Logger::d("AndroidRtmpClient.DeclineInvitation{}", invitationId);
  session_.client().CallSdkApiWithResult(JavaUtil::kGames, room_sdk::kService, "declineInvitation",
                                         JavaUtil::PostStatus(std::move(callback)), invitationId);
}

// Holds what both kinds of creation share. The caller still has to add the criteria, the
// connection callback and the room listeners.
Value RoomRequests::CreationBuilder(const NewRoom& room) {
  const Value builder = room_sdk::NewConfigBuilder(RoomUpdateProxy(session_));
  if (room.variant != 0) builder.Call("setVariant", room.variant);
  if (room.players != 0) builder.Call("setTotalPlayersInRoom", room.players);
  return builder;
}

// The kind of key picks the one setter that receives its text. The connection callback is left
// out, since Join alone adds it.
Value RoomRequests::JoinBuilder(const Key& key) {
  const Value builder = room_sdk::NewConfigBuilder(RoomUpdateProxy(session_));
  builder.Call(key.kind == Key::Kind::kInvitation ? "setInvitationIdToAccept" : "setRoomShortCode", key.text);
  AddRoomListeners(builder);
  return builder;
}

// Makes new listeners for every configuration, so it must run once the set-up has begun, or they
// would hold the wrong ticket.
void RoomRequests::AddRoomListeners(const Value& builder) {
  builder.Call("setMessageReceivedListener", RoomMessageProxy(session_));
  builder.Call("setRoomStatusUpdateListener", RoomStatusProxy(session_));
}

void RoomRequests::SendJoin(const Key& key, const Action& send) {
  // Done before the sign-in check, so the invitation is cleared even if the join then cannot be
  // sent. A short code has no invitation to clear.
  if (key.kind == Key::Kind::kInvitation) session_.client().ClearInvitationIfFromNotification(key.text);
  session_.AttemptSignedIn("rtmp accept invitation",
                           "Failed to accept invitation because QuorvaneClient was disconnected", [&] {
                             Logger::d("Accepting invite via support lib.");
                             send();
                           });
}

}  // namespace kestrune
