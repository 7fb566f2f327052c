/*
 * Keeps what is known of one participant and renders it as a single line of text for people to
 * read.
 */
#include "services/participant.h"

#include <fmt/core.h>

#include <array>

#include "services/misc.h"

namespace kestrune {

Participant::Participant(std::string displayName, std::string participantId, ParticipantStatus status,
                         std::optional<kestrune::Player> player, bool connectedToRoom, std::int64_t createdTSlocal)
    : mDisplayName(std::move(displayName)),
      mParticipantId(std::move(participantId)),
      mStatus(status),
      mPlayer(std::move(player)),
      mIsConnectedToRoom(connectedToRoom),
      createsTS(createdTSlocal) {}

std::string Participant::ToString() const {
  // Indexed by the number of the status, so the names must keep the order of the enum: Joined is 2
  // and picks the third name. A value outside 0 to 7 makes at() throw std::out_of_range.
  constexpr std::array kStatusNames{"NotInvitedYet", "Invited",  "Joined",       "Declined",
                                    "Left",          "Finished", "Unresponsive", "Unknown"};
  return fmt::format("[Participant: '{}' (id {}), status={}, player={}, connected={}]", mDisplayName, mParticipantId,
                     kStatusNames.at(static_cast<std::size_t>(mStatus)), mPlayer ? mPlayer->ToString() : "NULL",
                     Misc::ToText(mIsConnectedToRoom));
}

}  // namespace kestrune
