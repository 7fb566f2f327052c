/*
 * Checks how turn-based matches are read from SDK records and how their results and sign-in extras
 * reach the game. Small record builders supply a match with a chosen id and codes, which is
 * converted directly, answered as a result or put into the connection bundle.
 */
#include "services/turns/match_conversion.h"
#include "support/scripted_sdk_test.h"

namespace kestrune {
namespace {

using testing::Property;
using Match = TurnBasedMatch;

class TurnBasedAnswers : public ScriptedSdkTest {
 protected:
  TurnBasedAnswers() {
    Service("Players").On("getCurrentPlayer", [](const Value&) { return PlayerRecord("7"); });
  }

  // A match without data or participants. Only the id and the two codes vary, so a test names just
  // what it is about.
  static Value MatchRecord(const std::string& id, int status = 1, int turn = 1) {
    const auto match = Record({{"getMatchId", id},
                               {"getData", {}},
                               {"canRematch", false},
                               {"getAvailableAutoMatchSlots", 0},
                               {"getParticipantIds", Record({{"size", 0}})},
                               {"getPendingParticipantId", {}},
                               {"getTurnStatus", turn},
                               {"getStatus", status},
                               {"getVariant", 0},
                               {"getVersion", 1}});
    match->On("getParticipantId", [](const std::string& player) { return "seat " + player; });
    return match;
  }

  static Value Extras(const Value& match) {
    const auto bundle = Record({});
    // Reports only the match key as present, so the client does not look for an invitation or
    // service times in this bundle.
    bundle->On("containsKey", [](const std::string& key) { return key == "turn_based_match"; });
    bundle->On("getParcelable", [=](const std::string&) { return match; });
    return bundle;
  }
};

TEST_F(TurnBasedAnswers, DeferredAndStaleCountAsSuccess) {
  Service("TurnBasedMultiplayer").On("cancelMatch", [this](const Value&, const std::string&) { return Pending(); });
  SignIn();
  // Statuses 5 and 3 count as done just like 0; 2 is a failure. The mock is local to the pass, so
  // each status needs its own answer.
  for (const auto& [status, success] : {std::pair{0, true}, {5, true}, {3, true}, {2, false}}) {
    testing::MockFunction<void(bool)> callback;
    EXPECT_CALL(callback, Call(success));
    platform().TurnBased().Cancel(JavaUtil::ConvertMatch("7", MatchRecord("m")), callback.AsStdFunction());
    Answer(Result(status));
  }
}

TEST_F(TurnBasedAnswers, ExpiredAndUnknownCodesAreRead) {
  EXPECT_EQ(JavaUtil::ConvertMatch("7", MatchRecord("m", 3)).Status(), Match::MatchStatus::Expired);
  // 5 and -1 have no enumerator of their own, and both fields fall back to Unknown separately.
  const Match odd = JavaUtil::ConvertMatch("7", MatchRecord("m", 5, -1));
  EXPECT_EQ(odd.Status(), Match::MatchStatus::Unknown);
  EXPECT_EQ(odd.TurnStatus(), Match::MatchTurnStatus::Unknown);
}

TEST_F(TurnBasedAnswers, TheLatestMatchThatCameWithASignInWaitsForADelegate) {
  // An empty delegate means that matches from the sign-ins below have nowhere to go and must be
  // held.
  GameServicesPlatform::InitializeInstance(GameServicesClientConfiguration::Builder().WithMatchDelegate({}).Build());
  SignIn(Extras(MatchRecord("first")));
  // Replaces the held match; "first" is never delivered.
  SignIn(Extras(MatchRecord("second")));

  testing::MockFunction<void(const Match&, bool)> delegate;
  EXPECT_CALL(delegate, Call(Property(&Match::MatchId, "second"), true));
  // The second registration must not deliver the match again, since the expectation allows a
  // single call.
  for (int i = 0; i < 2; ++i) platform().TurnBased().RegisterMatchDelegate(delegate.AsStdFunction());
  RunFrames();
  // With the delegate in place a match no longer waits. Its own seat is looked up from the current
  // player, "7", which gives "seat 7".
  EXPECT_CALL(delegate, Call(Property(&Match::SelfParticipantId, "seat 7"), true));
  SignIn(Extras(MatchRecord("third")));
}

}  // namespace
}  // namespace kestrune
