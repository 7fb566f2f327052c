// Carries a room's messages, as bytes that it neither reads nor changes. They arrive by way of the native message
// library or of the SDK's message listener, and reach the room's listener through the game-thread queue.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "services/rooms/i_real_time_multiplayer_client.h"
#include "services/rooms/room_session.h"

namespace kestrune {

class RoomMessages {
 public:
  // Registers with the native message library, for good.
  explicit RoomMessages(RoomSession& session);
  RoomMessages(const RoomMessages&) = delete;
  RoomMessages& operator=(const RoomMessages&) = delete;

  // Always reliable.
  void SendToGameServer(const Bytes& data);
  void SendToRoom(const Bytes& data);
  int SendToRoom(bool reliable, const Bytes& data, IRealTimeMultiplayerClient::SentCallback callback);
  void SendToOthers(bool reliable, const Bytes& data);
  void SendTo(bool reliable, const std::string& participantId, const Bytes& data);

 private:
  void Handler(const std::uint8_t* byteData, bool isReliable, const char* participantId, std::int32_t bytesize);
  // Runs `send` if the player is signed in and there is a room.
  void Send(std::string_view description, const Action& send);

  RoomSession& session_;
};

// The SDK's message listener for the active room.
bridge::Value RoomMessageProxy(RoomSession& session);

}  // namespace kestrune
