/*
 * Starts the record of a room afresh on entry and takes single players out of it, handing the
 * removed details back to the caller.
 */
#include "game/online/room_membership.h"

#include <algorithm>

#include "engine/log.h"

namespace kestrune {

void RoomMembership::Joined(std::string my_part_id) {
  players_.clear();
  totalPlayers_ = 0;
  kicked_ = false;
  netStatus_ = true;
  myPartId_ = std::move(my_part_id);
}

std::optional<ParticipantDetails> RoomMembership::RemovePlayer(const std::string& player_id) {
  const auto leaver = std::ranges::find_if(players_, [&](const ParticipantDetails& seat) {
    Log::Debug("PlayerColor {}", seat.PlayerColor);
    return seat.PlayerId == player_id;
  });
  if (leaver == players_.end()) return std::nullopt;
  // Moved out first, because the erase overwrites or destroys the element that leaver points to.
  ParticipantDetails removed = std::move(*leaver);
  players_.erase(leaver);
  return removed;
}

}  // namespace kestrune
