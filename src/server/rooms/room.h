// One real-time room: who is in it or invited to it, and what they are told of each other. A member whose link is lost
// keeps the seat for a while. The member who has been there longest is the owner.
#pragma once

#include <limits>
#include <unordered_map>

#include "server/rooms/event_stream.h"
#include "server/rooms/referee.h"
#include "wire/rooms.h"

namespace kestrune::server {

struct RoomTerms {
  std::int64_t variant = 0;
  int size = 0;
  bool automatch = false;  // Open to strangers who ask for the same.
  bool endless = false;    // Still open after it has started.
  // After the time-out, if it is not 0, the room starts if it has enough players and fails if not.
  int timeout = 0, least_players = 2;
};

class Room {
 public:
  static constexpr double kSeatHeldSeconds = 40;

  struct Member {
    UserId user;
    std::int64_t since;
    std::int64_t mask;
    EventStream events;
    std::int64_t last_message = 0;  // The device's number for it.

    bool reachable() const { return !events.paused_at(); }
  };

  // The room of each player who is in one, which the rooms keep as their members come and go.
  using Directory = std::unordered_map<UserId, Room*>;

  // `wake` is called whenever something happens that may make the room need a tick sooner than Due said before.
  Room(Hub& hub, std::string id, std::string code, RoomTerms terms, const RefereeMaker& make_referee,
       Directory& directory, std::function<void()> wake);
  Room(const Room&) = delete;
  Room& operator=(const Room&) = delete;

  const std::string& id() const { return id_; }
  const std::string& code() const { return code_; }
  const RoomTerms& terms() const { return terms_; }
  // Once it has, only an endless room lets anybody in.
  bool started() const { return started_; }
  const std::vector<Member>& members() const { return members_; }
  std::string ParticipantId(UserId user) const { return wire::ParticipantId(id_, std::to_string(user)); }
  Json Describe() const;
  // Null in a room that has none.
  const Referee* referee() const { return referee_.get(); }

  // What a referee does.
  void Send(UserId user, std::string_view message);
  void Broadcast(std::string_view message);
  // Reports the room as complete and, unless it is endless, lets nobody else in.
  void Start();
  void Kick(UserId user);

  // Coming and going.
  bool Has(UserId user) const;
  bool Admits(UserId user) const;
  bool Suits(const RoomTerms& wanted, std::int64_t mask) const;
  // Returns the room as the newcomer first sees it.
  Json Join(UserId user, std::int64_t mask = 0);
  void Leave(UserId user);
  void LoseLink(UserId user);
  // Returns the number of the last message that arrived from the device, or nothing if the seat had to be given up.
  std::optional<std::int64_t> Resume(UserId user, std::int64_t heard);
  void Tick();
  // The earliest time at which Tick has something to do; until then it does nothing. It only comes sooner after a call
  // to `wake`.
  double Due() const;

  // Refuses in a refereed room that is open to strangers, where one player could keep the others waiting for ever.
  void RequireGuestsAllowed() const;
  // An invitation keeps a seat free. Its id is the participant id that the guest would have.
  void Invite(UserId inviter, const std::vector<UserId>& guests);
  std::optional<Json> InvitationOf(UserId guest) const;
  void Decline(UserId guest);

  // What members ask for.
  void Pass(UserId from, std::int64_t number, const std::string& to, const Blob& message, bool reliable);
  void StartAtRequestOf(UserId user);
  void KickAtRequestOf(UserId user, const std::vector<std::string>& participants);

 private:
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  struct Invitation {
    UserId guest;
    std::int64_t since;
    Json inviter;
  };

  static std::span<const std::uint8_t> AsBytes(std::string_view text);
  // One message to each member `whom` picks, kept once for all of them.
  void Tell(const std::function<bool(const Member&)>& whom, const std::string& from,
            std::span<const std::uint8_t> bytes, bool reliable);
  Member& MemberOf(UserId user);
  int FreeSeats() const;
  bool open() const { return !members_.empty() && (!started_ || terms_.endless); }
  Json Describe(UserId user, wire::Membership status, bool connected, std::int64_t since) const;
  Json News(const char* kind) const;
  void TellOthers(UserId about, const char* kind);
  void Remove(UserId user);
  void Unlist(UserId user);
  void Withdraw(UserId guest);
  void WithdrawAll();
  void TimeOut();
  void RequireOwner(UserId user) const;
  // Something has happened that the referee must hear of at the next tick.
  void StirReferee();

  Hub& hub_;
  Directory& directory_;
  std::function<void()> wake_;
  std::string id_, code_;
  RoomTerms terms_;
  double made_at_;
  // When the first of the seats held for members who are away runs out, so that ticks need not look at every member.
  double seats_due_ = kNever;
  double referee_due_ = 0;  // When its referee next needs a tick.
  bool started_ = false;
  std::vector<Member> members_;
  std::vector<Invitation> invitations_;
  std::unique_ptr<Referee> referee_;
};

}  // namespace kestrune::server
