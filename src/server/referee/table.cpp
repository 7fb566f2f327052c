/*
 * Sets up the state that one referee's parts share, and gives them random draws and messages to
 * single seats.
 */
#include "server/referee/table.h"

#include <array>
#include <bit>

namespace kestrune::server {

Table::Table(Room& room, Hub& hub, FeeLedger& ledger, EarnedPoints& earned, bool priced, int fee)
    : room(room), hub(hub), ledger(ledger), earned(earned) {
  state.priced = priced;
  state.fee = priced ? fee : 0;
}

int Table::Draw(int low, int high) {
  std::array<std::uint8_t, sizeof(std::uint64_t)> bytes;
  hub.environment().RandomBytes(bytes);
  // Needs `high` above `low`, since equal bounds would divide by zero; Draw(1, 3) gives 1 or 2.
  return low + static_cast<int>(std::bit_cast<std::uint64_t>(bytes) % static_cast<std::uint64_t>(high - low));
}

void Table::Send(const Seat& seat, const std::string& message) {
  if (!seat.bot && seat.present) room.Send(seat.user, message);
}

}  // namespace kestrune::server
