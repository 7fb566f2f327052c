// Each player's highest score on each leaderboard: of all time, of the week and of the day. Of two equal scores the
// earlier ranks higher. A score counts what the referees see of online play, so none is kept above what they counted.
#include "wire/leaderboards.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "server/records/player_card.h"
#include "server/records/records.h"

namespace kestrune::server {
namespace {

using wire::TimeSpan;

constexpr std::size_t kMostTagBytes = 64;

// Hands back a reference into wire::kLeaderboards itself, and turns an unknown id into a refusal,
// so that neither Submit nor Page has to test for the end of the list.
const wire::Leaderboard& BoardIn(const Json& body) {
  const auto board = std::ranges::find(wire::kLeaderboards, wire::Text(body, "board"), &wire::Leaderboard::id);
  if (board == wire::kLeaderboards.end()) throw Refusal(Status::kNotFound, "There is no such leaderboard.");
  return *board;
}

// The number of the day or the week that a moment lies in.
std::int64_t Period(TimeSpan span, std::int64_t utc) {
  // Weeks begin on Monday, in UTC. Day 3, a Sunday, gives (3 + 3) / 7 = 0, and day 4, a Monday,
  // gives (4 + 3) / 7 = 1. The all-time span has the one period 0, so that its rows never go out
  // of date.
  constexpr std::int64_t kDaySeconds = 86400, kWeekDays = 7;
  constexpr std::int64_t kFirstWeekday = 3;  // 1970 began on a Thursday.
  const std::int64_t day = utc / kDaySeconds;
  return span == TimeSpan::kDay ? day : span == TimeSpan::kWeek ? (day + kFirstWeekday) / kWeekDays : 0;
}

// Submit and Page work on one table of scores, which holds at most one row for each player,
// leaderboard and span. Nothing sweeps out the rows of a past day or week: the period in each
// query hides them until the player's next score replaces them.
class Leaderboards final : public Service {
 public:
  Leaderboards(Hub& hub, std::shared_ptr<EarnedPoints> earned) : hub_(hub), earned_(std::move(earned)) {
    // The unique key leaves the period out, which is what lets a score of today replace the same
    // player's row of yesterday. AUTOINCREMENT gives each stored row a higher arrival than any
    // before it, so arrival tells which of two equal scores came first. The index follows the
    // order in which Rows reads a ranking.
    hub.database().Script(R"(
      CREATE TABLE IF NOT EXISTS scores (
        arrival INTEGER PRIMARY KEY AUTOINCREMENT, board TEXT NOT NULL, span INTEGER NOT NULL, period INTEGER NOT NULL,
        user INTEGER NOT NULL REFERENCES accounts, score INTEGER NOT NULL, tag TEXT NOT NULL, time INTEGER NOT NULL,
        UNIQUE (board, span, user));
      CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (board, span, period, score DESC, arrival))");
    hub.Handle("score.submit", std::bind_front(&Leaderboards::Submit, this));
    hub.Handle("score.page", std::bind_front(&Leaderboards::Page, this));
  }

  // The points counted since the last tick, as the server stops.
  ~Leaderboards() override {
    // An exception that left a destructor would end the process, so a failure is logged instead.
    // The transaction writes all the waiting points or none.
    try {
      Database::Transaction transaction(hub_.database());
      earned_->Write();
      transaction.Commit();
    } catch (const std::exception& error) {
      hub_.environment().Log(fmt::format("points earned since the last tick are lost: {}", error.what()));
    }
  }
  Leaderboards(const Leaderboards&) = delete;
  Leaderboards& operator=(const Leaderboards&) = delete;

  void Tick() override { earned_->Write(); }

 private:
  // One ranking: a leaderboard in the day or the week that it is now.
  struct Table {
    // These three values pick out a ranking in the queries below, bound in this order.
    std::string board;
    std::int64_t span, period;
  };

  // Reads the clock at each call, so a Table should be used at once and not kept: after midnight
  // UTC it would still name the day before.
  Table Current(const wire::Leaderboard& board, TimeSpan span) const {
    return {std::string(board.id), static_cast<int>(span), Period(span, hub_.environment().UtcSeconds())};
  }

