/*
 * Collects each participant's result and placement and gives them back by id. An id is listed
 * once, at its first mention, while its result and placement can be overwritten later.
 */
#include "services/turns/match_outcome.h"

#include <fmt/format.h>

#include <array>

namespace kestrune {
namespace {

const char* NameOf(MatchOutcome::ParticipantResult result) {
  // Unset is -1, so subtracting it shifts the values to start at 0: Win, which is 1, reads index
  // 2.
  constexpr std::array kNames = {"Unset", "None", "Win", "Loss", "Tie"};
  return kNames.at(static_cast<int>(result) - static_cast<int>(MatchOutcome::ParticipantResult::Unset));
}

}  // namespace

void MatchOutcome::SetParticipantResult(const std::string& participantId, ParticipantResult result,
                                        std::uint32_t placement) {
  // This test must come before the next line, which adds the id to mResults; afterwards the id
  // would never look new and would be missing from the list.
  if (!mResults.contains(participantId)) mParticipantIds.push_back(participantId);
  mResults[participantId] = result;
  // Both values are replaced on each call, so setting only a placement later turns an earlier Win
  // back into Unset.
  mPlacements[participantId] = placement;
}

MatchOutcome::ParticipantResult MatchOutcome::GetResultFor(const std::string& participantId) const {
  const auto found = mResults.find(participantId);
  return found == mResults.end() ? ParticipantResult::Unset : found->second;
}

std::uint32_t MatchOutcome::GetPlacementFor(const std::string& participantId) const {
  const auto found = mPlacements.find(participantId);
  return found == mPlacements.end() ? PlacementUnset : found->second;
}

std::string MatchOutcome::ToString() const {
  std::string text = "[MatchOutcome";
  for (const std::string& id : mParticipantIds) {
    text += fmt::format(" {}->({},{})", id, NameOf(GetResultFor(id)), GetPlacementFor(id));
  }
  return text + "]";
}

}  // namespace kestrune
