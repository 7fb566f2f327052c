/*
 * Checks a leaderboard in both directions over a simulated network: the page that the manager
 * raises as an event, and the points that it reports. The tests write scores straight into the
 * network's database, start a request through the manager, let simulated time pass and then read
 * the event, the score row or the log. A request may still be running when the call that starts it
 * returns, so the wait has to come before the expectation.
 */
#include "game/online/online_test.h"
#include "sdk/link.h"
#include "support/rivals.h"

namespace kestrune {
namespace {

using Board = MultiplayerManager::LeaderboardType;

class LeaderboardsTest : public OnlineTest {
 protected:
  // Me() needs the player's id, and std::stoll throws on a text without a number, so the sign-in
  // comes before any test body.
  LeaderboardsTest() { WaitForSignIn(); }

  void Enter(const char* board, const std::vector<std::int64_t>& scores) { rivals_.Enter(board, scores); }
  void Score(const char* board, std::int64_t user, std::int64_t score) { rivals_.Score(board, user, score); }
  // The tests pass the total that the player should end on, not the step: 43 for two points on top
  // of 41.
  void Earn(const char* board, std::int64_t points) { rivals_.Earn(board, Me(), points); }
  std::int64_t Me() const { return std::stoll(Online().myplayerid); }
  std::optional<std::int64_t> MyScore(const char* board) {
    const auto row = simulator.network().database().First(
        "SELECT score FROM scores WHERE board = ? AND span = 0 AND user = ?", std::string(board), Me());
    return row ? std::optional(row->Whole(0)) : std::nullopt;
  }

  // The ranks of the rows that the page raised, or none when it raised nothing.
  std::optional<std::vector<int>> Page(Board board) {
    // Stays empty unless the event comes, so a page without rows can be told from no page at all.
    std::optional<std::vector<int>> ranks;
    const Subscription loaded = MultiplayerManager::OnLeaderboardDataLoad.Subscribe(
        [&](Board type, const std::vector<GameServicesScore>& rows, const std::string& player) {
          EXPECT_EQ(type, board);
          EXPECT_EQ(player, Online().myplayerid);
          ranks.emplace();
          for (const GameServicesScore& row : rows) ranks->push_back(row.rank);
        });
    Online().LoadCustomLeaderBoardData(board);
    simulator.Wait(2);
    return ranks;
  }

  void Point() { Online().Run(Online().DiceMasterLeaderboardUpdate()); }

  static constexpr const char* kSixes = MultiplayerManager::DiceMasterleaderboardID;
  static constexpr const char* kKills = MultiplayerManager::TokenKillleaderboardID;

 private:
  Rivals rivals_{simulator.network().database()};
};

TEST_F(LeaderboardsTest, ThePageIsTheTopTenOrTheTopThreeAndThePlayersNeighbours) {
  Enter(kSixes, {90, 80, 70, 60, 50, 40, 30, 20, 10});
  Score(kSixes, Me(), 5);
  EXPECT_EQ(Page(Board::DiceMaster), (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(Online().myRank, 10);

  // Ten rivals beat 5 and one does not, so the player is 11th of 12 and the page is 1 to 3, then
  // 10 to 12.
  Enter(kKills, {90, 80, 70, 60, 50, 40, 30, 20, 10, 9, 1});
  Score(kKills, Me(), 5);
  EXPECT_EQ(Page(Board::TokenKiller), (std::vector{1, 2, 3, 10, 11, 12}));
  EXPECT_EQ(Online().myRank, 11);

  // The player has no score here, which gives rank 0 and the plain top ten. The equal scores of 1
  // still get ranks of their own.
  Enter(MultiplayerManager::CrownrunleaderboardID, {7, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(Page(Board::Crownrun), (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(Online().myRank, 0);

  EXPECT_EQ(Page(Board::ALL), std::nullopt);
}

TEST_F(LeaderboardsTest, TwoQuickPointsAgainstASlowServerAreBothCounted) {
  Score(kSixes, Me(), 41);
  Earn(kSixes, 43);
  Earn(kKills, 1);
  // The delay lets the second point start before the first is stored. If both counted up from 41,
  // the board would end on 42.
  phone.uplink.latency = 0.5;
  Point();
  Point();
  simulator.Wait(6);
  EXPECT_EQ(MyScore(kSixes), 43);
  EXPECT_THAT(Logged("dice master leaderboard updated"), testing::SizeIs(2));

  // A first point on a board where the player has no score yet.
  Online().Run(Online().TokenKillerLeaderboardUpdate());
  simulator.Wait(3);
  EXPECT_EQ(MyScore(kKills), 1);
}

TEST_F(LeaderboardsTest, APointWhoseScoreCannotBeReadIsNotReported) {
  Score(kSixes, Me(), 41);
  Earn(kSixes, 42);
  phone.uplink.up = false;
  simulator.WaitUntil("the lost link", [] { return !sdk::TheLink().up(); });
  Point();
  simulator.Wait(1);
  EXPECT_THAT(Logged("could not be read, so a point is lost"), testing::SizeIs(1));
  EXPECT_THAT(Logged("ReportScore:"), testing::IsEmpty());

  phone.uplink.up = true;
  simulator.WaitUntil("the link", [] { return sdk::TheLink().up(); });
  // Leaves time for a late report, which must not come: the lost point stays lost, and the next
  // one makes 42.
  simulator.Wait(1);
  EXPECT_EQ(MyScore(kSixes), 41);
  Point();
  simulator.Wait(2);
  EXPECT_EQ(MyScore(kSixes), 42);
}

}  // namespace
}  // namespace kestrune
