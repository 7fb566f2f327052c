// The room client: creates, joins and leaves the platform's real-time rooms, knows who is in the room and carries its
// messages. There is one room at a time. A listener may be null; otherwise it must outlive the calls it is due.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/android_client.h"
#include "services/invitation.h"
#include "services/rooms/connection_update_listener.h"
#include "services/rooms/real_time_multiplayer_listener.h"

namespace kestrune {

class IRealTimeMultiplayerClient {
 public:
  using SentCallback = std::function<void(int statusCode, int tokenId)>;
  using InvitationsCallback = std::function<void(const std::vector<Invitation>&)>;

  // What sendMessageToRoom answers in place of a token when there is no room.
  static constexpr int kNoRoom = -999;

  virtual ~IRealTimeMultiplayerClient() = default;

  // Creating. A request that throws has failed its set-up first, so the client is free for the next one.
  virtual void setConnectionUpdateListener(ConnectionUpdateListener* connectionUpdateListener,
                                           unsigned timeinseconds) = 0;
  virtual void CreateQuickGame(unsigned minOpponents, unsigned maxOpponents, unsigned variant,
                               RealTimeMultiplayerListener* listener, ConnectionUpdateListener* connectionlistener,
                               unsigned totalnumberofPlayers, unsigned matchmakingTimeoutSeconds,
                               bool allowautomatch) = 0;
  virtual void CreateQuickGame(unsigned minOpponents, unsigned maxOpponents, unsigned variant,
                               std::uint64_t exclusiveBitMask, RealTimeMultiplayerListener* listener,
                               ConnectionUpdateListener* connectionlistener, unsigned totalnumberofPlayers,
                               unsigned matchmakingTimeoutSeconds, bool allowautomatch) = 0;
  virtual void CreateQuickGameEndless(unsigned maxAutomatchPlayers, unsigned maxPlayers, unsigned variant,
                                      std::uint64_t exclusiveBitMask, RealTimeMultiplayerListener* listener,
                                      bool isAutomatch, ConnectionUpdateListener* networkConnUpdateListener,
                                      unsigned rtmconntimeout) = 0;

  // Joining and declining.
  virtual void AcceptInvitation(const std::string& invitationId, RealTimeMultiplayerListener* listener,
                                ConnectionUpdateListener* net_listener, StatusCallback callback) = 0;
  virtual void AcceptInvitationWithShortcode(const std::string& shortCode, RealTimeMultiplayerListener* listener,
                                             ConnectionUpdateListener* net_listener, StatusCallback callback) = 0;
  virtual void AcceptInvitationEndless(const std::string& invitationId, RealTimeMultiplayerListener* listener) = 0;
  virtual void AcceptInvitationWithShortcodeEndless(const std::string& shortCode,
                                                    RealTimeMultiplayerListener* listener) = 0;
  virtual void DeclineInvitation(const std::string& invitationId, StatusCallback callback) = 0;
  // Always none: invitations arrive at the invitation delegate of the platform's configuration.
  virtual std::optional<Invitation> GetInvitation() const = 0;

  // The platform's screens, and inviting.
  virtual void CreateWithInvitationScreen(unsigned minOpponents, unsigned maxOpponents, unsigned variant,
                                          RealTimeMultiplayerListener* listener, bool allowAutomatch,
                                          unsigned totalnumberofPlayers, unsigned matchmakingTimeoutSeconds,
                                          bool isDirectInvite, bool isnonblocking) = 0;
  virtual void CreateWithInvitationScreenEndless(unsigned minOpponents, unsigned maxOpponents, unsigned variant,
                                                 RealTimeMultiplayerListener* listener, bool enableAutomatch,
                                                 bool isNewRoom, unsigned totalnumberofPlayers,
                                                 bool isDirectInvite) = 0;
  virtual void AcceptFromInbox(RealTimeMultiplayerListener* listener) = 0;
  virtual void AcceptFromInboxEndless(RealTimeMultiplayerListener* listener) = 0;
  // The platform has no waiting room, so this does nothing.
  virtual void ShowWaitingRoomUI() = 0;
  virtual void GetAllInvitations(InvitationsCallback callback) = 0;
  virtual void invitePlayers(const std::vector<std::string>& playerIds, unsigned invitationType,
                             std::function<void(bool)> callback) = 0;
  virtual void kickParticipants(const std::string& roomId, const std::vector<std::string>& participantIds) = 0;
  virtual void forceRoomConnect(const std::string& roomId) = 0;

  // Sending. Without a room nothing is sent, and nothing reported.
  virtual void SendMessageToGameServer(bool reliable, const Bytes& data) = 0;
  virtual void SendMessageToAll(bool reliable, const Bytes& data) = 0;
  virtual void SendMessageToAll(bool reliable, const Bytes& data, int offset, int length) = 0;
  virtual void SendMessage(bool reliable, const std::string& participantId, const Bytes& data) = 0;
  virtual void SendMessage(bool reliable, const std::string& participantId, const Bytes& data, int offset,
                           int length) = 0;
  virtual void sendMessageToRoom(bool reliable, const Bytes& data) = 0;
  // Answers with the token that the callback will be given, or kNoRoom.
  virtual int sendMessageToRoom(bool reliable, const Bytes& data, SentCallback callback) = 0;

  // The room. These answer as soon as there is one; only IsRoomConnected waits for the listener to have heard of it.
  virtual bool IsRoomConnected() const = 0;
  virtual std::string getRoomID() const = 0;
  virtual std::string getRoomShortCode() const = 0;
  virtual int getRoomVariant() const = 0;
  virtual int getTotalRoomSize() const = 0;
  // Sorted by id.
  virtual std::optional<std::vector<Participant>> GetAllParticipants() const = 0;
  virtual std::optional<std::vector<Participant>> GetConnectedParticipants() const = 0;
  virtual std::optional<Participant> GetSelf() const = 0;
  virtual std::optional<Participant> GetParticipant(const std::string& participantId) const = 0;

  // Leaving. A room that has been asked for and is not there yet is left when it comes.
  virtual void LeaveRoom() = 0;
  virtual void LeaveRoomEndless() = 0;
};

}  // namespace kestrune
