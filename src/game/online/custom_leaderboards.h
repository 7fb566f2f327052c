// The game's three leaderboards on the platform: a page of rows for the leaderboard screen, and one more point on the
// player's own score. The platform keeps only scores, so a point is a read of the player's score and a report of one
// more. The points of a board are added one after another, each reading what the one before it wrote; a point whose
// read fails is not reported at all, so that it can never overwrite a higher score with 1.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/owner.h"
#include "game/online/multiplayer_manager.h"
#include "services/records/leaderboard_score_data.h"

namespace kestrune {

class CustomLeaderboards final : public Owner {
 public:
  using LeaderboardType = MultiplayerManager::LeaderboardType;

  // A player ranked below this sees the top three and the three rows round their own; anyone else the top ten.
  static constexpr int kTopRows = 10;
  static constexpr int kSplitRows = 3;

  explicit CustomLeaderboards(MultiplayerManager& online) : Owner(PartOf{online}), online_(online) {}

  // The player's rank on the last page loaded, 0 when absent from it.
  const int& myRank() const { return myRank_; }

  // Raises OnLeaderboardDataLoad when the page is complete. Nothing for ALL.
  void LoadPage(LeaderboardType type);
  Routine AddPoint(std::string board, std::string done_line);

  // The board's id; null for ALL.
  static const char* BoardId(LeaderboardType type);

 private:
  // What a read of the player's own row found.
  struct OwnRow {
    bool read = false;  // False when the platform gave no page.
    std::optional<GameServicesScore> row;
  };

  Routine Page(LeaderboardType type);
  Routine ReadOwnRow(std::string board, OwnRow& found) const;
  // Appends a page's rows to `rows`.
  static Routine LoadRows(std::string board, LeaderboardStart start, int count, std::vector<GameServicesScore>& rows);

  MultiplayerManager& online_;
  int myRank_ = 0;
  // The points waiting on each board, first the one being added. Shared, since a point may run for another owner.
  std::map<std::string, std::shared_ptr<std::list<int>>, std::less<>> lines_;
  int next_point_ = 0;
};

}  // namespace kestrune
