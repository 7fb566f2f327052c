// The platform's leaderboards: loading a page, reporting a score, and opening their screen. A board may be given an
// alias, which reporting and the screen understand.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "services/records/leaderboard_score_data.h"
#include "services/sign_in_gate.h"

namespace kestrune {

// A board that is filled in place by LeaderboardClient::LoadScores.
struct GameServicesLeaderboard {
  std::string id;
  LeaderboardTimeSpan timeScope = LeaderboardTimeSpan::AllTime;
  bool loading = false;
  std::vector<GameServicesScore> scores;
};

class LeaderboardClient {
 public:
  // None when the page could not be loaded.
  using PageCallback = std::function<void(const std::optional<LeaderboardScoreData>&)>;

  static constexpr int LeaderboardMaxResults = 10;

  explicit LeaderboardClient(const SignInGate& gate) : gate_(gate) {}

  // The callback is called straight from the SDK's answer, or at once for a refusal.
  void LoadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                  LeaderboardCollection collection, LeaderboardTimeSpan timeSpan, PageCallback callback) const;
  // The rows round the player's own.
  void LoadScores(const std::string& leaderboardId, PageCallback callback) const;
  void LoadScores(const std::shared_ptr<GameServicesLeaderboard>& board, std::function<void(bool)> callback) const;
  std::shared_ptr<GameServicesLeaderboard> CreateLeaderboard() const;
  static bool GetLoading(const GameServicesLeaderboard& board) { return board.loading; }

  // True means that the SDK has taken the score; the server's answer is not awaited.
  void ReportScore(std::int64_t score, const std::string& board, std::function<void(bool)> callback) const;
  void ReportScore(std::int64_t score, const std::string& board, const std::string& metadata,
                   std::function<void(bool)> callback) const;
  // Waits for the server to take the score, then loads the rows round it.
  void SubmitScoreAndLoadRanks(const std::string& board, std::int64_t score, PageCallback callback) const;

  // The default board; all boards if there is no default.
  void ShowLeaderboardUI() const { ShowLeaderboardUI(mDefaultLbUi); }
  // All boards for an empty id. The callback hears whether the screen was opened.
  void ShowLeaderboardUI(const std::string& board, std::function<void(UIStatus)> callback = {}) const;
  void SetDefaultLeaderboardForUI(std::string board) { mDefaultLbUi = std::move(board); }

  void AddIdMapping(std::string fromId, std::string toId) { mIdMap[std::move(fromId)] = std::move(toId); }

 private:
  std::string MapId(const std::string& id) const;
  template <class... Tag>
  void SubmitScore(std::int64_t score, const std::string& board, std::function<void(bool)> callback,
                   const Tag&... tag) const;

  const SignInGate& gate_;
  std::string mDefaultLbUi;
  std::map<std::string, std::string> mIdMap;
};

}  // namespace kestrune
