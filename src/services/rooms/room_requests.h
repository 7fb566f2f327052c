// Asks the SDK for a room, by creating one or by joining one. The outcome comes as events of the room.
#pragma once

#include <cstdint>
#include <string>

#include "services/android_client.h"
#include "services/rooms/room_session.h"

namespace kestrune {

class RoomRequests {
 public:
  // What a room of either kind is created with. A variant or a size of 0 is left to the SDK.
  struct NewRoom {
    unsigned variant = 0;
    std::uint64_t exclusiveBitMask = 0;
    unsigned players = 0;
    bool automatch = false;
    RealTimeMultiplayerListener* listener = nullptr;
    ConnectionUpdateListener* connectionListener = nullptr;
  };
  // What opens the door to a room.
  struct Key {
    enum class Kind { kInvitation, kShortCode } kind;
    std::string text;
  };

  explicit RoomRequests(RoomSession& session) : session_(session) {}

  void Create(const NewRoom& room, unsigned minOpponents, unsigned maxOpponents, unsigned timeoutSeconds);
  void CreateEndless(const NewRoom& room, unsigned maxAutomatchPlayers, unsigned retrySeconds);
  // A join replaces the listeners even when it is then refused.
  void Join(const Key& key, RealTimeMultiplayerListener* listener, ConnectionUpdateListener* connectionListener,
            StatusCallback callback);
  void JoinEndless(const Key& key, RealTimeMultiplayerListener* listener);
  // Joins by the invitation picked in the inbox, whose set-up is already under way.
  void JoinFromInbox(const std::string& invitationId, bool endless);
  void Decline(const std::string& invitationId, StatusCallback callback);

 private:
  bridge::Value CreationBuilder(const NewRoom& room);
  bridge::Value JoinBuilder(const Key& key);
  void AddRoomListeners(const bridge::Value& builder);
  void SendJoin(const Key& key, const Action& send);

  RoomSession& session_;
};

}  // namespace kestrune
