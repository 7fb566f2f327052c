/*
 * Answers the room requests of signed-in players and owns the rooms. Requests find their room
 * through the directory, a code, an invitation or the list of rooms open to strangers, and then
 * leave the rules of the seats to the room. Newcomers pass through Enter, which takes them out of
 * any earlier room first. Tick takes due alarms from a queue, ticks those rooms and erases the
 * empty ones. Rooms sit in a list, so their addresses stay put while the lookup tables point to
 * them; a room must leave those tables when it is erased.
 */
#include "server/rooms/room_service.h"

#include <fmt/core.h>

#include <bit>

#include "server/records/player_card.h"

namespace kestrune::server {
namespace {

constexpr std::size_t kMostIdBytes = 64;
// For an alarm: at the next tick, whatever the time; and never, which sets none.
constexpr double kAtOnce = -std::numeric_limits<double>::infinity(), kNever = std::numeric_limits<double>::infinity();
constexpr std::size_t kMostVisitors = 50;
constexpr std::size_t kMostRooms = 10'000;
constexpr int kLongestTimeout = 3600;
// Six digits, the first not 0.
constexpr std::uint64_t kFirstCode = 100'000, kCodes = 900'000;

// Bounds every number before it is narrowed to int, so the casts lose nothing.
RoomTerms ReadTerms(const Json& body) {
  return {.variant = wire::Whole(body, "variant", 0, std::numeric_limits<std::uint32_t>::max()),
          .size = static_cast<int>(wire::Whole(body, "size", 2, wire::kMostRoomSeats)),
          .automatch = wire::Flag(body, "automatch"),
          .endless = wire::Flag(body, "endless"),
          .timeout = static_cast<int>(wire::Whole(body, "timeout", 0, kLongestTimeout)),
          .least_players = static_cast<int>(wire::Whole(body, "least", 1, wire::kMostRoomSeats))};
}

}  // namespace

RoomService::RoomService(Hub& hub, RefereeMaker make_referee) : hub_(hub), make_referee_(std::move(make_referee)) {
  hub.Handle("room.create", std::bind_front(&RoomService::Create, this));
  hub.Handle("room.join", std::bind_front(&RoomService::JoinByCode, this));
  hub.Handle("room.accept", [this](UserId user, const Json& body) { return Enter(InvitingRoom(user, body), user); });
  hub.Handle("room.resume", std::bind_front(&RoomService::Resume, this));
  hub.Handle("room.invitations", [this](UserId user, const Json&) { return Invitations(user); });
  hub.Handle("room.opponents", [this](UserId user, const Json&) { return Opponents(user); });

  // NOLINTNEXTLINE(performance-unnecessary-value-param): moved on below, in a call that clang-tidy leaves unresolved.
  const auto order = [&](std::string op, auto obey) {
    hub.Handle(std::move(op), [obey](UserId user, const Json& body) {
      obey(user, body);
      return Json::object();
    });
  };
  order("room.send", std::bind_front(&RoomService::Send, this));
  order("room.invite", std::bind_front(&RoomService::Invite, this));
  order("room.decline", [this](UserId user, const Json& body) { InvitingRoom(user, body).Decline(user); });
  order("room.leave", [this](UserId user, const Json& body) { OwnRoom(user, body).Leave(user); });
  order("room.start", [this](UserId user, const Json& body) { OwnRoom(user, body).StartAtRequestOf(user); });
  order("room.kick", [this](UserId user, const Json& body) {
    OwnRoom(user, body).KickAtRequestOf(user, wire::Texts(body, "participants", wire::kMostRoomSeats, kMostIdBytes));
  });
}

void RoomService::OnSignIn(UserId user, Json& welcome) {
  // Present only for a player who still has a seat, so that the device knows which room to resume.
  if (const Room* room = RoomOf(user)) welcome["room"] = room->id();
  // Taken out before being put in front, so each player is listed once, however often they sign
  // in.
  std::erase(visitors_, user);
  visitors_.push_front(user);
  if (visitors_.size() > kMostVisitors) visitors_.pop_back();
}

void RoomService::OnOffline(UserId user) {
  if (Room* room = RoomOf(user)) room->LoseLink(user);
}

void RoomService::Tick() {
  const double now = hub_.environment().Now();
  // Gathered before any room is ticked: a room that is due again at once would otherwise come back
  // into the queue during the loop and could keep it going.
  std::vector<std::uint64_t> due;
  for (; !alarms_.empty() && alarms_.top().at <= now; alarms_.pop()) {
    const Alarm& alarm = alarms_.top();
    // Skips alarms that were replaced and those of rooms since erased. If setting 3 was for 140
    // and setting 4 took its place, the alarm for 140 is popped in its turn and ignored. At most
    // one alarm per room matches, so no number is gathered twice.
    if (const auto listing = listings_.find(alarm.room);
        listing != listings_.end() && listing->second.setting == alarm.setting)
      due.push_back(alarm.room);
  }
  // The oldest first, as they are filled.
  std::ranges::sort(due);
  for (const std::uint64_t number : due) {
    Listing& listing = listings_.at(number);
    Room& room = *listing.room;
    listing.woken = false;
    // An alarm set for at once may come before the room has anything to do. Then no transaction is
    // opened, but the room is still put away if it is empty.
    if (room.Due() <= now) TickRoom(room);
    if (room.members().empty()) {
      // The order matters: the code is read from the room, and the room's place in the list from
      // its listing, so the room goes after the first and the listing goes last.
      by_code_.erase(room.code());
      for_strangers_.erase(number);
      rooms_.erase(listing.room);
      listings_.erase(number);
    } else {
      SetAlarm(number, listing, room.Due());
    }
  }
}

void RoomService::Wake(std::uint64_t room) {
  const auto listing = listings_.find(room);
  // One that is still being made is ticked first thing anyway.
  if (listing == listings_.end() || std::exchange(listing->second.woken, true)) return;
  SetAlarm(room, listing->second, kAtOnce);
}

void RoomService::SetAlarm(std::uint64_t room, Listing& listing, double at) {
  // The queue cannot drop an entry from its middle, so raising the setting makes the earlier
  // alarms void. With kNever that is all that happens, and the room has no alarm that counts.
  ++listing.setting;
  if (at < kNever) alarms_.push({at, room, listing.setting});
}

void RoomService::TickRoom(Room& room) {
  // What goes wrong in one room must neither stop the others nor undo what they have stored.
  try {
    Database::Transaction transaction(hub_.database());
    room.Tick();
    transaction.Commit();
  } catch (const std::exception& error) {
    // The error ends here, so Tick goes on to check whether this room is empty and to set its next
    // alarm.
    hub_.environment().Log(fmt::format("error in room {}: {}", room.id(), error.what()));
  }
}

Json RoomService::Create(UserId user, const Json& body) {
  const RoomTerms terms = ReadTerms(body);
  const std::int64_t mask = wire::Whole(body, "mask");
  const std::vector<UserId> guests = Guests(user, body);
  // The creator needs a seat too: a room of 4 takes at most three guests.
  if (std::ssize(guests) >= terms.size) throw Refusal(Status::kBadRequest, "There are not enough seats.");
  Charge(entries_, user);

  // Someone who brings guests gets a new room rather than a place among strangers.
  if (terms.automatch && guests.empty()) {
    // The map runs by room number, so the oldest room that suits is filled first. Rooms that
    // started and are not endless are dropped on the way, as they will not let anybody in again.
    // Full ones stay, since a seat may come free.
    for (auto entry = for_strangers_.begin(); entry != for_strangers_.end();) {
      Room& room = *entry->second;
      if (room.started() && !room.terms().endless) {
        entry = for_strangers_.erase(entry);
        continue;
      }
      if (room.Admits(user) && room.Suits(terms, mask)) return Enter(room, user, mask);
      ++entry;
    }
  }
  // The room must exist before guests can be ruled out, since that depends on its referee. If this
  // refuses, the creator has not left any earlier room, and the empty new one is put away at the
  // next tick.
  Room& room = Make(terms);
  if (!guests.empty()) room.RequireGuestsAllowed();
  // Comes before Invite, which describes the inviter as a member and refuses anybody who is not
  // one.
  Json answer = Enter(room, user, mask);
  if (!guests.empty()) room.Invite(user, guests);
  return answer;
}

Json RoomService::JoinByCode(UserId user, const Json& body) {
  const std::string code = wire::Text(body, "code", kMostIdBytes);
  // Charged before the lookup and refunded once the code proves right, so only wrong guesses use
  // up this limit.
  Charge(code_guesses_, user);
  const auto found = by_code_.find(code);
  Room* room = found == by_code_.end() ? nullptr : found->second;
  // A room that has emptied keeps its code until it is put away, but can no longer be joined by
  // it.
  if (!room || room->members().empty()) throw Refusal(Status::kNotFound, "No room has that code.");
  code_guesses_.Refund(std::to_string(user));
  Charge(entries_, user);
  return Enter(*room, user);
}

Json RoomService::Resume(UserId user, const Json& body) {
  const auto last_message = OwnRoom(user, body).Resume(user, wire::Whole(body, "heard", 0));
  // By now the room has already given up the seat.
  if (!last_message) throw Refusal(Status::kNotFound, "You have missed too much.");
  return {{"arrived", *last_message}};
}

void RoomService::Send(UserId user, const Json& body) {
  // Comes first, so messages that are then refused count towards the limit as well.
  Charge(messages_, user);
  OwnRoom(user, body)
      .Pass(user, wire::Whole(body, "number"), wire::Text(body, "to", kMostIdBytes),
            wire::Bytes(body, "data", wire::kMostRoomMessageBytes), wire::Flag(body, "reliable"));
}

void RoomService::Invite(UserId user, const Json& body) {
  // The request names no room; the one the player sits in is meant.
  Room* room = RoomOf(user);
  if (!room) throw Refusal(Status::kNotFound, "You are not in a room.");
  room->Invite(user, Guests(user, body));
}

Json RoomService::Invitations(UserId user) const {
  Json invitations = Json::array();
  // A player may hold invitations to several rooms, and no index is kept by guest, so this looks
  // at every room.
  for (const Room& room : rooms_) {
    if (const auto invitation = room.InvitationOf(user)) invitations.push_back(*invitation);
  }
  return {{"invitations", invitations}};
}

Json RoomService::Opponents(UserId user) const {
  Json players = Json::array();
  for (const UserId visitor : visitors_) {
    if (visitor != user) players.push_back(PlayerCard(hub_, visitor));
  }
  return {{"players", players}};
}

Room& RoomService::Make(const RoomTerms& terms) {
  if (rooms_.size() >= kMostRooms) throw Refusal(Status::kTooMany, "The server is full.");
  std::string code;
  do {
    // Gives 100000 to 999999: a random 1234567 leaves 334567, which becomes code 434567. At most
    // 10,000 of the 900,000 codes are taken, so a free one is soon found.
    code = std::to_string(kFirstCode + RandomNumber() % kCodes);
  } while (by_code_.contains(code));
  // Random, so that a device cannot mistake a room for one from before a restart.
  const std::uint64_t number = ++last_room_;
  // The wake function holds the number, not the room, because it may be called while the room is
  // still being constructed. Wake then finds no listing and returns.
  Room& room = rooms_.emplace_back(hub_, fmt::format("{:016x}", RandomNumber()), std::move(code), terms, make_referee_,
                                   directory_, [this, number] { Wake(number); });
  Listing& listing = listings_[number];
  listing.room = std::prev(rooms_.end());
  // Read back from the room, since `code` has been moved into it.
  by_code_[room.code()] = &room;
  if (terms.automatch) for_strangers_[number] = &room;
  // Until it is ticked, which puts it away if nobody has come in after all.
  SetAlarm(number, listing, kAtOnce);
  return room;
}

Json RoomService::Enter(Room& room, UserId user, std::int64_t mask) {
  // An empty room does not count as open, so Admits would turn away its first member; it is
  // skipped for that one. The check comes before the earlier seat is given up, so a refusal costs
  // the player nothing.
  if (!room.members().empty() && !room.Admits(user)) throw Refusal(Status::kConflict, "That room is full or closed.");
  // Must come before Join, which points the directory at the new room; after that, RoomOf would no
  // longer find the old one.
  if (Room* earlier = RoomOf(user)) earlier->Leave(user);
  return {{"room", room.Join(user, mask)}};
}

std::vector<UserId> RoomService::Guests(UserId inviter, const Json& body) {
  std::vector<UserId> guests;
  for (const std::string& id : wire::Texts(body, "guests", wire::kMostRoomSeats, kMostIdBytes)) {
    const std::optional<UserId> guest = hub_.accounts().Find(id);
    if (!guest) throw Refusal(Status::kNotFound, "There is no such player.");
    // The inviter pays for each guest found, repeated names included. If a later id is unknown,
    // the charges made so far stand.
    Charge(invitations_, inviter);
    guests.push_back(*guest);
  }
  return guests;
}

Room* RoomService::RoomOf(UserId user) {
  const auto room = directory_.find(user);
  return room == directory_.end() ? nullptr : room->second;
}

Room& RoomService::OwnRoom(UserId user, const Json& body) {
  const std::string id = wire::Text(body, "room", kMostIdBytes);
  Room* room = RoomOf(user);
  // The id must match as well, so a late request meant for a former room does not act on the
  // present one.
  if (!room || room->id() != id) throw Refusal(Status::kNotFound, "You are not in that room.");
  return *room;
}

Room& RoomService::InvitingRoom(UserId user, const Json& body) {
  const std::string id = wire::Text(body, "invitation", kMostIdBytes);
  for (Room& room : rooms_) {
    // The expected id is built from this player and the room, so the id of somebody else's
    // invitation finds nothing.
    if (room.InvitationOf(user) && room.ParticipantId(user) == id) return room;
  }
  throw Refusal(Status::kNotFound, "That invitation is no longer open.");
}

std::uint64_t RoomService::RandomNumber() {
  std::array<std::uint8_t, sizeof(std::uint64_t)> bytes;
  hub_.environment().RandomBytes(bytes);
  return std::bit_cast<std::uint64_t>(bytes);
}

void RoomService::Charge(RateLimit& limit, UserId user) {
  // Keyed by the user's number as text. The refund in JoinByCode must use the same key.
  limit.Charge(std::to_string(user), hub_.environment().Now());
}

}  // namespace kestrune::server
