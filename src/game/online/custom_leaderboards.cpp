/*
 * Turns the platform's score callbacks into routines that can wait for an answer. A read goes
 * through Ask, which gives back a shared slot for the callback to fill, and the routine waits
 * until the slot holds something. Page looks up the player's own row first, since the rank decides
 * which rows to load, and then raises the result. AddPoint uses the same lookup but waits for its
 * turn in the board's line before it reads.
 */
#include "game/online/custom_leaderboards.h"

#include "services/game_services_platform.h"

namespace kestrune {
namespace {

using Answer = std::shared_ptr<std::optional<std::optional<LeaderboardScoreData>>>;

// Only a refusal carries one of the named statuses, and they are all below zero.
bool Failed(const std::optional<LeaderboardScoreData>& page) { return !page || static_cast<int>(page->Status) < 0; }

// The slot has two layers: the outer optional is empty until the callback has run, the inner one
// is empty when the platform answered without a page. The callback holds its own share of the
// slot, so it can still write after the routine that asked has ended.
Answer Ask(const std::string& board, LeaderboardStart start, int count) {
  const auto answer = std::make_shared<Answer::element_type>();
  GameServicesPlatform::Instance().LoadScores(
      board, start, count, LeaderboardCollection::Public, LeaderboardTimeSpan::AllTime,
      [answer](const std::optional<LeaderboardScoreData>& page) { *answer = page; });
  return answer;
}

// Takes its place at the back of a line, and leaves it however the point ends.
class PlaceInLine {
 public:
  // line_ is declared before place_, so it is already set when place_ inserts into it. A list's
  // iterators stay valid while other points join and leave, so each place can erase itself
  // wherever it stands.
  PlaceInLine(std::shared_ptr<std::list<int>> line, int point)
      : line_(std::move(line)), place_(line_->insert(line_->end(), point)) {}
  // A copy would erase the same node a second time.
  PlaceInLine(const PlaceInLine&) = delete;
  PlaceInLine& operator=(const PlaceInLine&) = delete;
  ~PlaceInLine() { line_->erase(place_); }

  bool first() const { return line_->begin() == place_; }

 private:
  std::shared_ptr<std::list<int>> line_;
  std::list<int>::iterator place_;
};

}  // namespace

const char* CustomLeaderboards::BoardId(LeaderboardType type) {
  switch (type) {
    case LeaderboardType::DiceMaster: return MultiplayerManager::DiceMasterleaderboardID;
    case LeaderboardType::TokenKiller: return MultiplayerManager::TokenKillleaderboardID;
    case LeaderboardType::Crownrun: return MultiplayerManager::CrownrunleaderboardID;
    case LeaderboardType::ALL: break;
  }
  return nullptr;
}

void CustomLeaderboards::LoadPage(LeaderboardType type) {
  if (BoardId(type)) Run(Page(type));
}

Routine CustomLeaderboards::Page(LeaderboardType type) {
  const std::string board = BoardId(type);
  std::vector<GameServicesScore> rows;
  myRank_ = 0;
  OwnRow own;
  co_await ReadOwnRow(board, own);
  if (own.row) myRank_ = own.row->rank;
  // Rank 11 gives two reads of three rows, the top ones first; rank 10 gives one read of ten. Rank
  // 0, left by a failed read or a player without a row, takes the top ten too.
  if (myRank_ > kTopRows) {
    co_await LoadRows(board, LeaderboardStart::TopScores, kSplitRows, rows);
    co_await LoadRows(board, LeaderboardStart::PlayerCentered, kSplitRows, rows);
  } else {
    co_await LoadRows(board, LeaderboardStart::TopScores, kTopRows, rows);
  }
  for (const GameServicesScore& row : rows) Log::Debug("Leaderboard row {} {} {}", row.userName, row.rank, row.value);
  // A LoadRows that fails only leaves its rows out, so this is raised even when the list is short
  // or empty.
  MultiplayerManager::OnLeaderboardDataLoad(type, rows, online_.myplayerid);
}

Routine CustomLeaderboards::ReadOwnRow(std::string board, OwnRow& found) const {
  const Answer answer = Ask(board, LeaderboardStart::PlayerCentered, 1);
  co_await Until([&] { return answer->has_value(); });
  const std::optional<LeaderboardScoreData>& page = **answer;
  if (Failed(page)) {
    Log::Debug("Leaderboard data is null.");
    co_return;
  }
  Log::Debug("Leaderboard data valid: {} with {} rows", page->Id, page->Scores.size());
  // Set before the search, so that a page without the player's row still counts as read.
  found.read = true;
  const auto mine = std::ranges::find(page->Scores, online_.myplayerid, &GameServicesScore::userID);
  if (mine != page->Scores.end()) found.row = *mine;
}

Routine CustomLeaderboards::LoadRows(std::string board, LeaderboardStart start, int count,
                                     std::vector<GameServicesScore>& rows) {
  const Answer answer = Ask(board, start, count);
  co_await Until([&] { return answer->has_value(); });
  const std::optional<LeaderboardScoreData>& page = **answer;
  if (Failed(page)) {
    Log::Debug("leaderData is null");
    co_return;
  }
  rows.insert(rows.end(), page->Scores.begin(), page->Scores.end());
}

Routine CustomLeaderboards::AddPoint(std::string board, std::string done_line) {
  std::shared_ptr<std::list<int>>& line = lines_[board];
  if (!line) line = std::make_shared<std::list<int>>();
  // The report of the point ahead has been sent when it leaves the line, and the platform answers in order, so this
  // read sees what that one wrote.
  const PlaceInLine place(line, next_point_++);
  co_await Until([&] { return place.first(); });
  OwnRow own;
  co_await ReadOwnRow(board, own);
  if (!own.read) {
    Log::Warning("The score on {} could not be read, so a point is lost", board);
    co_return;
  }
  // A row of 41 is reported as 42; a player with no row yet starts from 0 and is reported as 1.
  const std::int64_t score = own.row ? own.row->value : 0;
  GameServicesPlatform::Instance().ReportScore(score + 1, board, [done_line](bool) { Log::Debug("{}", done_line); });
}

}  // namespace kestrune
