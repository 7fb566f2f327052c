/*
 * Holds one state of a turn-based match as plain values, with lookups of its participants and a
 * text form for logs. The constructor takes ownership of what it is given and sorts the
 * participants.
 */
#include "services/turns/turn_based_match.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "services/logger.h"

namespace kestrune {

TurnBasedMatch::TurnBasedMatch(std::string matchId, std::optional<Bytes> data, bool canRematch,
                               std::string selfParticipantId, std::vector<Participant> participants,
                               std::uint32_t availableAutomatchSlots, std::optional<std::string> pendingParticipantId,
                               MatchTurnStatus turnStatus, MatchStatus matchStatus, std::uint32_t variant,
                               std::uint32_t version)
    : mMatchId(std::move(matchId)),
      mData(std::move(data)),
      mCanRematch(canRematch),
      mAvailableAutomatchSlots(availableAutomatchSlots),
      mSelfParticipantId(std::move(selfParticipantId)),
      mParticipants(std::move(participants)),
      mPendingParticipantId(std::move(pendingParticipantId)),
      mTurnStatus(turnStatus),
      mMatchStatus(matchStatus),
      mVariant(variant),
      mVersion(version) {
  // The participants end up in Participant's own order, not the order in which they were passed
  // in, so an index from the source list means nothing here.
  std::ranges::sort(mParticipants);
}

std::optional<Participant> TurnBasedMatch::GetParticipant(const std::string& participantId) const {
  // Compares ids through a projection and returns a copy, so changing the result does not change
  // the match. An unknown id is logged and gives nullopt.
  const auto found = std::ranges::find(mParticipants, participantId, &Participant::ParticipantId);
  if (found != mParticipants.end()) return *found;
  Logger::w("Participant not found in turn-based match: {}", participantId);
  return std::nullopt;
}

std::optional<Participant> TurnBasedMatch::PendingParticipant() const {
  // Without a pending participant this is nullopt with no warning; a pending id that is not among
  // the participants also gives nullopt, but GetParticipant logs it.
  return mPendingParticipantId ? GetParticipant(*mPendingParticipantId) : std::nullopt;
}

std::string TurnBasedMatch::ToString() const {
  // Both tables are indexed by the enumerator's numeric value, so their order has to follow the
  // enums and a new enumerator needs its name here. A value past the end makes at() throw instead
  // of reading beyond the table.
  constexpr std::array kTurnNames{"Complete", "Invited", "MyTurn", "TheirTurn", "Unknown"};
  constexpr std::array kStatusNames{"Active", "AutoMatching", "Cancelled", "Complete", "Expired", "Unknown", "Deleted"};
  std::vector<std::string> participants;
  for (const Participant& participant : mParticipants) participants.push_back(participant.ToString());
  return fmt::format(
      "[TurnBasedMatch: mMatchId={}, mData={}, mCanRematch={}, mSelfParticipantId={}, mParticipants={}, "
      "mPendingParticipantId={}, mTurnStatus={}, mMatchStatus={}, mVariant={}, mVersion={}]",
      mMatchId, Logger::describe(mData), Misc::ToText(mCanRematch), mSelfParticipantId, fmt::join(participants, ","),
      mPendingParticipantId.value_or(""), kTurnNames.at(static_cast<std::size_t>(mTurnStatus)),
      kStatusNames.at(static_cast<std::size_t>(mMatchStatus)), mVariant, mVersion);
}

}  // namespace kestrune
