/*
 * Feeds the client SDK answers that are refused, incomplete, late or thrown, and checks what the
 * game's callbacks receive. In the first tests the scripted service returns Pending(), so a
 * request stays open until Answer() supplies its result. The wallet tests use a fixture that keeps
 * the proxy handed to the SDK at init and calls it by method name, which lets a test choose the
 * order of the answers.
 */
#include "services/records/tillbox_helper.h"
#include "support/scripted_sdk_test.h"

namespace kestrune {
namespace {

using testing::_;
using testing::ElementsAre;
using OddAnswers = ScriptedSdkTest;
using SavedGameCallback = testing::MockFunction<void(bool, bool, const std::optional<Bytes>&, std::int64_t)>;

// A load delivers the record with a conflict too; a save delivers one only with a conflict, which is no success.
TEST_F(OddAnswers, ASavedGameIsJudgedByItsStatus) {
  // Both handlers leave the request open, so each case below can decide the result after the call
  // has been made.
  Service("SavedGames")
      .On("load", [this](const Value&) { return Pending(); })
      .On("save", [this](const Value&, const Bytes&, std::int64_t, const std::string&) { return Pending(); });
  SignIn();
  const Bytes data{1, 2};
  const Getters saved{{"getSavedGame", Record({{"getData", data}, {"getRevision", 5}})}};
  // Status 17 is a conflict: it succeeds for a load and fails for a save, and both hand over the
  // record. With status 4 a load still passes the data on, a save passes none and revision 0. A
  // clean save takes its revision, 6, from the result itself. A status of 0 without a saved game,
  // or no result at all, is a failure.
  const struct {
    bool load;
    Value result;
    bool success, conflict;
    std::optional<Bytes> data;
    std::int64_t revision;
  } cases[] = {{true, Result(0, saved), true, false, data, 5},
               {true, Result(17, saved), true, true, data, 5},
               {true, Result(4, saved), false, false, data, 5},
               {true, Result(0, {{"getSavedGame", {}}}), false, false, {}, 0},
               {true, {}, false, false, {}, 0},
               {false, Result(0, {{"getRevision", 6}}), true, false, {}, 6},
               {false, Result(17, saved), false, true, data, 5},
               {false, Result(4, saved), false, false, {}, 0}};
  for (const auto& c : cases) {
    // One mock per case: its expectation is verified when it goes out of scope at the end of the
    // pass, so the answer has to arrive inside the loop body.
    SavedGameCallback callback;
    EXPECT_CALL(callback, Call(c.success, c.conflict, c.data, c.revision));
    if (c.load) {
      platform().LoadGamedata(callback.AsStdFunction());
    } else {
      platform().saveGamedata({1}, 4, "a", callback.AsStdFunction());
    }
    Answer(c.result);
  }
}

TEST_F(OddAnswers, ASavedGameCallThatThrowsReportsFailure) {
  Service("SavedGames").On("save", [](const Value&, const Bytes&, std::int64_t, const std::string&) -> Value {
    throw bridge::Error("no service");
  });
  SavedGameCallback callback;
  // One failure comes from the load made before sign-in, the other from the save whose service
  // throws. The exception must end in the callback and not reach the caller.
  EXPECT_CALL(callback, Call(false, false, _, 0)).Times(2);
  platform().LoadGamedata(callback.AsStdFunction());  // There is no client yet.
  RunFrames();
  SignIn();
  platform().saveGamedata({1}, 0, "a", callback.AsStdFunction());
  RunFrames();
}

TEST_F(OddAnswers, ARefusedProfileUpdateAnswersAsWhenSignedOut) {
  using Text = const std::string&;
  Service("ProfileOperations")
      .On("updateProfile", [this](const Value&, Text, Text, Text, Text, Text, Text, Text, Text) { return Pending(); });
  std::vector<UserProfile> answers;
  const auto update = [&] {
    platform().UpdateProfile("", "", "", "", "Bea", "7", [&](const UserProfile& p) { answers.push_back(p); });
  };
  update();
  SignIn();
  // Status 4 carries a full player record as well, yet it must yield the same empty profile as the
  // signed-out call before it. With status 0 the profile is read from the SDK's record and not
  // from the arguments, so the name is "Name 7" although "Bea" was sent.
  for (const int status : {4, 0}) {
    update();
    Answer(Result(status, {{"getLoginPlayer", PlayerRecord("7", {{"getEmailid", "e"}, {"getPhoneNumber", "p"}})}}));
  }
  EXPECT_THAT(answers,
              ElementsAre(UserProfile{}, UserProfile{}, UserProfile{"7", "e", "p", "Name 7", "http://face/7"}));
}

TEST_F(OddAnswers, ALeaderboardPageSkipsMissingRowsAndIsNoneWhenUnreadable) {
  std::string asked;
  Service("Leaderboards")
      .On("loadTopScores", [&](const Value&, std::string id, int span, int scope, int rows, bool own) {
        asked = fmt::format("{} {} {} {} {}", id, span, scope, rows, own);
        return Pending();
      });
  std::optional<LeaderboardScoreData> page;
  const auto load = [&] {
    platform().LoadScores("wins", LeaderboardStart::PlayerCentered, 5, LeaderboardCollection::Public,
                          LeaderboardTimeSpan{7}, [&](const auto& loaded) { page = loaded; });
  };
  // Builds a page that claims two rows, of which the first is null. Only the display score varies,
  // since the numeric value is parsed from that text.
  const auto answer = [&](const char* display_score) {
    const Value row = Record({{"getLeaderboardId", "wins"},
                              {"getRank", 2},
                              {"getDisplayRank", "2nd"},
                              {"getDisplayScore", display_score},
                              {"getScoreTag", {}},
                              {"getTimestampMillis", 0},
                              {"getScoreHolder", PlayerRecord("7")}});
    const auto rows = Record({{"getCount", 2}});
    // Captures by value, because the handler is kept in the record after this lambda's locals are
    // gone.
    rows->On("get", [=](int index) { return index == 0 ? Value() : row; });
    const Value board = Record({{"getLeaderboardId", "wins"}, {"getDisplayName", "Wins"}});
    Answer(Result(0, {{"getScores", rows}, {"getLeaderboard", board}}));
  };
  load();
  // Read without running a frame or giving an answer: the signed-out refusal has to be delivered
  // within the call.
  EXPECT_EQ(page.value().Status, ResponseStatus::NotAuthorized);

  SignIn();
  load();
  // The fields are id, span, scope, rows and own, in the order the SDK method takes them.
  EXPECT_EQ(asked, "wins 3 1 5 true");
  answer("1,234.9");
  // The null row is skipped, which leaves one score. Its text "1,234.9" loses the grouping comma
  // and the fraction and becomes 1234.
  EXPECT_THAT(page.value().Scores, ElementsAre(testing::Field(&GameServicesScore::value, 1234)));
  load();
  answer("many");
  // The page still held the earlier scores, so an empty one shows that the callback ran and
  // delivered none.
  EXPECT_FALSE(page);
}

// Stands in for the wallet SDK. It counts the transactions that get through and answers nothing by
// itself; tests reply through the proxy kept in callback.
class WalletBridge : public ScriptedSdkTest {
 protected:
  struct MockListener : TillBoxStatusListener {
    MOCK_METHOD(void, onTillboxInitStatus, (const std::string&, const WalletBalances&, int, const std::string&));
    MOCK_METHOD(void, onTillboxTransactionStatus, (const std::string&, const WalletBalances&, int, const std::string&));
  };

