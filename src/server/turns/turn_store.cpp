/*
 * Maps each match to one row in a SQLite table and its seats to rows in a second, keyed by match
 * and position. Load and Save move whole matches. The listing queries choose only ids, and LoadAll
 * then loads each in the order the query gave. Enums are stored as their integer codes, so
 * renumbering one changes what the stored rows mean.
 */
#include "server/turns/turn_store.h"

namespace kestrune::server {
namespace {

using Standing = TurnSeat::Standing;
using wire::MatchState;

// Runs at every construction and leaves existing tables as they are, so a column added here does
// not reach a database that already has the table. Save inserts without column names, so the order
// of columns must match its arguments.
constexpr const char* kTables = R"(
  CREATE TABLE IF NOT EXISTS turn_matches (
    id INTEGER PRIMARY KEY AUTOINCREMENT, variant INTEGER NOT NULL, version INTEGER NOT NULL, state INTEGER NOT NULL,
    open_seats INTEGER NOT NULL, rematched INTEGER NOT NULL, pending INTEGER, data BLOB);
  CREATE INDEX IF NOT EXISTS turn_matches_by_state ON turn_matches (state, variant);
  CREATE TABLE IF NOT EXISTS turn_seats (
    match_id INTEGER NOT NULL, position INTEGER NOT NULL, user INTEGER NOT NULL, standing INTEGER NOT NULL,
    created INTEGER NOT NULL, mask INTEGER NOT NULL, result INTEGER NOT NULL, placing INTEGER NOT NULL,
    PRIMARY KEY (match_id, position));
  CREATE INDEX IF NOT EXISTS turn_seats_by_user ON turn_seats (user);
)";

template <class T>
std::int64_t Code(T value) {
  return static_cast<std::int64_t>(value);
}

// An empty optional becomes NULL, which Load tells apart from a stored zero or an empty blob.
template <class T>
Cell OrNull(const std::optional<T>& value) {
  return value ? Cell(*value) : Cell(nullptr);
}

}  // namespace

TurnStore::TurnStore(Database& database) : database_(database) { database_.Script(kTables); }

std::optional<TurnMatch> TurnStore::Load(std::int64_t id) const {
  const auto row = database_.First(
      "SELECT variant, version, state, open_seats, rematched, pending, data FROM turn_matches WHERE id = ?", id);
  if (!row) return std::nullopt;
  TurnMatch match{.id = id,
                  .variant = row->Whole(0),
                  .version = row->Whole(1),
                  .state = static_cast<MatchState>(row->Whole(2)),
                  .open_seats = row->Whole(3),
                  .rematched = row->Whole(4) != 0};
  if (!row->IsNull(5)) match.pending = row->Whole(5);
  if (!row->IsNull(6)) match.data = row->Bytes(6);
  // Position order matters beyond looks: DescribeInvitation takes the first seat as the inviter.
  for (const Row& seat : database_.Run(
           "SELECT user, standing, created, mask, result, placing FROM turn_seats WHERE match_id = ? ORDER BY position",
           id)) {
    match.seats.push_back({seat.Whole(0), static_cast<Standing>(seat.Whole(1)), seat.Whole(2), seat.Whole(3),
                           seat.Whole(4), seat.Whole(5)});
  }
  return match;
}

void TurnStore::Save(TurnMatch& match) {
  // An id of 0 turns into NULL, for which SQLite picks a new id; an id of 7 replaces row 7 and
  // comes back as 7. This goes first because the seat rows need the id.
  match.id = database_
                 .First("REPLACE INTO turn_matches VALUES (NULLIF(?, 0), ?, ?, ?, ?, ?, ?, ?) RETURNING id", match.id,
                        match.variant, match.version, Code(match.state), match.open_seats, Code(match.rematched),
                        OrNull(match.pending), OrNull(match.data))
                 ->Whole(0);
  std::int64_t position = 0;
  for (const TurnSeat& seat : match.seats) {
    database_.Run("REPLACE INTO turn_seats VALUES (?, ?, ?, ?, ?, ?, ?, ?)", match.id, position++, seat.user,
                  Code(seat.standing), seat.created, seat.mask, seat.result, seat.placing);
  }
}

std::vector<TurnMatch> TurnStore::MatchesOf(UserId user, int most) const {
  // A comparison yields 0 or 1 and 0 sorts first: a joined seat in an active match sorts as (0,
  // 0), an invitation to it as (0, 1), and a completed match as (1, 0).
  return LoadAll(database_.Run(
      "SELECT id FROM turn_seats JOIN turn_matches ON id = match_id WHERE user = ?1 AND standing IN (?2, ?3, ?4) "
      "ORDER BY state IN (?5, ?6), standing = ?2, id DESC LIMIT ?7",
      user, Code(Standing::kInvited), Code(Standing::kJoined), Code(Standing::kFinished), Code(MatchState::kComplete),
      Code(MatchState::kCancelled), Code(most)));
}

std::int64_t TurnStore::CountInPlay(UserId user) const {
  return database_
      .First(
          "SELECT COUNT(*) FROM turn_seats JOIN turn_matches ON id = match_id "
          "WHERE user = ? AND standing = ? AND state IN (?, ?)",
          user, Code(Standing::kJoined), Code(MatchState::kActive), Code(MatchState::kAutoMatching))
      ->Whole(0);
}

std::vector<TurnMatch> TurnStore::Waiting(UserId user, std::int64_t variant, int most) const {
  // The subquery ignores standing, so any seat row of the user rules the match out.
  return LoadAll(
      database_.Run("SELECT id FROM turn_matches WHERE state = ? AND variant = ? "
                    "AND id NOT IN (SELECT match_id FROM turn_seats WHERE user = ?) ORDER BY id LIMIT ?",
                    Code(MatchState::kAutoMatching), variant, user, Code(most)));
}

std::vector<TurnMatch> TurnStore::LoadAll(const std::vector<Row>& ids) const {
  std::vector<TurnMatch> matches;
  // The callers draw their ids from turn_matches, so value() finds a match; it would throw for an
  // id without one.
  for (const Row& id : ids) matches.push_back(Load(id.Whole(0)).value());
  return matches;
}

}  // namespace kestrune::server
