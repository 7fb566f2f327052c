// The operations on turn-based matches: making one by invitation or auto-matching, playing it, and listing a player's.
#pragma once

#include "server/rate_limit.h"
#include "server/service.h"
#include "server/turns/turn_store.h"

namespace kestrune::server {

class TurnService final : public Service {
 public:
  explicit TurnService(Hub& hub);

 private:
  using Change = std::function<void(TurnMatch& match, UserId user, const Json& body)>;

  // An operation on the match that the request names. It answers with the match as changed.
  void HandleChange(std::string op, Change change);
  TurnMatch LoadFor(UserId user, const Json& body) const;
  // Saves it, and tells those whose invitation is new or gone.
  Json Commit(TurnMatch& match, UserId user, const std::vector<UserId>& invited_before);

  Json Create(UserId user, const Json& body);
  Json Rematch(UserId user, const Json& body);
  Json Start(const TurnSeat& creator, std::int64_t variant, const std::vector<UserId>& invitees, int open_seats);
  std::vector<UserId> ReadInvitees(UserId user, const Json& body) const;
  TurnSeat NewSeat(UserId user, std::int64_t mask = 0) const;
  void CheckRoomForAnother(UserId user) const;

  Json ListMatches(UserId user) const;
  Json ListInvitations(UserId user) const;

  Hub& hub_;
  TurnStore store_;
  RateLimit new_matches_{20, 10};
};

}  // namespace kestrune::server
