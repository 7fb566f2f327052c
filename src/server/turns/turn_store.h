// Keeps turn-based matches in the database, so that they wait for their players across restarts.
#pragma once

#include "server/turns/turn_match.h"

namespace kestrune::server {

class TurnStore {
 public:
  explicit TurnStore(Database& database);

  std::optional<TurnMatch> Load(std::int64_t id) const;
  // Gives a new match its id.
  void Save(TurnMatch& match);

  // The first `most` that include the user: those still being played, then invitations, then the rest; newest first.
  std::vector<TurnMatch> MatchesOf(UserId user, int most) const;
  std::int64_t CountInPlay(UserId user) const;
  // The `most` oldest that wait for auto-matching and that the user has never been in.
  std::vector<TurnMatch> Waiting(UserId user, std::int64_t variant, int most) const;

 private:
  std::vector<TurnMatch> LoadAll(const std::vector<Row>& ids) const;

  Database& database_;
};

}  // namespace kestrune::server
