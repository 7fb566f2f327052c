// What the lobby asks of the online manager: rooms, the room code, and the lobby's two messages to the game server.
// The answers come back as the online manager's events. The game's requests go to MultiplayerManager; a test may
// record them instead.
#pragma once

#include <string>

namespace kestrune {

class RoomRequests {
 public:
  virtual ~RoomRequests() = default;

  virtual void CreateRandomRoom() = 0;
  virtual void CreateFreindsRoom() = 0;
  virtual void JoinRoomWithShortCode(const std::string& roomcode) = 0;
  // Also withdraws a request that has not found its room yet.
  virtual void LeaveRoom() = 0;
  virtual std::string ReturnRoomShortCode() const = 0;
  // 0 gives up the colour held.
  virtual void SendColorToServer(int color) = 0;
  virtual void SendStartFriendsMatchToServer() = 0;
  virtual void ShareRoomButton() = 0;
};

// The online manager's, through whichever MultiplayerManager the device has.
class OnlineManagerRequests final : public RoomRequests {
 public:
  void CreateRandomRoom() override;
  void CreateFreindsRoom() override;
  void JoinRoomWithShortCode(const std::string& roomcode) override;
  void LeaveRoom() override;
  std::string ReturnRoomShortCode() const override;
  void SendColorToServer(int color) override;
  void SendStartFriendsMatchToServer() override;
  void ShareRoomButton() override;
};

}  // namespace kestrune