  // "score" and "arrival".
  std::optional<Row> Entry(const Table& table, UserId user) const {
    // A row left from an earlier day or week does not match the period, so its player counts as
    // having no score yet.
    return hub_.database().First(
        "SELECT score, arrival FROM scores WHERE board = ? AND span = ? AND period = ? AND user = ?", table.board,
        table.span, table.period, user);
  }

  Json Submit(UserId user, const Json& body) {
    const wire::Leaderboard& board = BoardIn(body);
    // A device that reports 50 when the referees have counted 42 is entered with 42. Of also
    // includes points that are not yet written down, so a score sent right after a match is not
    // cut short by the wait for a tick.
    const std::int64_t score = std::min(wire::Whole(body, "score", 0), earned_->Of(user, board.id));
    const std::string tag = wire::Text(body, "tag", kMostTagBytes);
    for (const TimeSpan span : {TimeSpan::kAllTime, TimeSpan::kWeek, TimeSpan::kDay}) {
      const Table table = Current(board, span);
      // An equal score is passed over too, since storing it again would give it a later arrival
      // and cost the player their place among equals. Each span is judged by itself: a score below
      // the all-time best may still be the best of today.
      if (const auto best = Entry(table, user); best && best->Whole(0) >= score) continue;
      // REPLACE deletes the player's old row for this board and span, of whatever period, and
      // inserts one with a new arrival. The new score therefore ranks below equal scores that were
      // there before it.
      hub_.database().Run("REPLACE INTO scores (board, span, period, user, score, tag, time) VALUES (?,?,?,?,?,?,?)",
                          table.board, table.span, table.period, user, score, tag, hub_.environment().UtcSeconds());
    }
    return Json::object();
  }

  Json Page(UserId user, const Json& body) const {
    const wire::Leaderboard& board = BoardIn(body);
    const auto span = static_cast<TimeSpan>(wire::Whole(body, "span", 0, static_cast<int>(TimeSpan::kDay)));
    const Table table = Current(board, span);
    // A request for more rows than the limit is cut down to it, not refused.
    const std::int64_t rows = std::min<std::int64_t>(wire::Whole(body, "rows", 1), wire::kMostLeaderboardRows);
    // Nobody has friends here, so a player is alone among theirs.
    const bool alone = wire::Flag(body, "friends"), centred = wire::Flag(body, "centred");

    Json scores = Json::array();
    if (!alone && !centred) {
      // Without either flag the page is the top of the ranking, which needs no score of the
      // player's own. With either flag, a player who has no score in this period gets an empty
      // list.
      scores = Rows(table, 0, rows);
    } else if (const auto above = CountAbove(table, user)) {
      // A centred page starts (rows - 1) / 2 places above the player. With 10 rows and 20 players
      // above, it skips 20 - 4 = 16 and shows ranks 17 to 26, the player at 21. Near the top the
      // difference would be negative, so it stops at 0.
      scores = alone ? Rows(table, *above, 1) : Rows(table, std::max<std::int64_t>(*above - (rows - 1) / 2, 0), rows);
      // Rows numbers the player by their place among everybody, which is replaced here by their
      // place among friends. The element exists, because CountAbove found the player's row in the
      // same ranking.
      if (alone) scores[0]["rank"] = 1;
    }
    return {{"title", board.title}, {"scores", scores}};
  }

  // Nothing for a player with no score.
  std::optional<std::int64_t> CountAbove(const Table& table, UserId user) const {
    const auto own = Entry(table, user);
    if (!own) return std::nullopt;
    // The order must agree with that in Rows, or a page would miss the player it is built around.
    // For scores 90, 70 and 70 the later 70 has two above it and the earlier one. The test score
    // >= ?4 follows from the bracket, but it gives SQLite a range to search in the index.
    const auto count = hub_.database().First(R"(
      SELECT COUNT(*) FROM scores WHERE board = ?1 AND span = ?2 AND period = ?3
        AND score >= ?4 AND (score > ?4 OR arrival < ?5))",
                                             table.board, table.span, table.period, own->Whole(0), own->Whole(1));
    // COUNT without GROUP BY returns a row even when nothing matches, so there is a value to read.
    return count.value().Whole(0);
  }

