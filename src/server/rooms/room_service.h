// The real-time rooms: making and matching them, finding them by code or invitation, and checking what their members
// ask. A player is in one room at most. Rooms live in memory and end with the server.
#pragma once

#include <list>
#include <map>
#include <queue>

#include "server/rate_limit.h"
#include "server/rooms/room.h"

namespace kestrune::server {

class RoomService final : public Service {
 public:
  explicit RoomService(Hub& hub, RefereeMaker make_referee = {});

  void OnSignIn(UserId user, Json& welcome) override;
  void OnOffline(UserId user) override;
  void Tick() override;

  // For a test or the simulator that compares a room with its devices.
  const std::list<Room>& rooms() const { return rooms_; }

 private:
  Json Create(UserId user, const Json& body);
  Json JoinByCode(UserId user, const Json& body);
  Json Resume(UserId user, const Json& body);
  void Send(UserId user, const Json& body);
  void Invite(UserId user, const Json& body);
  Json Invitations(UserId user) const;
  Json Opponents(UserId user) const;

  // Rooms are ticked when they are due, as they say, or when something has happened in them since: most of the
  // thousands of rooms have nothing to do at any one tick, and are not looked at.
  struct Alarm {
    double at;
    std::uint64_t room, setting;  // Of the room's alarms, only the one of its latest setting counts.
    bool operator>(const Alarm& other) const { return at > other.at; }
  };
  struct Listing {
    std::list<Room>::iterator room;
    std::uint64_t setting = 0;
    bool woken = false;  // Since its last tick.
  };
  void Wake(std::uint64_t room);
  void SetAlarm(std::uint64_t room, Listing& listing, double at);
  void TickRoom(Room& room);
  Room& Make(const RoomTerms& terms);
  Json Enter(Room& room, UserId user, std::int64_t mask = 0);
  std::vector<UserId> Guests(UserId inviter, const Json& body);
  Room* RoomOf(UserId user);
  // The one that `body` names. Both refuse anybody else.
  Room& OwnRoom(UserId user, const Json& body);
  Room& InvitingRoom(UserId user, const Json& body);
  std::uint64_t RandomNumber();
  void Charge(RateLimit& limit, UserId user);

  Hub& hub_;
  RefereeMaker make_referee_;
  Room::Directory directory_;    // Before the rooms, which keep it up to date for as long as they last.
  std::list<Room> rooms_;        // The oldest first, which is the order in which they are filled.
  std::uint64_t last_room_ = 0;  // Rooms are numbered in the order in which they are made.
  std::unordered_map<std::uint64_t, Listing> listings_;
  // Rooms by code; and, by number, those open to strangers that may still let anybody in.
  std::unordered_map<std::string, Room*> by_code_;
  std::map<std::uint64_t, Room*> for_strangers_;
  std::priority_queue<Alarm, std::vector<Alarm>, std::greater<>> alarms_;
  std::deque<UserId> visitors_;  // Who signed in lately, the latest first.
  RateLimit code_guesses_{5, 12}, entries_{20, 1}, invitations_{20, 5}, messages_{100, 0.02};
};

}  // namespace kestrune::server
