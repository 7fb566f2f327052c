/*
 * Turns leaderboard requests into SDK calls, and the SDK's Java answers into plain rows. Loading,
 * reporting and opening the screen ask the gate first, and a refusal is answered at once without a
 * call to the SDK. Loaded pages reach the callback straight from the SDK's answer, while the
 * outcome of a report or of opening the screen is posted through GameServicesHelperObject. The
 * shorter forms of LoadScores all end in the full one, which takes a real board id, so a caller
 * that holds an alias has to map it beforehand.
 */
#include "services/records/leaderboard_client.h"

#include <charconv>

#include "engine/log.h"
#include "services/game_services_helper_object.h"

namespace kestrune {
namespace {

using bridge::Value;
using JavaUtil::GetText;
using JavaUtil::kGames;

constexpr std::string_view kService = "Leaderboards";
constexpr int kOtherTimeSpan = 3;

// The whole part of a number whose digits may be grouped by commas: "1,234.9" is 1234.
std::int64_t ParseDisplayScore(std::string text) {
  // With the commas gone, from_chars reads up to the first character that is no digit: "2,500 pts"
  // becomes "2500 pts" and gives 2500. Text that does not start with a number, or a number too big
  // for 64 bits, throws.
  std::erase(text, ',');
  std::int64_t value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
    throw bridge::Error("Not a score: " + text);
  return value;
}

// The score comes from its display text, so a row whose text holds no number throws, and
// ConvertPage then gives up the whole page.
GameServicesScore ConvertScore(const Value& score) {
  Log::Debug("Leaderboard row {}", GetText(score, "getDisplayRank"));
  const Player holder = JavaUtil::ConvertPlayer(score.Call<Value>("getScoreHolder"));
  const std::chrono::milliseconds since1970(score.Call<std::int64_t>("getTimestampMillis"));
  return {.leaderboardID = GetText(score, "getLeaderboardId"),
          .value = ParseDisplayScore(GetText(score, "getDisplayScore")),
          .rank = score.Call<int>("getRank"),
          .userID = holder.id(),
          .metadata = GetText(score, "getScoreTag"),
          .userName = holder.userName(),
          .UserImageUrl = holder.AvatarURL(),
          .date = std::chrono::sys_time<std::chrono::milliseconds>(since1970)};
}

std::optional<LeaderboardScoreData> ConvertPage(const Value& result) {
  const Value buffer = JavaUtil::CallNullSafeObjectMethod(result, "getScores");
  const Value leaderboard = JavaUtil::CallNullSafeObjectMethod(result, "getLeaderboard");
  // An answer that lacks either part is no page at all, which differs from a page with no rows.
  if (buffer.null() || leaderboard.null()) return std::nullopt;
  try {
    LeaderboardScoreData page{.Id = GetText(leaderboard, "getLeaderboardId"),
                              .Title = GetText(leaderboard, "getDisplayName")};
    for (const Value& score : JavaUtil::BufferElements(buffer)) {
      // Missing rows are skipped, so a page can be shorter than the SDK's buffer.
      if (!score.null()) page.AddScore(ConvertScore(score));
    }
    return page;
  } catch (const bridge::Error& error) {
    // This runs inside the SDK's answer. An error let through here would leave the caller's
    // callback uncalled, so it becomes an empty result instead.
    Logger::e("Unreadable leaderboard page: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace

// The callback is called without a test and so must not be empty. The id goes to the SDK as given,
// with no alias looked up.
void LeaderboardClient::LoadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                                   LeaderboardCollection collection, LeaderboardTimeSpan timeSpan,
                                   PageCallback callback) const {
  // The gate comes before the check of the id, so a signed-out caller gets a NotAuthorized page
  // even for an empty id. Once admitted, an empty id gets none.
  if (!gate_.Admits("LoadScores"))
    return callback(LeaderboardScoreData{.Id = leaderboardId, .Status = ResponseStatus::NotAuthorized});
  if (leaderboardId.empty()) return callback(std::nullopt);

  // AllTime, Weekly and Daily go out as 0, 1 and 2. A number cast to the enum from outside that
  // range, such as 7, goes out as kOtherTimeSpan, 3.
  const bool knownSpan = timeSpan >= LeaderboardTimeSpan::AllTime && timeSpan <= LeaderboardTimeSpan::Daily;
  const Value onResult = JavaUtil::ResultCallback(
      [callback = std::move(callback)](const Value& result) { callback(ConvertPage(result)); });
  gate_.client().CallSdkApiWithResult(kGames, kService, "loadTopScores", onResult, leaderboardId,
                                      knownSpan ? static_cast<int>(timeSpan) : kOtherTimeSpan,
                                      collection == LeaderboardCollection::Social ? 0 : 1, rowCount,
                                      start == LeaderboardStart::PlayerCentered);
}

void LeaderboardClient::LoadScores(const std::string& leaderboardId, PageCallback callback) const {
  LoadScores(leaderboardId, LeaderboardStart::PlayerCentered, LeaderboardMaxResults, LeaderboardCollection::Public,
             LeaderboardTimeSpan::AllTime, std::move(callback));
}

void LeaderboardClient::LoadScores(const std::shared_ptr<GameServicesLeaderboard>& board,
                                   std::function<void(bool)> callback) const {
  // Set before the request, because a refusal runs the lambda below before LoadScores returns. Set
  // afterwards, it would stay true for good.
  board->loading = true;
  LoadScores(MapId(board->id), LeaderboardStart::PlayerCentered, LeaderboardMaxResults, LeaderboardCollection::Public,
             board->timeScope,
             [board, callback = std::move(callback)](const std::optional<LeaderboardScoreData>& page) {
               // Valid() would not serve here, since it is false for a page that came from the
               // SDK. Only a missing page and a refusal count as not loaded, and both leave the
               // board's old rows in place.
               const bool loaded = page && page->Status != ResponseStatus::NotAuthorized;
               // Cleared before the callback runs, so that a callback may start the next load of
               // the same board without its flag being wiped. The captured pointer keeps the board
               // alive until then.
               board->loading = false;
               if (loaded) board->scores = page->Scores;
               if (callback) callback(loaded);
             });
}

// Without a default board the id is empty, and loading such a board reports false unless an alias
// stands for the empty id.
std::shared_ptr<GameServicesLeaderboard> LeaderboardClient::CreateLeaderboard() const {
  return std::make_shared<GameServicesLeaderboard>(GameServicesLeaderboard{.id = mDefaultLbUi});
}

// Serves both forms of ReportScore: the pack is either empty or holds the metadata, which then
// follows the score as one more argument to the SDK.
template <class... Tag>
void LeaderboardClient::SubmitScore(std::int64_t score, const std::string& board, std::function<void(bool)> callback,
                                    const Tag&... tag) const {
  if (!gate_.Admits("ReportScore")) {
    if (callback) callback(false);
    return;
  }
  Logger::d("ReportScore: score={}, board={}", score, board);
  const Value pending =
      gate_.client().CallSdkApi<Value>(kGames, kService, "submitScoreImmediate", MapId(board), score, tag...);
  if (!pending.null()) GameServicesHelperObject::Post(std::move(callback), true);
}

void LeaderboardClient::ReportScore(std::int64_t score, const std::string& board,
                                    std::function<void(bool)> callback) const {
  SubmitScore(score, board, std::move(callback));
}

void LeaderboardClient::ReportScore(std::int64_t score, const std::string& board, const std::string& metadata,
                                    std::function<void(bool)> callback) const {
  SubmitScore(score, board, std::move(callback), metadata);
}

void LeaderboardClient::SubmitScoreAndLoadRanks(const std::string& board, std::int64_t score,
                                                PageCallback callback) const {
  if (!gate_.Admits("SubmitScoreAndLoadRanks")) return callback(std::nullopt);
  // Mapped once here for both steps, since the LoadScores called below does not look up aliases.
  const std::string id = MapId(board);
  // The lambda holds `this`, so the client must live until the SDK answers. The ranks are asked
  // for only after the score was accepted, and any other status ends in an empty result.
  const Value onSubmitted = JavaUtil::ResultCallback([this, id, callback = std::move(callback)](const Value& result) {
    if (JavaUtil::GetStatusCode(result) != JavaUtil::kStatusOk) return callback(std::nullopt);
    // The gate is asked again here, so a player who signed out in the meantime gets a
    // NotAuthorized page.
    LoadScores(id, callback);
  });
  gate_.client().CallSdkApiWithResult(kGames, kService, "submitScore", onSubmitted, id, score);
}

void LeaderboardClient::ShowLeaderboardUI(const std::string& board, std::function<void(UIStatus)> callback) const {
  if (!gate_.Admits("ShowLeaderboardUI")) {
    if (callback) callback(UIStatus::NotAuthorized);
    return;
  }
  const AndroidClient& client = gate_.client();
  const bool opened = JavaUtil::StartActivity([&] {
    return board.empty() ? client.CallSdkApi<Value>(kGames, kService, "getAllLeaderboardsIntent")
                         : client.CallSdkApi<Value>(kGames, kService, "getLeaderboardIntent", MapId(board));
  });
  // Tells only whether the screen was started, not when the player closes it.
  GameServicesHelperObject::Post(std::move(callback), opened ? UIStatus::Valid : UIStatus::InternalError);
}

// One step only: with a mapped to b and b mapped to c, a gives b. An id with no alias comes back
// unchanged, so real ids can be passed as well.
std::string LeaderboardClient::MapId(const std::string& id) const {
  const auto alias = mIdMap.find(id);
  if (alias == mIdMap.end()) return id;
  Logger::d("Mapping alias {} to ID {}", id, alias->second);
  return alias->second;
}

}  // namespace kestrune
