// The server's own seat in a room. A room that has one relays nothing between its players and takes no orders from its
// owner: the referee hears what each player sends, and it alone closes the room and removes people.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "server/accounts.h"

namespace kestrune::server {

class Room;

class Referee {
 public:
  virtual ~Referee() = default;

  // If it throws, the player is turned away and OnLeft is not called.
  virtual void OnJoined(UserId user) = 0;
  // The player is already out of the room. Not called for one whom the referee has kicked.
  virtual void OnLeft(UserId user) = 0;
  virtual void OnMessage(UserId user, std::string_view message) = 0;
  // At the server's ticks, for as long as anybody is in the room. Returns the time, on the server's clock, before which
  // it needs no tick unless one of the calls above comes first; infinity if only they can make it need one.
  virtual double Tick() = 0;
  // Text that its messages are mostly made of, for the room to keep them small. It lasts as long as the referee.
  virtual std::string_view Vocabulary() const { return {}; }
};

// Asked for each new room, before anybody is in it. It gives null for a room that needs no referee, and throws a
// Refusal for one that must not be made.
using RefereeMaker = std::function<std::unique_ptr<Referee>(Room&)>;

}  // namespace kestrune::server
