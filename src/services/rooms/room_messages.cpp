/*
 * Carries room messages between the game and the SDK. A message arrives either through the
 * callback that the constructor registers with the native library or through the SDK listener that
 * RoomMessageProxy makes. Both ways copy it into a Message, which the session queues and DeliverTo
 * hands to the room's listener. Outgoing messages pass through Send, which checks for a room
 * first, except for the SendToRoom that returns a number and so makes its own check.
 */
#include "services/rooms/room_messages.h"

#include "engine/log.h"
#include "services/game_services_helper_object.h"
#include "services/logger.h"
#include "services/rooms/room_sdk.h"

namespace kestrune {
namespace {

using bridge::Value;
using NativeCallback = std::function<void(const std::uint8_t* data, std::int32_t reliable, const char* participantId,
                                          std::int32_t length)>;

// Owns its sender and bytes, so that it can wait in the queue after the source's buffer is gone.
struct Message {
  bool reliable;
  std::string sender;
  Bytes data;

  // A std::exception from the game's listener is logged and stops here, so it does not reach
  // whatever runs the queued call.
  void DeliverTo(RealTimeMultiplayerListener& listener) const {
    try {
      listener.OnRealTimeMessageReceived(reliable, sender, data);
    } catch (const std::exception& error) {
      Logger::d("AndroidClient.OnRealTimeMessageReceived. Exception :: {}", error.what());
    }
  }
};

class RealTimeMessageReceivedListener final : public room_sdk::Listener<RealTimeMessageReceivedListener> {
 public:
  static constexpr std::string_view kClassName =
      "com.quorvane.android.sdk.games.multiplayer.realtime.RealTimeMessageReceivedListener";

  explicit RealTimeMessageReceivedListener(RoomSession& session) : mOwner(session), ticket_(session.ticket()) {}

  static void BindEvents(bridge::MethodTable<RealTimeMessageReceivedListener>& methods) {
    methods.Add("onRealTimeMessageReceived", &RealTimeMessageReceivedListener::OnMessage);
  }

 private:
  void OnMessage(const Value& sent) {
    Log::Debug("AndroidClient: messageArrived:::: onrealtimemessage recieve11111");
    if (!mOwner.CheckRtmpActive("OnRealTimeMessageReceived", ticket_) || !mOwner.listener()) return;
    // A message without a byte array is passed on as an empty one, not dropped.
    Bytes data = JavaUtil::ConvertByteArray(sent.Call<Value>("getMessageData")).value_or(Bytes());
    Log::Debug("AndroidClient: messageArrived:::: onrealtimemessage recieve2222");
    Message message{sent.Call<bool>("isReliable"), JavaUtil::GetText(sent, "getSenderParticipantId"), std::move(data)};
    mOwner.Tell([message = std::move(message)](auto& listener) { message.DeliverTo(listener); });
  }

  RoomSession& mOwner;
  RoomSession::Ticket ticket_;
};

// Passes on the status and the token but not the room id. The callback may be empty.
Value ReliableMessageSentRoomCallbackProxy(IRealTimeMultiplayerClient::SentCallback callback) {
  const auto proxy =
      JavaUtil::NewSdkProxy("games.multiplayer.realtime.RealTimeMultiplayer$ReliableMessageSentRoomCallback");
  proxy->On("onRealTimeMessageSent", [callback = std::move(callback)](int status, int token, const Value& /*roomId*/) {
    if (callback) Guarded("a sent-message callback", [&] { callback(status, token); });
  });
  return proxy;
}

}  // namespace

RoomMessages::RoomMessages(RoomSession& session) : session_(session) {
  // The library keeps a callback that holds this object's address, so the object must neither move
  // nor go away while the library can still call it.
  bridge::EntryPoint<void(NativeCallback)>("msgsndn", "SetRealTimeMsgCallback")(
      [this](const std::uint8_t* data, std::int32_t reliable, const char* participantId, std::int32_t length) {
        Handler(data, reliable != 0, participantId, length);
      });
}

void RoomMessages::Handler(const std::uint8_t* byteData, bool isReliable, const char* participantId,
                           std::int32_t bytesize) {
  // A null buffer is accepted with length 0 and gives an empty message. A null participant id has
  // to be stopped here, as a std::string cannot be built from it.
  if (bytesize < 0 || (bytesize > 0 && !byteData) || !participantId) {
    Logger::e("Dropping a malformed room message of length {}.", bytesize);
    return;
  }
  // The library's buffer is only good during this call.
  Message message{isReliable, participantId, Bytes(byteData, byteData + bytesize)};
  // The listener is looked up when the queued call runs, not when the bytes arrive. If there is
  // none by then, the message is dropped.
  session_.PostForThisRoom([this, message = std::move(message)] {
    if (session_.listener()) message.DeliverTo(*session_.listener());
  });
}

// Without a room the message is dropped and the caller is not told. The actions capture by
// reference, so they rely on CallClientApi running them before it returns.
void RoomMessages::Send(std::string_view description, const Action& send) {
  session_.client().CallClientApi(description, [&] {
    if (!session_.room().null()) send();
  });
}

void RoomMessages::SendToGameServer(const Bytes& data) {
  session_.MarkEndless();
  Send("SendMessageToGameServer ", [&] { room_sdk::Call(session_.client(), "sendReliableMessageToGameServer", data); });
}

void RoomMessages::SendToRoom(const Bytes& data) {
  Send("SendMessageToAll ", [&] { room_sdk::Call(session_.client(), "sendMessageToRoom", data, session_.RoomId()); });
}

int RoomMessages::SendToRoom(bool reliable, const Bytes& data, IRealTimeMultiplayerClient::SentCallback callback) {
  // Without a room, the caller learns it from the result alone: the callback is not called.
  if (session_.room().null()) return IRealTimeMultiplayerClient::kNoRoom;
  return room_sdk::Call<int>(session_.client(), "sendMessageToRoom",
                             ReliableMessageSentRoomCallbackProxy(std::move(callback)), data, reliable,
                             session_.RoomId());
}

void RoomMessages::SendToOthers(bool reliable, const Bytes& data) {
  Send("SendMessageToAll ", [&] {
    room_sdk::Call(session_.client(), reliable ? "sendReliableMessageToOthers" : "sendUnreliableMessageToOthers", data,
                   session_.RoomId());
  });
}

void RoomMessages::SendTo(bool reliable, const std::string& participantId, const Bytes& data) {
  Send("SendMessage ", [&] {
    if (reliable) {
      // No report of the sending is asked for: null goes ahead of the data, where SendToRoom puts
      // its callback proxy.
      room_sdk::Call(session_.client(), "sendReliableMessage", nullptr, data, session_.RoomId(), participantId);
    } else {
      room_sdk::Call(session_.client(), "sendUnreliableMessage", data, session_.RoomId(), participantId);
    }
  });
}

Value RoomMessageProxy(RoomSession& session) { return std::make_shared<RealTimeMessageReceivedListener>(session); }

}  // namespace kestrune
