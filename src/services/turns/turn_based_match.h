// A turn-based match as the signed-in player saw it at one moment. It never changes: a later look is a new record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/misc.h"
#include "services/participant.h"

namespace kestrune {

// The getters that return references point into this record, so what they return lasts only as
// long as the record does. Self goes through GetParticipant and returns a copy, which can be kept.
class TurnBasedMatch {
 public:
  enum class MatchTurnStatus { Complete, Invited, MyTurn, TheirTurn, Unknown };
  // Both enums are scoped, so Complete and Unknown here are unrelated to those of MatchTurnStatus
  // and do not compare with them.
  enum class MatchStatus { Active, AutoMatching, Cancelled, Complete, Expired, Unknown, Deleted };

  // Variant and version are neighbours of the same type, so swapping them still compiles. The
  // fields are initialised in the order they are declared below, which is not the order of these
  // parameters.
  TurnBasedMatch(std::string matchId, std::optional<Bytes> data, bool canRematch, std::string selfParticipantId,
                 std::vector<Participant> participants, std::uint32_t availableAutomatchSlots,
                 std::optional<std::string> pendingParticipantId, MatchTurnStatus turnStatus, MatchStatus matchStatus,
                 std::uint32_t variant, std::uint32_t version);

  const std::string& MatchId() const { return mMatchId; }
  // None before the first turn.
  const std::optional<Bytes>& Data() const { return mData; }
  bool CanRematch() const { return mCanRematch; }
  std::uint32_t AvailableAutomatchSlots() const { return mAvailableAutomatchSlots; }
  const std::string& SelfParticipantId() const { return mSelfParticipantId; }
  // Sorted by id.
  const std::vector<Participant>& Participants() const { return mParticipants; }
  // Whose turn it is.
  const std::optional<std::string>& PendingParticipantId() const { return mPendingParticipantId; }
  MatchTurnStatus TurnStatus() const { return mTurnStatus; }
  MatchStatus Status() const { return mMatchStatus; }
  std::uint32_t Variant() const { return mVariant; }
  std::uint32_t Version() const { return mVersion; }

  std::optional<Participant> GetParticipant(const std::string& participantId) const;
  std::optional<Participant> Self() const { return GetParticipant(mSelfParticipantId); }
  // The pending id itself may be absent, as when the turn goes to a player whom auto-matching has
  // yet to find, so callers must expect no participant.
  std::optional<Participant> PendingParticipant() const;
  std::string ToString() const;

 private:
  std::string mMatchId;
  // Absent data is not the same as present but empty bytes: test the optional, not the size.
  std::optional<Bytes> mData;
  bool mCanRematch;
  std::uint32_t mAvailableAutomatchSlots;
  std::string mSelfParticipantId;
  std::vector<Participant> mParticipants;
  std::optional<std::string> mPendingParticipantId;
  MatchTurnStatus mTurnStatus;
  MatchStatus mMatchStatus;
  std::uint32_t mVariant, mVersion;
};

}  // namespace kestrune