  WalletBridge() {
    const auto wallet = Record({});
    const auto count = [this](const Value&, const Value&, const Value&) { ++transactions; };
    wallet->On("init", [this](Value, Value, Value, Value, Value proxy) { callback = proxy; });
    wallet->On("addToWallet", count).On("consumeFromWallet", count).On("getStatus", [](Value) {});
    bridge::DefineClass("com.sdk.tillbox.Tillbox").On("getInstance", [=] { return wallet; });
    // Comes last, since init needs the class and its handlers to be defined. It also leaves the
    // init request open for every test, which the order of answers below depends on.
    TillboxHelper::init("7", {"coins", "gems"}, &listener);
  }

  // Knows only "coins" and returns null for other keys. That is why the expected balances hold one
  // entry although init named two currencies.
  static Value Coins(int balance) {
    const auto map = Record({});
    map->On("get", [=](const std::string& key) { return key == "coins" ? Record({{"longValue", balance}}) : Value(); });
    return map;
  }

  // Strict, so a listener call that no test expects is a failure too.
  testing::StrictMock<MockListener> listener;
  Value callback;
  int transactions = 0;
};

TEST_F(WalletBridge, SendsOnlyWholeRequests) {
  // An amount must be above zero, and neither the user nor the currency may be empty. None of
  // these four may reach the SDK; 1 is the smallest amount that does.
  TillboxHelper::addToWallet("7", "coins", 0);
  TillboxHelper::consumeFromWallet("7", "coins", -5);
  TillboxHelper::addToWallet("", "coins", 5);
  TillboxHelper::addToWallet("7", "", 5);
  EXPECT_EQ(transactions, 0);
  TillboxHelper::consumeFromWallet("7", "coins", 1);
  EXPECT_EQ(transactions, 1);
}

TEST_F(WalletBridge, AnExceptionOrAMissingResultFailsItsOwnRequestWithTheLastBalance) {
  // An exception names no request, so it is charged to the oldest one still open. Here these are
  // the init, a credit, the status query and two more credits.
  constexpr int kFailed = TillboxHelper::kStatusFailed;
  const WalletBalances known{{"coins", 510}};
  const testing::InSequence in_order;
  EXPECT_CALL(listener, onTillboxInitStatus("7", WalletBalances{}, kFailed, _));
  EXPECT_CALL(listener, onTillboxTransactionStatus("7", known, 0, "transaction success"));
  EXPECT_CALL(listener, onTillboxTransactionStatus("7", known, kFailed, "transaction failed")).Times(2);

  TillboxHelper::addToWallet("7", "coins", 10);
  TillboxHelper::getStatus("7");
  TillboxHelper::addToWallet("7", "coins", 10);
  TillboxHelper::addToWallet("7", "coins", 10);
  // Fails the init, with empty balances because none has been reported yet.
  callback.Call("onTillboxException", nullptr, "of the init");
  callback.Call("onTillboxTransactionStatus", "7", Coins(510), 0, "transaction success");
  // Belongs to getStatus, which reports nothing to the listener. It must still use up its place,
  // or it would fail the second credit instead.
  callback.Call("onTillboxException", nullptr, "of the status");
  // Status 0 without a result counts as failed and reports the last known balance, 510.
  callback.Call("onTillboxTransactionStatus", "7", nullptr, 0, "transaction success");
  callback.Call("onTillboxException", nullptr, "of the last credit");
  // No request is open any more, so the strict listener must hear nothing.
  callback.Call("onTillboxException", nullptr, "of nothing");
}

}  // namespace
}  // namespace kestrune
