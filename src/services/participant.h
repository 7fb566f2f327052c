// One member of a room or of a turn-based match. Participants are told apart, and sorted, by their ids alone.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "services/game_services_user_profile.h"

namespace kestrune {

class Participant {
 public:
  enum class ParticipantStatus { NotInvitedYet, Invited, Joined, Declined, Left, Finished, Unresponsive, Unknown };

  Participant(std::string displayName, std::string participantId, ParticipantStatus status,
              std::optional<kestrune::Player> player, bool connectedToRoom, std::int64_t createdTSlocal = 0);

  const std::string& DisplayName() const { return mDisplayName; }
  const std::string& ParticipantId() const { return mParticipantId; }
  ParticipantStatus Status() const { return mStatus; }
  // None for a seat filled by auto-matching.
  const std::optional<kestrune::Player>& Player() const { return mPlayer; }
  bool IsAutomatch() const { return !mPlayer; }
  bool IsConnectedToRoom() const { return mIsConnectedToRoom; }
  std::int64_t CreatedTS() const { return createsTS; }

  // Byte by byte, so that every device sorts a room alike whatever its language.
  std::strong_ordering operator<=>(const Participant& other) const { return mParticipantId <=> other.mParticipantId; }
  bool operator==(const Participant& other) const { return mParticipantId == other.mParticipantId; }
  std::size_t GetHashCode() const { return std::hash<std::string>{}(mParticipantId); }
  std::string ToString() const;

 private:
  std::string mDisplayName, mParticipantId;
  ParticipantStatus mStatus;
  std::optional<kestrune::Player> mPlayer;
  bool mIsConnectedToRoom;
  std::int64_t createsTS;
};

}  // namespace kestrune