  Json Rows(const Table& table, std::int64_t skipped, std::int64_t count) const {
    // The arrival settles ties, so the order is the same at each call and an offset from
    // CountAbove lands on the right row.
    const auto rows = hub_.database().Run(R"(
      SELECT user, score, tag, time FROM scores WHERE board = ? AND span = ? AND period = ?
        ORDER BY score DESC, arrival LIMIT ? OFFSET ?)",
                                          table.board, table.span, table.period, count, skipped);
    Json scores = Json::array();
    // The rank is raised before it is used: after 16 skipped rows the first one shown has rank 17.
    for (std::int64_t rank = skipped; const Row& row : rows) {
      scores.push_back({{"rank", ++rank},
                        {"player", PlayerCard(hub_, row.Whole(0))},
                        {"score", row.Whole(1)},
                        {"tag", row.Text(2)},
                        {"time", row.Whole(3)}});
    }
    return scores;
  }

  Hub& hub_;
  // Shared ownership keeps the counter alive for the last Write in the destructor.
  std::shared_ptr<EarnedPoints> earned_;
};

}  // namespace

std::unique_ptr<Service> MakeLeaderboards(Hub& hub, std::shared_ptr<EarnedPoints> earned) {
  return std::make_unique<Leaderboards>(hub, std::move(earned));
}

EarnedPoints::EarnedPoints(Hub& hub) : hub_(hub) {
  Database& database = hub.database();
  const auto exists = [&](const std::string& table) {
    return database.First("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", table).has_value();
  };
  // Creating the table and filling it belong together. If the table were kept after the copy had
  // failed, the next start would find it, take the points for counted and leave the old scores
  // out.
  Database::Transaction transaction(database);
  // Has to be asked before the script below, which makes the table exist in any case.
  const bool counted_before = exists("earned_points");
  database.Script(R"(
    CREATE TABLE IF NOT EXISTS earned_points (
      user INTEGER NOT NULL REFERENCES accounts, board TEXT NOT NULL, points INTEGER NOT NULL,
      PRIMARY KEY (user, board)) WITHOUT ROWID)");
  // The scores of a server that did not count yet stay reachable: the points earned from now on add to them. A
  // device reads its score in 32 bits, so none starts higher.
  if (!counted_before && exists("scores")) {
    // MAX with one argument is the aggregate over the group, while MIN with two is SQLite's plain
    // function, used as the cap: a score of 3000000000 starts at 2147483647.
    database.Run(
        "INSERT INTO earned_points SELECT user, board, MIN(MAX(score), ?) FROM scores WHERE span = ? AND score > 0 "
        "GROUP BY user, board",
        std::int64_t{std::numeric_limits<std::int32_t>::max()}, static_cast<std::int64_t>(TimeSpan::kAllTime));
  }
  transaction.Commit();
}

// The enumerator's number is the index of the leaderboard, so Earned and wire::kLeaderboards must
// keep the same order. A pair that is not in the map yet starts from 0.
void EarnedPoints::Count(UserId user, Earned point, int points) {
  unwritten_[{user, std::string(wire::kLeaderboards.at(static_cast<std::size_t>(point)).id)}] += points;
}

// Adds what is in the table to what still waits in memory: 40 written and 2 waiting give 42. A
// player with neither has 0.
std::int64_t EarnedPoints::Of(UserId user, std::string_view board) {
  const auto written = hub_.database().First("SELECT points FROM earned_points WHERE user = ? AND board = ?", user,
                                             std::string(board));
  const auto unwritten = unwritten_.find({user, std::string(board)});
  return (written ? written->Whole(0) : 0) + (unwritten == unwritten_.end() ? 0 : unwritten->second);
}

// Adds to the stored points and does not overwrite them. The map is emptied after the last row, so
// if a row fails all the points stay in memory. The caller's transaction must then undo the rows
// already added, or the next Write would add them twice.
void EarnedPoints::Write() {
  for (const auto& [key, points] : unwritten_) {
    hub_.database().Run("INSERT INTO earned_points VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET points = points + ?3",
                        key.first, key.second, points);
  }
  unwritten_.clear();
}

}  // namespace kestrune::server
