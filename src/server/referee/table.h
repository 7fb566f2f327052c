// What the parts of one Ludo referee share: its room, the match, the ledger, the count of points earned, the clock
// and the dice's randomness, and the ways to tell the devices.
#pragma once

#include "server/records/records.h"
#include "server/referee/fee_ledger.h"
#include "server/referee/message_writer.h"
#include "server/rooms/room.h"

namespace kestrune::server {

struct Table {
  Table(Room& room, Hub& hub, FeeLedger& ledger, EarnedPoints& earned, bool priced, int fee);

  double Now() { return hub.environment().Now(); }
  // A whole number from `low` up to but not including `high`, from the environment's randomness.
  int Draw(int low, int high);
  void Broadcast(const std::string& message) { room.Broadcast(message); }
  void Send(const Seat& seat, const std::string& message);

  Room& room;
  Hub& hub;
  FeeLedger& ledger;
  EarnedPoints& earned;
  MatchState state;
  MessageWriter writer{state};
};

}  // namespace kestrune::server
