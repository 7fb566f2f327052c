/*
 * Registers the "Leaderboards" service that the game calls. Reading and submitting scores go to
 * the server through Ask, and the two intents open the leaderboard screen. What the server answers
 * is turned into records whose entries the game calls as getters.
 */
#include "sdk/records/leaderboard_screen.h"
#include "sdk/records/player_object.h"
#include "sdk/records/records.h"

namespace kestrune::sdk {
namespace {

using bridge::Proxy;
using Text = const std::string&;

// Collection 0 asks for friends only; any other number asks for the whole board.
constexpr int kFriendsCollection = 0;
// The server's time is in seconds: 1700000000 becomes 1700000000000. Held to 2^40 seconds, the
// product is about 1.1e15, far inside 64 bits.
constexpr std::int64_t kMillisPerSecond = 1000;

Value ScoreObject(Text board, const Json& row) {
  // Read once and handed out twice, as the number 7 and as the text "7".
  const std::int64_t rank = wire::Whole(row, "rank");
  return Record("LeaderboardScore", {{"getLeaderboardId", board},
                                     {"getRank", rank},
                                     {"getDisplayRank", std::to_string(rank)},
                                     {"getDisplayScore", std::to_string(wire::Whole(row, "score"))},
                                     {"getScoreTag", wire::Text(row, "tag")},
                                     {"getTimestampMillis", wire::Whole(row, "time", 0, 1LL << 40) * kMillisPerSecond},
                                     {"getScoreHolder", PlayerObject(row.at("player"))}});
}

Value LoadTopScores(const Value& /*client*/, Text board, int span, int collection, int rows, bool centred) {
  const Json page = {{"board", board},
                     {"span", span},
                     {"friends", collection == kFriendsCollection},
                     {"rows", rows},
                     {"centred", centred}};
  // The board's name is copied into the handler, because the answer comes after this call has
  // returned and its reference may be gone.
  return Ask("score.page", page, [board](const Answer& answer, Proxy& result) {
    // Both stay null when the request fails. The getters are added either way, so the game can
    // call them on a failed result too.
    Value leaderboard, scores;
    if (answer.ok()) {
      std::vector<Value> items;
      for (const Json& row : answer.body.at("scores")) items.push_back(ScoreObject(board, row));
      scores = List(std::move(items));
      leaderboard =
          Record("Leaderboard", {{"getLeaderboardId", board}, {"getDisplayName", wire::Text(answer.body, "title")}});
    }
    result.On("getLeaderboard", [=] { return leaderboard; }).On("getScores", [=] { return scores; });
  });
}

Value SubmitTagged(const Value& /*client*/, Text board, std::int64_t score, Text tag) {
  return Ask("score.submit", {{"board", board}, {"score", score}, {"tag", tag}});
}

// A score without a tag is sent with an empty one, so the request has the same three fields in
// both cases.
Value Submit(const Value& client, Text board, std::int64_t score) { return SubmitTagged(client, board, score, ""); }

}  // namespace

void InstallLeaderboards() {
  const auto service = std::make_shared<Proxy>("Leaderboards");
  service->On("loadTopScores", &LoadTopScores)
      .On("submitScore", &Submit)
      .On("submitScoreImmediate", &Submit)
      .On("submitScoreImmediate", &SubmitTagged)
      .On("getAllLeaderboardsIntent", [](const Value&) { return Intent([] { ShowLeaderboardScreen({}); }); })
      .On("getLeaderboardIntent",
          [](const Value&, Text board) { return Intent([board] { ShowLeaderboardScreen(board); }); });
  SdkClass("games.Games").AddField("Leaderboards", service);
}

}  // namespace kestrune::sdk
