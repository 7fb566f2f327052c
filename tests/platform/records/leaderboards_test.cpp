#include "wire/leaderboards.h"

#include "platform/records/records_test.h"
#include "support/rivals.h"

namespace kestrune {
namespace {

using enum LeaderboardStart;
using sim::Phone;
using testing::ElementsAre;

const std::string kBoard(wire::kLeaderboards[1].id);

class Leaderboards : public RecordsTest {
 protected:
  // As if the player had earned that score online, which the referee counts.
  void Report(Phone& phone, std::int64_t score) {
    Rivals(simulator.network().database()).Earn(kBoard, std::stoll(UserId(phone)), std::max<std::int64_t>(score, 0));
    Await<bool>(phone, [&](auto done) { platform().ReportScore(score, kBoard, done); });
    simulator.Wait(0.1f);
  }

  void Enter(const std::vector<std::pair<std::string, int>>& scores) {
    for (const auto& [name, score] : scores) {
      UpdateProfile(SignIn(name), name);
      Report(simulator.phone(name), score);
    }
  }

  std::vector<std::string> Rows(Phone& phone, LeaderboardStart start, int count,
                                LeaderboardTimeSpan span = LeaderboardTimeSpan::AllTime,
                                LeaderboardCollection collection = LeaderboardCollection::Public) {
    const auto page = Await<std::optional<LeaderboardScoreData>>(
        phone, [&](auto done) { platform().LoadScores(kBoard, start, count, collection, span, done); });
    if (!page) return {"failed"};
    std::vector<std::string> rows;
    for (const auto& row : page->Scores) rows.push_back(fmt::format("{} {} {}", row.rank, row.userName, row.value));
    return rows;
  }
};

TEST_F(Leaderboards, RankTheHighestScoresAndCentreOnThePlayer) {
  Enter({{"Dora", 5}, {"Bert", 9}, {"Cleo", 9}, {"Alma", 3}, {"Emil", 1}});
  Report(simulator.phone("Alma"), 1200);
  Report(simulator.phone("Bert"), 9);
  Phone& dora = simulator.phone("Dora");
  Report(dora, 2);

  EXPECT_THAT(Rows(ann, TopScores, 3), ElementsAre("1 Alma 1200", "2 Bert 9", "3 Cleo 9"));
  EXPECT_THAT(Rows(simulator.phone("Cleo"), PlayerCentered, 1), ElementsAre("3 Cleo 9"));
  EXPECT_THAT(Rows(dora, PlayerCentered, 3), ElementsAre("3 Cleo 9", "4 Dora 5", "5 Emil 1"));
  EXPECT_THAT(Rows(simulator.phone("Alma"), PlayerCentered, 3), ElementsAre("1 Alma 1200", "2 Bert 9", "3 Cleo 9"));
  EXPECT_THAT(Rows(ann, PlayerCentered, 1), ElementsAre());
  EXPECT_THAT(Rows(dora, TopScores, 9, LeaderboardTimeSpan::AllTime, LeaderboardCollection::Social),
              ElementsAre("1 Dora 5"));
  EXPECT_THAT(Rows(ann, TopScores, 0), ElementsAre("failed"));
  EXPECT_EQ(Ask(ann, "score.submit", {{"board", "mine"}, {"score", 1}, {"tag", ""}}).status, wire::Status::kNotFound);
}

TEST_F(Leaderboards, KeepNoScoreAboveWhatThePlayerEarnedOnline) {
  const auto submit = [&](std::int64_t score) {
    return Ask(ann, "score.submit", {{"board", kBoard}, {"score", score}, {"tag", ""}}).status;
  };
  EXPECT_EQ(submit(std::numeric_limits<std::int64_t>::max()), wire::Status::kOk);
  EXPECT_THAT(Rows(ann, TopScores, 3), ElementsAre("1 Player 0"));
  Rivals(simulator.network().database()).Earn(kBoard, std::stoll(UserId(ann)), 7);
  submit(5);
  submit(3);
  EXPECT_THAT(Rows(ann, TopScores, 3), ElementsAre("1 Player 5"));
  submit(std::numeric_limits<std::int64_t>::max());
  EXPECT_THAT(Rows(ann, TopScores, 3), ElementsAre("1 Player 7"));
}

// A server that kept scores before it counted points: they stay, and what is earned from then on adds to them.
TEST_F(Leaderboards, AScoreFromBeforeThePointsWereCountedGrowsWithTheNextPoint) {
  Report(ann, 41);
  server::Database& database = simulator.network().database();
  database.Run("DROP TABLE earned_points");
  simulator.network().RestartServer();
  simulator.Wait(5);  // For the phone to be back.
  database.Run("UPDATE earned_points SET points = points + 1");
  EXPECT_EQ(Ask(ann, "score.submit", {{"board", kBoard}, {"score", 42}, {"tag", ""}}).status, wire::Status::kOk);
  EXPECT_THAT(Rows(ann, TopScores, 3), ElementsAre("1 Player 42"));
}

TEST_F(Leaderboards, DaysAndWeeksStartAfresh) {
  constexpr double kDay = 86400, kMonday = 1704067200;
  simulator.network().utc = kMonday;
  Report(ann, 8);
  simulator.SkipTime(6 * kDay);
  Report(ann, 2);
  EXPECT_THAT(Rows(ann, TopScores, 9, LeaderboardTimeSpan::Daily), ElementsAre("1 Player 2"));
  EXPECT_THAT(Rows(ann, TopScores, 9, LeaderboardTimeSpan::Weekly), ElementsAre("1 Player 8"));
  simulator.SkipTime(kDay);
  EXPECT_THAT(Rows(ann, TopScores, 9, LeaderboardTimeSpan::Weekly), ElementsAre());
  EXPECT_THAT(Rows(ann, TopScores, 9), ElementsAre("1 Player 8"));
}

TEST_F(Leaderboards, TheScreenOpensOnTheBoardAskedForAndHasTabsForTheOthers) {
  Enter({{"Dora", 5}, {"WWWWWWWWWWWW", 1234}});
  ann.Inside([] { platform().Leaderboards().ShowLeaderboardUI(kBoard); });
  simulator.Wait(1);
  EXPECT_TRUE(ann.Sees("2.  Dora"));
  ann.Tap("Crown Run");
  simulator.Wait(1);
  EXPECT_FALSE(ann.Sees("Dora"));
  EXPECT_TRUE(ann.Sees("No scores yet"));
}

}  // namespace
}  // namespace kestrune
