// The room client over the platform's SDK. It is the front of a few parts that share one RoomSession: the requests for
// a room, the platform's screens and the messages.
#pragma once

#include "services/rooms/i_real_time_multiplayer_client.h"
#include "services/rooms/invitation_screens.h"
#include "services/rooms/room_messages.h"
#include "services/rooms/room_requests.h"
#include "services/rooms/room_session.h"

namespace kestrune {

class AndroidRtmpClient final : public IRealTimeMultiplayerClient {
 public:
  explicit AndroidRtmpClient(AndroidClient& androidClient) : session_(androidClient) {}

  void setConnectionUpdateListener(ConnectionUpdateListener* connectionUpdateListener, unsigned timeinseconds) override;
  void CreateQuickGame(unsigned minOpponents, unsigned maxOpponents, unsigned variant,
                       RealTimeMultiplayerListener* listener, ConnectionUpdateListener* connectionlistener,
                       unsigned totalnumberofPlayers, unsigned matchmakingTimeoutSeconds, bool allowautomatch) override;
  void CreateQuickGame(unsigned minOpponents, unsigned maxOpponents, unsigned variant, std::uint64_t exclusiveBitMask,
                       RealTimeMultiplayerListener* listener, ConnectionUpdateListener* connectionlistener,
                       unsigned totalnumberofPlayers, unsigned matchmakingTimeoutSeconds, bool allowautomatch) override;
  void CreateQuickGameEndless(unsigned maxAutomatchPlayers, unsigned maxPlayers, unsigned variant,
                              std::uint64_t exclusiveBitMask, RealTimeMultiplayerListener* listener, bool isAutomatch,
                              ConnectionUpdateListener* networkConnUpdateListener, unsigned rtmconntimeout) override;
  void AcceptInvitation(const std::string& invitationId, RealTimeMultiplayerListener* listener,
                        ConnectionUpdateListener* net_listener, StatusCallback callback) override;
  void AcceptInvitationWithShortcode(const std::string& shortCode, RealTimeMultiplayerListener* listener,
                                     ConnectionUpdateListener* net_listener, StatusCallback callback) override;
  void AcceptInvitationEndless(const std::string& invitationId, RealTimeMultiplayerListener* listener) override;
  void AcceptInvitationWithShortcodeEndless(const std::string& shortCode,
                                            RealTimeMultiplayerListener* listener) override;
  void DeclineInvitation(const std::string& invitationId, StatusCallback callback) override;
  std::optional<Invitation> GetInvitation() const override { return std::nullopt; }
  void CreateWithInvitationScreen(unsigned minOpponents, unsigned maxOpponents, unsigned variant,
                                  RealTimeMultiplayerListener* listener, bool allowAutomatch,
                                  unsigned totalnumberofPlayers, unsigned matchmakingTimeoutSeconds,
                                  bool isDirectInvite, bool isnonblocking) override;
  void CreateWithInvitationScreenEndless(unsigned minOpponents, unsigned maxOpponents, unsigned variant,
                                         RealTimeMultiplayerListener* listener, bool enableAutomatch, bool isNewRoom,
                                         unsigned totalnumberofPlayers, bool isDirectInvite) override;
  void AcceptFromInbox(RealTimeMultiplayerListener* listener) override;
  void AcceptFromInboxEndless(RealTimeMultiplayerListener* listener) override;
  void ShowWaitingRoomUI() override {}
  void GetAllInvitations(InvitationsCallback callback) override;
  void invitePlayers(const std::vector<std::string>& playerIds, unsigned invitationType,
                     std::function<void(bool)> callback) override;
  void kickParticipants(const std::string& roomId, const std::vector<std::string>& participantIds) override;
  void forceRoomConnect(const std::string& roomId) override;
  void SendMessageToGameServer(bool reliable, const Bytes& data) override;
  void SendMessageToAll(bool reliable, const Bytes& data) override;
  void SendMessageToAll(bool reliable, const Bytes& data, int offset, int length) override;
  void SendMessage(bool reliable, const std::string& participantId, const Bytes& data) override;
  void SendMessage(bool reliable, const std::string& participantId, const Bytes& data, int offset, int length) override;
  void sendMessageToRoom(bool reliable, const Bytes& data) override;
  int sendMessageToRoom(bool reliable, const Bytes& data, SentCallback callback) override;
  bool IsRoomConnected() const override;
  std::string getRoomID() const override;
  std::string getRoomShortCode() const override;
  int getRoomVariant() const override;
  int getTotalRoomSize() const override;
  std::optional<std::vector<Participant>> GetAllParticipants() const override;
  std::optional<std::vector<Participant>> GetConnectedParticipants() const override;
  std::optional<Participant> GetSelf() const override;
  std::optional<Participant> GetParticipant(const std::string& participantId) const override;
  void LeaveRoom() override;
  void LeaveRoomEndless() override;

  // Clears the room, unless one of the platform's own screens is open.
  void OnStop() { session_.OnStop(); }

 private:
  bool CheckConnectedRoom(std::string_view method) const;

  RoomSession session_;
  RoomMessages messages_{session_};
  RoomRequests requests_{session_};
  InvitationScreens screens_{session_, requests_};
};

}  // namespace kestrune
