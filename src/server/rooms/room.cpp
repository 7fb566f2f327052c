/*
 * Keeps the seats of one room and passes news and messages between the people in them. Members sit
 * in the order they joined, each with an event stream that carries what the room tells them, while
 * invitations hold seats for guests, who hear through the hub instead. A departure goes through
 * Remove, except at a time-out, which empties the room in one go. A referee, where there is one,
 * decides when to start; otherwise the room starts when it is full, when the owner asks, or at the
 * time-out. Tick does the timed work, and Due says when it is next needed.
 */
#include "server/rooms/room.h"

#include <algorithm>

#include "server/records/player_card.h"

namespace kestrune::server {
namespace {

constexpr int kRealTimeInvitation = 0;

}  // namespace

Room::Room(Hub& hub, std::string id, std::string code, RoomTerms terms, const RefereeMaker& make_referee,
           Directory& directory, std::function<void()> wake)
    : hub_(hub),
      directory_(directory),
      wake_(std::move(wake)),
      id_(std::move(id)),
      code_(std::move(code)),
      terms_(terms),
      made_at_(hub.environment().Now()) {
  // Comes last, when the other fields are ready, because the referee is handed the room itself.
  // Nobody is a member yet.
  if (make_referee) referee_ = make_referee(*this);
}

Json Room::Describe() const {
  Json participants = Json::array();
  for (const Member& member : members_)
    participants.push_back(Describe(member.user, wire::Membership::kJoined, member.reachable(), member.since));
  for (const Invitation& invitation : invitations_)
    participants.push_back(Describe(invitation.guest, wire::Membership::kInvited, false, invitation.since));
  return {
      {"id", id_}, {"code", code_}, {"variant", terms_.variant}, {"size", terms_.size}, {"participants", participants}};
}

Json Room::Describe(UserId user, wire::Membership status, bool connected, std::int64_t since) const {
  return {{"id", ParticipantId(user)},
          {"status", status},
          {"connected", connected},
          {"created", since},
          {"player", PlayerCard(hub_, user)}};
}

void Room::Send(UserId user, std::string_view message) {
  Tell([&](const Member& member) { return member.user == user; }, wire::kToServer, AsBytes(message), true);
}

void Room::Broadcast(std::string_view message) {
  Tell([](const Member&) { return true; }, wire::kToServer, AsBytes(message), true);
}

std::span<const std::uint8_t> Room::AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

void Room::Tell(const std::function<bool(const Member&)>& whom, const std::string& from,
                std::span<const std::uint8_t> bytes, bool reliable) {
  // Written out only when the first member matches, so a message that reaches nobody costs
  // nothing, and the later members share the same kept copy.
  std::optional<Telling> told;
  std::shared_ptr<const KeptEvent> kept;
  for (Member& member : members_) {
    if (!whom(member)) continue;
    if (!kept) {
      told = Telling::Message(from, bytes, reliable);
      kept = KeptEvent::Message(from, bytes, reliable, referee_ ? referee_->Vocabulary() : "");
    }
    member.events.Push(*told, kept);
  }
}

void Room::Start() {
  // A second call does nothing, so Join may call this again when an endless room fills up once
  // more.
  if (std::exchange(started_, true)) return;
  // The flag is already set here, so open() is false unless the room is endless. Withdrawing comes
  // before the news, whose description then lists no guests who can no longer enter.
  if (!open()) WithdrawAll();
  const Json news = News("started");
  for (Member& member : members_) member.events.Push(news);
}

void Room::Kick(UserId user) {
  if (!Has(user)) return;
  // Pushed before Remove, which destroys the member along with the stream.
  MemberOf(user).events.Push(News("kicked"));
  Remove(user);
}

bool Room::Has(UserId user) const { return std::ranges::count(members_, user, &Member::user) > 0; }

// A guest's invitation already counts as a taken seat. With size 4, three members and one
// invitation, FreeSeats is 0: the guest may still come in, but a stranger may not.
bool Room::Admits(UserId user) const { return open() && !Has(user) && (FreeSeats() > 0 || InvitationOf(user)); }

// Masks clash when they share a bit. If members have masks 1 and 2, a newcomer with 2 is turned
// down, one with 4 fits, and 0 clashes with nobody. A room whose members are all away suits no
// one.
bool Room::Suits(const RoomTerms& wanted, std::int64_t mask) const {
  return terms_.automatch && terms_.variant == wanted.variant && terms_.size == wanted.size &&
         terms_.endless == wanted.endless && std::ranges::any_of(members_, &Member::reachable) &&
         std::ranges::none_of(members_, [&](const Member& member) { return (member.mask & mask) != 0; });
}

// Does not check for a free seat; the caller does that with Admits. The newcomer's own invitation
// goes first, or it would hold a second seat.
Json Room::Join(UserId user, std::int64_t mask) {
  Withdraw(user);
  members_.push_back({user, hub_.environment().UtcSeconds(), mask, EventStream(hub_, user)});
  directory_[user] = this;
  // Taken before the referee hears of the newcomer, since it may start the room or kick someone.
  // Such changes reach the newcomer as events on top of this description.
  Json first_sight = Describe();
  TellOthers(user, "joined");
  if (started_) members_.back().events.Push(News("started"));
  try {
    if (referee_) {
      StirReferee();
      referee_->OnJoined(user);
    }
  } catch (const std::exception&) {
    // The device will hear that it was not let in, and so would never give the seat back.
    if (Has(user)) Remove(user);
    throw;
  }
  // Only members count here, so seats held by invitations do not start the room.
  if (!referee_ && std::ssize(members_) == terms_.size) Start();
  return first_sight;
}

void Room::Leave(UserId user) {
  if (!Has(user)) return;
  // Removed first, so that the referee finds the room as it is without this player.
  Remove(user);
  if (referee_) {
    StirReferee();
    referee_->OnLeft(user);
  }
}

void Room::LoseLink(UserId user) {
  Member& member = MemberOf(user);
  // A second loss must not restart the time for which the seat is held.
  if (!member.reachable()) return;
  member.events.Pause();
  // Keeps the earliest end. A link lost at 100 gives 140; another lost at 110 would give 150, and
  // 140 stays.
  seats_due_ = std::min(seats_due_, *member.events.paused_at() + kSeatHeldSeconds);
  wake_();
  TellOthers(user, "unreachable");
}

std::optional<std::int64_t> Room::Resume(UserId user, std::int64_t heard) {
  Member& member = MemberOf(user);
  if (member.reachable()) throw Refusal(Status::kConflict, "You have not been away.");
  if (!member.events.Resume(heard)) {
    // The stream cannot be continued from what the device has heard, so the seat is given up now
    // rather than held until it runs out.
    Leave(user);
    return std::nullopt;
  }
  TellOthers(user, "reachable");
  return member.last_message;
}

void Room::Tick() {
  const double now = hub_.environment().Now();
  // Resume leaves seats_due_ as it was, so this pass may find nobody overdue. It then works out
  // the next time from those still away.
  if (now >= seats_due_) {
    seats_due_ = kNever;
    std::vector<UserId> overdue;
    for (const Member& member : members_) {
      if (!member.events.paused_at()) continue;
      const double due = *member.events.paused_at() + kSeatHeldSeconds;
      if (now >= due) {
        overdue.push_back(member.user);
      } else {
        seats_due_ = std::min(seats_due_, due);
      }
    }
    // Done after the loop, because Leave erases from members_ and would upset the iteration.
    for (const UserId user : overdue) Leave(user);
  }

  if (members_.empty()) return;
  if (referee_) {
    if (now >= referee_due_) referee_due_ = referee_->Tick();
  } else if (!started_ && terms_.timeout > 0 && now >= made_at_ + terms_.timeout) {
    TimeOut();
  }
}

// Follows the same cases as Tick. A new timed step there needs its time here too, or the room may
// not be ticked for it.
double Room::Due() const {
  if (members_.empty()) return seats_due_;
  if (referee_) return std::min(seats_due_, referee_due_);
  if (!started_ && terms_.timeout > 0) return std::min(seats_due_, made_at_ + terms_.timeout);
  return seats_due_;
}

void Room::RequireGuestsAllowed() const {
  if (referee_ && terms_.automatch) throw Refusal(Status::kForbidden, "Seats in this room cannot be kept for anyone.");
}

void Room::Invite(UserId inviter, const std::vector<UserId>& guests) {
  RequireGuestsAllowed();
  std::vector<UserId> fresh;
  // Members, guests already invited and repeated names are dropped without complaint, so asking
  // twice takes no second seat.
  for (const UserId guest : guests) {
    if (!Has(guest) && !InvitationOf(guest) && std::ranges::count(fresh, guest) == 0) fresh.push_back(guest);
  }
  // All or nothing: checked before the first invitation is stored. With size 4, two members and
  // one invitation, one new guest fits and two are refused.
  if (!open() || std::ssize(fresh) > FreeSeats()) throw Refusal(Status::kConflict, "There are not enough free seats.");
  const Json from = Describe(inviter, wire::Membership::kJoined, true, MemberOf(inviter).since);
  for (const UserId guest : fresh) {
    // Must be stored before the next line, which looks it up to describe it.
    invitations_.push_back({guest, hub_.environment().UtcSeconds(), from});
    hub_.Send(guest, "invitation.received", {{"invitation", *InvitationOf(guest)}});
    TellOthers(guest, "invited");
  }
}

std::optional<Json> Room::InvitationOf(UserId guest) const {
  const auto invitation = std::ranges::find(invitations_, guest, &Invitation::guest);
  if (invitation == invitations_.end()) return std::nullopt;
  return Json{{"id", ParticipantId(guest)},
              {"type", kRealTimeInvitation},
              {"variant", terms_.variant},
              {"inviter", invitation->inviter}};
}

void Room::Decline(UserId guest) {
  Withdraw(guest);
  TellOthers(guest, "declined");
}

void Room::Pass(UserId from, std::int64_t number, const std::string& to, const Blob& message, bool reliable) {
  // Noted before any refusal below, so a refused message also counts as arrived when Resume
  // reports the number.
  MemberOf(from).last_message = number;
  if (to == wire::kToServer) {
    if (!referee_) throw Refusal(Status::kNotFound, "This room has no referee.");
    StirReferee();
    return referee_->OnMessage(from, std::string(message.begin(), message.end()));
  }
  // It could pose as the referee's.
  if (referee_) throw Refusal(Status::kForbidden, "Players cannot message each other in this room.");

  const auto addressed = [&](const Member& member) {
    return to == wire::kToAll || (to == wire::kToOthers && member.user != from) || to == ParticipantId(member.user);
  };
  // A sender who is alone may write to the others and reach nobody, but naming a participant who
  // is not here is refused.
  if (to != wire::kToOthers && std::ranges::none_of(members_, addressed))
    throw Refusal(Status::kNotFound, "That player is not in the room.");
  Tell(addressed, ParticipantId(from), message, reliable);
}

void Room::StartAtRequestOf(UserId user) {
  RequireOwner(user);
  Start();
}

void Room::KickAtRequestOf(UserId user, const std::vector<std::string>& participants) {
  RequireOwner(user);
  for (const std::string& participant : participants) {
    const auto named = [&](const Member& member) { return ParticipantId(member.user) == participant; };
    // Looked up afresh for each name, since Kick changes members_. Names that match nobody are
    // skipped.
    if (const auto member = std::ranges::find_if(members_, named); member != members_.end()) Kick(member->user);
  }
}

// The reference holds only until members_ next grows or shrinks.
Room::Member& Room::MemberOf(UserId user) {
  const auto member = std::ranges::find(members_, user, &Member::user);
  if (member == members_.end()) throw Refusal(Status::kNotFound, "You are not in that room.");
  return *member;
}

int Room::FreeSeats() const { return terms_.size - static_cast<int>(members_.size() + invitations_.size()); }

Json Room::News(const char* kind) const { return {{"kind", kind}, {"room", Describe()}}; }

// `about` need not be a member: for a guest, or for someone just removed, everybody in the room is
// told.
void Room::TellOthers(UserId about, const char* kind) {
  Json news = News(kind);
  news["who"] = ParticipantId(about);
  for (Member& member : members_) {
    if (member.user != about) member.events.Push(news);
  }
}

void Room::Unlist(UserId user) {
  // Erases only an entry that points to this room, so a player listed in another one stays listed
  // there.
  if (const auto entry = directory_.find(user); entry != directory_.end() && entry->second == this)
    directory_.erase(entry);
}

// The member goes before the news is made, so the others see the room without them. If it was the
// owner, the next in order now stands at the front and takes over.
void Room::Remove(UserId user) {
  std::erase_if(members_, [&](const Member& member) { return member.user == user; });
  Unlist(user);
  if (members_.empty()) {
    WithdrawAll();
    wake_();  // To be put away.
  }
  TellOthers(user, "left");
}

void Room::Withdraw(UserId guest) {
  // The guest is told only if there was an invitation, so Join can call this for anybody.
  if (std::erase_if(invitations_, [&](const Invitation& invitation) { return invitation.guest == guest; }) > 0)
    hub_.Send(guest, "invitation.removed", {{"id", ParticipantId(guest)}});
}

void Room::WithdrawAll() {
  while (!invitations_.empty()) Withdraw(invitations_.back().guest);
}

void Room::TimeOut() {
  if (std::ssize(members_) >= terms_.least_players) return Start();
  WithdrawAll();
  // Described while the members are still in place, so each of them learns who was there.
  const Json news = News("timed_out");
  // Taking the whole list leaves the room empty at once and sends no separate news of each
  // departure. RoomService::Tick then finds it empty and puts it away.
  for (Member& member : std::exchange(members_, {})) {
    Unlist(member.user);
    member.events.Push(news);
  }
}

void Room::StirReferee() {
  // Without the 0, Tick would pass the referee over until the time it last asked for; the wake
  // reports that Due has changed.
  referee_due_ = 0;
  wake_();
}

void Room::RequireOwner(UserId user) const {
  // With a referee, nobody is the owner. Front needs a member to be there, which holds because
  // callers come through OwnRoom.
  if (referee_ || members_.front().user != user) throw Refusal(Status::kForbidden, "That is not for you to decide.");
}

}  // namespace kestrune::server
