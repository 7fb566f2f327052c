// A Ludo room before its match: who sits in it, the colours picked in a private room, the countdown of a random room
// and the server's own player who keeps a lone player company, and the closing, after which the seats and colours are
// final and the fees are taken.
#pragma once

#include "server/referee/table.h"

namespace kestrune::server {

class Lobby {
 public:
  // The countdown of a random room, the wait between stopping it and closing the room, and the longest wait for the
  // devices to be ready once it is closed.
  static constexpr double kCountdownSeconds = 15, kClosingSeconds = 3, kReadySeconds = 30;

  explicit Lobby(Table& table) : table_(table) {}

  // Refuses once the room is closing.
  void Join(UserId user);
  void Leave(UserId user);
  // A team number, or 0 to give one's colour up. A colour that another has taken stays theirs.
  void PickColour(UserId user, int team);
  // The owner of a private room closes it.
  void Start(UserId user);
  void Tick();
  // When the next tick could change anything, unless something else happens first.
  double Due() const;

 private:
  void TellSeats();
  void MarkOwner();
  void BeginClosing();
  void Close();
  void AddServerPlayer();
  void GiveColours();

  Table& table_;
  std::optional<double> opened_at_;
};

}  // namespace kestrune::server
