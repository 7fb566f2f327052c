// Asks the platform for a room, leaves it, and hears everything that the room client says of it: joining, leaving,
// peers dropping, coming back or being kicked, the link to the room, and the game server's messages, which go on to
// MatchMessages. A request that is withdrawn before its room came is abandoned, so that its room never opens later.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "services/rooms/connection_update_listener.h"
#include "services/rooms/real_time_multiplayer_listener.h"

namespace kestrune {

class MultiplayerManager;
class MatchMessages;
class RoomMembership;

class Rooms final : public RealTimeMultiplayerListener, public ConnectionUpdateListener {
 public:
  // How long the room connection keeps trying after it drops, in seconds.
  static constexpr unsigned kRetrySeconds = 40;
  static constexpr unsigned kMostOpponents = 3, kPlayers = 4;

  static constexpr const char* kCreating = "CREATING ROOM...";
  static constexpr const char* kChecking = "CHECKING FOR ROOM...";
  static constexpr const char* kDisconnected = "You got disconnected!.\nGoing back to menu.";
  static constexpr const char* kKicked = "You have exceeded skip turns.\nYou have been kicked from game.";
  static constexpr const char* kBackMessage = "Internet Connected!\nUpdating Game...";
  static constexpr const char* kLostMessage = "Bad Network!\nReconnecting...";

  // A request that the room client refuses while it still gives up a withdrawn one is made again after a while.
  static constexpr float kRetryDelay = 0.25f;
  static constexpr int kRetries = 40;

  Rooms(MultiplayerManager& online, MatchMessages& messages, RoomMembership& room)
      : online_(online), messages_(messages), room_(room) {}

  void CreateRandomRoom();
  void CreateFriendsRoom();
  void JoinWithShortCode(const std::string& code);
  // Joins the room of the invitation held last, if there is one.
  void Accept();
  // Leaves the room, or withdraws a request whose room has not come yet.
  void Leave();

  // RealTimeMultiplayerListener.
  void OnRoomSetupProgress(float) override {}
  void onConnectedToRoom() override;
  void OnRoomConnected(bool success) override;
  void OnLeftRoom() override;
  void OnParticipantLeft(const Participant& participant) override;
  void OnPeersConnected(const std::vector<std::string>&) override {}
  void OnPeersDisconnected(const std::vector<std::string>& participantIds) override;
  void OnRealTimeMessageReceived(bool isReliable, const std::string& senderId, const Bytes& data) override;
  void OnBackupMessageReceived(bool, const std::string&, const Bytes&, int) override {}
  void onPeerKickedFromRoom(const std::vector<std::string>& participantIds) override;
  // Also when the game server kicks this player.
  void onKickedFromRoom() override;
  void onPeerDeclined(const std::string&) override {}
  void onPeerInvited(const std::string&) override {}
  void onPeerNowReachable(const std::string& participantID) override;
  void onPeerUnreachable(const std::string& participantID) override;
  void onPeerDeclinedNonblocking(const std::string&) override {}

  // ConnectionUpdateListener.
  void onReConnected() override;
  void onConnectionLostRetrying() override;
  void onNotinRoom() override;

 private:
  // Runs a request; one that fails at once leaves the lobby to its own wait, and gives false.
  bool Ask(std::function<void()> request, int tries_left = kRetries);

  MultiplayerManager& online_;
  MatchMessages& messages_;
  RoomMembership& room_;
  bool pending_ = false;      // A room has been asked for, and has neither come nor failed.
  bool leaving_ = false;      // The player asked to leave the room, whose OnLeftRoom has not come yet.
  bool withdrawing_ = false;  // A request was given up, and the room client may still be busy with it.
  bool asking_ = false, refused_ = false;
  std::uint64_t attempt_ = 0;  // Names the latest request, so that an older retry does nothing.
};

}  // namespace kestrune
