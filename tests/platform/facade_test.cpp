#include "services/game_services_platform.h"
#include "support/platform_test.h"
#include "support/rivals.h"
#include "wire/leaderboards.h"

namespace kestrune {
namespace {

class Facade : public PlatformTest {
 protected:
  Facade() {
    testing::MockFunction<void(bool, const std::string&)> signed_in;
    EXPECT_CALL(signed_in, Call(true, ""));
    Do([&] { platform().Authenticate(signed_in.AsStdFunction()); });
  }

  static GameServicesPlatform& platform() { return GameServicesPlatform::Instance(); }
  void Do(const Action& action) {
    phone.Inside(action);
    simulator.Wait(1);
  }

  sim::Phone& phone = simulator.phone("ada");
};

TEST_F(Facade, EveryScreenOpensSaysThatItIsEmptyAndClosesOnBack) {
  const std::pair<Action, const char*> screens[] = {
      {[] {
         platform().Tournaments().ShowAllTournaments(nullptr, {{"coins", 5}});
       },
       "no tournaments"},
      {[] { platform().Tournaments().ShowTournamentsDetails("t", nullptr, {}); }, "no tournaments"},
      {[] { platform().Community().openFriendsListActivity(); }, "no friend lists"},
      {[] { platform().Achievements().ShowAchievementsUI(); }, "no achievements"},
      {[] { platform().Challenges().ShowAllChallengesUI(); }, "no challenges"},
      {[] { platform().Community().openFeedPostingScreen(); }, "Nothing was posted"},
      {[] { platform().openFeedPostingwithimage("feedimage.jpg"); }, "Nothing was posted"},
  };
  for (const auto& [open, text] : screens) {
    Do(open);
    EXPECT_TRUE(phone.Sees(text)) << text;
    phone.Press(Key::kBack);
    simulator.Wait(0.5f);
    EXPECT_FALSE(phone.Sees(text)) << text;
  }
}

TEST_F(Facade, EveryRequestIsAnsweredAndNoneClaimsWhatIsNotThere) {
  testing::MockFunction<void(bool, const std::string&)> submitted;
  testing::MockFunction<void(const TournamentsInfo&)> loaded;
  testing::MockFunction<void(const TournamentClaimStatus&)> claimed;
  testing::MockFunction<void(bool)> sent;
  EXPECT_CALL(submitted, Call(false, "There is no such tournament."));
  EXPECT_CALL(submitted, Call(false, "There is no such challenge."));
  EXPECT_CALL(loaded, Call(testing::Field(&TournamentsInfo::tournaments, testing::IsEmpty())));
  EXPECT_CALL(claimed, Call(testing::Property(&TournamentClaimStatus::Valid, false)));
  EXPECT_CALL(sent, Call(true)).Times(4);

  Do([&] {
    platform().Community().LoadFriends(sent.AsStdFunction());
    platform().Tournaments().SubmitTournamentScore("t", 5, submitted.AsStdFunction());
    platform().Tournaments().LoadTournaments(loaded.AsStdFunction());
    platform().Tournaments().ClaimReward(claimed.AsStdFunction(), "t");
    platform().Challenges().RegisterChallengesDelegate([](const ChallengeInfo&) { ADD_FAILURE(); });
    platform().Challenges().submitChallengeResult("c", 5, submitted.AsStdFunction());
    for (const double progress : {0, 100})
      platform().Achievements().ReportProgress("a", progress, sent.AsStdFunction());
    platform().Achievements().IncrementAchievement("a", 2, sent.AsStdFunction());

    const MetadataClient& metadata = platform().Metadata();
    EXPECT_NE(metadata.getGameID(), "");
    EXPECT_EQ(metadata.getGamegameIconURl() + metadata.getGameShareURl() + metadata.getupdateURL(), "");
    EXPECT_FALSE(metadata.isUpdateAviable() || metadata.isForceUpdate());
  });
}

TEST_F(Facade, AScoreReportedUnderAnAliasLandsOnItsBoard) {
  Rivals(simulator.network().database()).Earn(wire::kLeaderboards[0].id, std::stoll(UserId(phone)), 1300);
  std::optional<LeaderboardScoreData> ranks;
  const auto board = std::make_shared<GameServicesLeaderboard>("dice");
  Do([&] {
    LeaderboardClient& boards = platform().Leaderboards();
    boards.AddIdMapping("dice", std::string(wire::kLeaderboards[0].id));
    boards.SubmitScoreAndLoadRanks("dice", 1200, [&](const auto& page) { ranks = page; });
  });
  EXPECT_THAT(ranks.value().Scores, testing::ElementsAre(testing::Field(&GameServicesScore::value, 1200)));

  Do([&] {
    platform().Leaderboards().ReportScore(1300, "dice", "lucky", {});
    platform().Leaderboards().LoadScores(board, {});
    EXPECT_TRUE(board->loading);
  });
  EXPECT_FALSE(board->loading);
  EXPECT_THAT(board->scores, testing::ElementsAre(testing::Field(&GameServicesScore::metadata, "lucky")));
}

TEST_F(Facade, AGuestWhoSignsOutIsNobodyUntilSigningInAgain) {
  const auto id = [&] { return phone.Inside([] { return platform().GetUserId(); }); };
  const std::string own = UserId(phone);
  EXPECT_EQ(id(), own);
  testing::MockFunction<void(bool, const std::string&)> done;
  EXPECT_CALL(done, Call(true, "")).Times(2);
  Do([&] { platform().SignOut(done.AsStdFunction()); });
  EXPECT_EQ(id(), "0");
  Do([&] { platform().Authenticate(done.AsStdFunction()); });
  EXPECT_EQ(id(), own);
}

}  // namespace
}  // namespace kestrune
