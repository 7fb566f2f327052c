#include "services/rooms/android_rtmp_client.h"

#include <algorithm>

#include "engine/log.h"
#include "services/logger.h"
#include "services/rooms/room_sdk.h"

namespace kestrune {
namespace {

using bridge::Value;
using KeyKind = RoomRequests::Key::Kind;

constexpr std::string_view kInvitations = "Invitations";

Value ToList(const std::vector<std::string>& ids) {
  Value list = bridge::New("java.util.ArrayList");
  for (const std::string& id : ids) list.Call("add", id);
  return list;
}

}  // namespace

void AndroidRtmpClient::setConnectionUpdateListener(ConnectionUpdateListener* connectionUpdateListener,
                                                    unsigned timeinseconds) {
  session_.SetConnectionListener(connectionUpdateListener);
  session_.SetRetrySeconds(timeinseconds);
}

void AndroidRtmpClient::CreateQuickGame(unsigned minOpponents, unsigned maxOpponents, unsigned variant,
                                        RealTimeMultiplayerListener* listener,
                                        ConnectionUpdateListener* connectionlistener, unsigned totalnumberofPlayers,
                                        unsigned matchmakingTimeoutSeconds, bool allowautomatch) {
  Log::Debug("{}", session_.client().GetQuorvaneClient().ToString());
  CreateQuickGame(minOpponents, maxOpponents, variant, /*exclusiveBitMask=*/0, listener, connectionlistener,
                  totalnumberofPlayers, matchmakingTimeoutSeconds, allowautomatch);
}

void AndroidRtmpClient::CreateQuickGame(unsigned minOpponents, unsigned maxOpponents, unsigned variant,
                                        std::uint64_t exclusiveBitMask, RealTimeMultiplayerListener* listener,
                                        ConnectionUpdateListener* connectionlistener, unsigned totalnumberofPlayers,
                                        unsigned matchmakingTimeoutSeconds, bool allowautomatch) {
  requests_.Create({variant, exclusiveBitMask, totalnumberofPlayers, allowautomatch, listener, connectionlistener},
                   minOpponents, maxOpponents, matchmakingTimeoutSeconds);
}

void AndroidRtmpClient::CreateQuickGameEndless(unsigned maxAutomatchPlayers, unsigned maxPlayers, unsigned variant,
                                               std::uint64_t exclusiveBitMask, RealTimeMultiplayerListener* listener,
                                               bool isAutomatch, ConnectionUpdateListener* networkConnUpdateListener,
                                               unsigned rtmconntimeout) {
  requests_.CreateEndless({variant, exclusiveBitMask, maxPlayers, isAutomatch, listener, networkConnUpdateListener},
                          maxAutomatchPlayers, rtmconntimeout);
}

void AndroidRtmpClient::AcceptInvitation(const std::string& invitationId, RealTimeMultiplayerListener* listener,
                                         ConnectionUpdateListener* net_listener, StatusCallback callback) {
  requests_.Join({KeyKind::kInvitation, invitationId}, listener, net_listener, std::move(callback));
}

void AndroidRtmpClient::AcceptInvitationWithShortcode(const std::string& shortCode,
                                                      RealTimeMultiplayerListener* listener,
                                                      ConnectionUpdateListener* net_listener, StatusCallback callback) {
  requests_.Join({KeyKind::kShortCode, shortCode}, listener, net_listener, std::move(callback));
}

void AndroidRtmpClient::AcceptInvitationEndless(const std::string& invitationId,
                                                RealTimeMultiplayerListener* listener) {
  requests_.JoinEndless({KeyKind::kInvitation, invitationId}, listener);
}

void AndroidRtmpClient::AcceptInvitationWithShortcodeEndless(const std::string& shortCode,
                                                             RealTimeMultiplayerListener* listener) {
  requests_.JoinEndless({KeyKind::kShortCode, shortCode}, listener);
}

void AndroidRtmpClient::DeclineInvitation(const std::string& invitationId, StatusCallback callback) {
  requests_.Decline(invitationId, std::move(callback));
}

void AndroidRtmpClient::CreateWithInvitationScreen(unsigned minOpponents, unsigned maxOpponents, unsigned variant,
                                                   RealTimeMultiplayerListener* listener, bool allowAutomatch,
                                                   unsigned totalnumberofPlayers, unsigned matchmakingTimeoutSeconds,
                                                   bool isDirectInvite, bool isnonblocking) {
  screens_.SelectOpponents({.minOpponents = minOpponents,
                            .maxOpponents = maxOpponents,
                            .variant = variant,
                            .totalnumberofPlayers = totalnumberofPlayers,
                            .matchmakingTimeoutSeconds = matchmakingTimeoutSeconds,
                            .automatch = allowAutomatch,
                            .isDirectInvite = isDirectInvite,
                            .isnewMatch = !isDirectInvite,
                            .listener = listener},
                           isnonblocking);
}

void AndroidRtmpClient::CreateWithInvitationScreenEndless(unsigned minOpponents, unsigned maxOpponents,
                                                          unsigned variant, RealTimeMultiplayerListener* listener,
                                                          bool enableAutomatch, bool isNewRoom,
                                                          unsigned totalnumberofPlayers, bool isDirectInvite) {
  screens_.SelectOpponentsEndless({.minOpponents = minOpponents,
                                   .maxOpponents = maxOpponents,
                                   .variant = variant,
                                   .totalnumberofPlayers = totalnumberofPlayers,
                                   .automatch = enableAutomatch,
                                   .isDirectInvite = isDirectInvite,
                                   .isnewMatch = isNewRoom,
                                   .listener = listener});
}

void AndroidRtmpClient::AcceptFromInbox(RealTimeMultiplayerListener* listener) {
  screens_.OpenInbox(listener, /*endless=*/false);
}

void AndroidRtmpClient::AcceptFromInboxEndless(RealTimeMultiplayerListener* listener) {
  screens_.OpenInbox(listener, /*endless=*/true);
}

void AndroidRtmpClient::GetAllInvitations(InvitationsCallback callback) {
  const Value proxy = JavaUtil::ResultCallback([callback = std::move(callback)](const Value& result) {
    const Value buffer = JavaUtil::CallNullSafeObjectMethod(result, "getInvitations");
    if (buffer.null() || !callback) return;
    std::vector<Invitation> invitations;
    for (const Value& invitation : JavaUtil::BufferElements(buffer)) {
      if (!invitation.null()) invitations.push_back(JavaUtil::ConvertInvitation(invitation));
    }
    callback(invitations);
  });
  session_.client().CallSdkApiWithResult(JavaUtil::kGames, kInvitations, "loadInvitations", proxy);
}

void AndroidRtmpClient::invitePlayers(const std::vector<std::string>& playerIds, unsigned invitationType,
                                      std::function<void(bool)> callback) {
  if (playerIds.empty()) {
    if (callback) callback(false);
    return;
  }
  const Value proxy = JavaUtil::ResultCallback([callback = std::move(callback)](const Value& result) {
    if (callback) callback(JavaUtil::GetStatusCode(result) == JavaUtil::kStatusOk);
  });
  session_.client().CallSdkApiWithResult(JavaUtil::kGames, kInvitations, "invitePlayers", proxy, ToList(playerIds),
                                         invitationType);
}

void AndroidRtmpClient::kickParticipants(const std::string& roomId, const std::vector<std::string>& participantIds) {
  Log::Debug("kickParticipants : {} :: {}", roomId, Value(participantIds).ToString());
  if (!participantIds.empty()) room_sdk::Call(session_.client(), "kickParticipants", roomId, ToList(participantIds));
}

void AndroidRtmpClient::forceRoomConnect(const std::string& roomId) {
  Logger::d("AndroidRtmpClient.forceRoomConnect{}", roomId);
  room_sdk::Call(session_.client(), "forceRoomConnect", roomId);
}

void AndroidRtmpClient::SendMessageToGameServer(bool /*reliable*/, const Bytes& data) {
  messages_.SendToGameServer(data);
}

void AndroidRtmpClient::SendMessageToAll(bool reliable, const Bytes& data) { messages_.SendToOthers(reliable, data); }

void AndroidRtmpClient::SendMessageToAll(bool reliable, const Bytes& data, int offset, int length) {
  messages_.SendToOthers(reliable, Misc::GetSubsetBytes(data, offset, length));
}

void AndroidRtmpClient::SendMessage(bool reliable, const std::string& participantId, const Bytes& data) {
  messages_.SendTo(reliable, participantId, data);
}

void AndroidRtmpClient::SendMessage(bool reliable, const std::string& participantId, const Bytes& data, int offset,
                                    int length) {
  messages_.SendTo(reliable, participantId, Misc::GetSubsetBytes(data, offset, length));
}

void AndroidRtmpClient::sendMessageToRoom(bool /*reliable*/, const Bytes& data) { messages_.SendToRoom(data); }

int AndroidRtmpClient::sendMessageToRoom(bool reliable, const Bytes& data, SentCallback callback) {
  return messages_.SendToRoom(reliable, data, std::move(callback));
}

bool AndroidRtmpClient::IsRoomConnected() const { return !session_.room().null() && session_.connected(); }

std::string AndroidRtmpClient::getRoomID() const {
  Logger::d("AndroidRtmpClient.getRoomID");
  return session_.RoomId();
}

std::string AndroidRtmpClient::getRoomShortCode() const {
  Logger::d("AndroidRtmpClient.getRoomshortcode");
  return session_.room().null() ? "" : JavaUtil::GetText(session_.room(), "getRoomShortCode");
}

int AndroidRtmpClient::getRoomVariant() const {
  Logger::d("AndroidRtmpClient.getRoomVariant");
  return session_.room().null() ? 0 : session_.room().Call<int>("getVariant");
}

int AndroidRtmpClient::getTotalRoomSize() const {
  Logger::d("AndroidRtmpClient.getTotalRoomSize");
  return session_.room().null() ? 0 : session_.room().Call<int>("getTotalRoomSize");
}

std::optional<std::vector<Participant>> AndroidRtmpClient::GetAllParticipants() const {
  if (!CheckConnectedRoom("GetAllParticipants")) return std::nullopt;
  return session_.roster().all();
}

std::optional<std::vector<Participant>> AndroidRtmpClient::GetConnectedParticipants() const {
  if (!CheckConnectedRoom("GetConnectedParticipants")) return std::nullopt;
  return session_.roster().Joined();
}

std::optional<Participant> AndroidRtmpClient::GetSelf() const {
  Logger::d("AndroidRtmpClient.GetSelf");
  if (!CheckConnectedRoom("GetSelf")) return std::nullopt;
  if (!session_.roster().self()) Logger::e("Call to RtmpGetSelf() can only be made when in a room. Returning null.");
  return session_.roster().self();
}

std::optional<Participant> AndroidRtmpClient::GetParticipant(const std::string& participantId) const {
  Logger::d("AndroidRtmpClient.GetParticipant: {}", participantId);
  if (!CheckConnectedRoom("GetParticipant")) return std::nullopt;
  const std::vector<Participant>& all = session_.roster().all();
  const auto found = std::ranges::find(all, participantId, &Participant::ParticipantId);
  if (found != all.end()) return *found;
  if (all.empty()) {
    Logger::e("RtmpGetParticipant called without a valid room!");
  } else {
    Logger::e("Participant not found in room! id: {}", participantId);
  }
  return std::nullopt;
}

void AndroidRtmpClient::LeaveRoom() { session_.Leave("LeaveRoom", "leave room"); }

void AndroidRtmpClient::LeaveRoomEndless() {
  session_.MarkEndless();
  session_.Leave("LeaveRoomEndless", "leave room LeaveRoomEndless");
}

bool AndroidRtmpClient::CheckConnectedRoom(std::string_view method) const {
  if (!session_.room().null()) return true;
  Logger::e(
      "Method {} called without a connected room. You must create or join a room AND wait until you get the "
      "OnRoomConnected(true) callback.",
      method);
  return false;
}

}  // namespace kestrune
