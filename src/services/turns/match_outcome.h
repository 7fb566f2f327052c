// How a turn-based match ended for each participant, as told by the player who finishes it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kestrune {

class MatchOutcome {
 public:
  enum class ParticipantResult { Unset = -1, None, Win, Loss, Tie };
  static constexpr std::uint32_t PlacementUnset = 0;

  void SetParticipantResult(const std::string& participantId, ParticipantResult result,
                            std::uint32_t placement = PlacementUnset);
  void SetParticipantResult(const std::string& participantId, std::uint32_t placement) {
    SetParticipantResult(participantId, ParticipantResult::Unset, placement);
  }

  // In the order of their first mention.
  const std::vector<std::string>& ParticipantIds() const { return mParticipantIds; }
  ParticipantResult GetResultFor(const std::string& participantId) const;
  std::uint32_t GetPlacementFor(const std::string& participantId) const;
  std::string ToString() const;

 private:
  std::vector<std::string> mParticipantIds;
  std::map<std::string, std::uint32_t> mPlacements;
  std::map<std::string, ParticipantResult> mResults;
};

}  // namespace kestrune
