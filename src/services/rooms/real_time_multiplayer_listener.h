// What the caller of the room client hears of its room. Every call comes from the game-thread queue, but for the
// OnRoomConnected(false) of a request that is refused because another room is active, which comes at once.
#pragma once

#include <string>
#include <vector>

#include "services/misc.h"
#include "services/participant.h"

namespace kestrune {

class RealTimeMultiplayerListener {
 public:
  virtual ~RealTimeMultiplayerListener() = default;

  // From 0 to 50, never falling.
  virtual void OnRoomSetupProgress(float percent) = 0;
  // The local player is in the room. It comes before the room's first message.
  virtual void onConnectedToRoom() = 0;
  // The set-up has ended, well or badly.
  virtual void OnRoomConnected(bool success) = 0;
  // A room whose connection had been reported is gone.
  virtual void OnLeftRoom() = 0;
  // The room client never raises this one.
  virtual void OnParticipantLeft(const Participant& participant) = 0;
  virtual void OnPeersConnected(const std::vector<std::string>& participantIds) = 0;
  virtual void OnPeersDisconnected(const std::vector<std::string>& participantIds) = 0;
  virtual void OnRealTimeMessageReceived(bool isReliable, const std::string& senderId, const Bytes& data) = 0;
  // Nor this one.
  virtual void OnBackupMessageReceived(bool isReliable, const std::string& senderId, const Bytes& data,
                                       int maxcount) = 0;
  // In place of OnPeersDisconnected.
  virtual void onPeerKickedFromRoom(const std::vector<std::string>& participantIds) = 0;
  // In place of OnLeftRoom.
  virtual void onKickedFromRoom() = 0;
  virtual void onPeerDeclined(const std::string& participantID) = 0;
  virtual void onPeerInvited(const std::string& participantID) = 0;
  virtual void onPeerNowReachable(const std::string& participantID) = 0;
  virtual void onPeerUnreachable(const std::string& participantID) = 0;
  virtual void onPeerDeclinedNonblocking(const std::string& playername) = 0;
};

}  // namespace kestrune
