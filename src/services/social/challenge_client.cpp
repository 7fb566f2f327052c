/*
 * Carries challenges between the SDK and the game. Requests pass the sign-in gate first and go no
 * further if it refuses. In the other direction, a received challenge reaches the proxy's handler,
 * becomes a ChallengeInfo and is posted to the delegate.
 */
#include "services/social/challenge_client.h"

#include "services/game_services_helper_object.h"

namespace kestrune {
namespace {

using bridge::Value;
using JavaUtil::kGames;

constexpr std::string_view kService = "Challenges";

}  // namespace

// The getters are named by text, so the C++ compiler cannot catch a misspelt one.
ChallengeInfo JavaUtil::ConvertChallenge(const Value& challengeObj) {
  const auto text = [&](std::string_view getter) { return GetText(challengeObj, getter); };
  Logger::d("Converting Android challenge to our Challenge object.");
  Logger::d("Converting Android challenge to our Challenge object.... {}", text("getChallengeid"));
  const Player challenger = ConvertPlayer(challengeObj.Call<Value>("getChallenger"));
  // A challenge may have no accepter, so this getter is called in the null-safe way and its result
  // is tested before it is converted.
  const Value accepter = CallNullSafeObjectMethod(challengeObj, "getAccepter");
  // Designated initialisers must follow the order in which ChallengeInfo declares its fields, so a
  // new field needs the same place in both. AcceptedPlayer is left out here and stays without a
  // value unless there is an accepter.
  ChallengeInfo info{.challengeID = text("getChallengeid"),
                     .leaderboardid = text("getLeaderboardid"),
                     .challengerId = challenger.id(),
                     .acceptorId = text("getAcceptorId"),
                     .challengestate = challengeObj.Call<int>("getChallengeState"),
                     .challengerscore = challengeObj.Call<std::int64_t>("getChallengerScore"),
                     .acceptorscore = challengeObj.Call<std::int64_t>("getAccepterScore"),
                     .developertext = text("getDeveloperText"),
                     .timestamp = challengeObj.Call<std::int64_t>("getTimeStamp"),
                     .challenger_name = text("getChallengerName"),
                     .challenger_img = text("getChallengerImage"),
                     .acceptor_name = text("getAcceptorName"),
                     .acceptor_img = text("getAcceptorImage"),
                     .winner = challengeObj.Call<int>("getWinner"),
                     .gameid = text("getGameId"),
                     .gamename = text("getGameName"),
                     .gameiconurl = text("getIconUrl"),
                     .ChallengedPlayer = challenger};
  if (!accepter.null()) info.AcceptedPlayer = ConvertPlayer(accepter);
  Logger::d("Converted Challenge :: {}", info.challengeID);
  return info;
}

// A delegate given while signed out is dropped, not kept for later, so the game has to register
// again after signing in.
void ChallengeClient::RegisterChallengesDelegate(ChallengesDelegate delegate) const {
  if (!gate_.Admits("RegisterChallengesDelegate")) return;
  const auto proxy = JavaUtil::NewSdkProxy("games.challenge.OnChallengeReceivedListener");
  proxy->On("onChallengeReceived", [delegate = std::move(delegate)](const Value& challenge) {
    // The conversion happens before the posting, so the queue holds the finished ChallengeInfo and
    // the delegate never handles the SDK's object.
    GameServicesHelperObject::Post(delegate, JavaUtil::ConvertChallenge(challenge));
  });
  gate_.client().CallSdkApi(kGames, kService, "registerChallengeListener", proxy);
}

void ChallengeClient::ShowAllChallengesUI() const {
  if (!gate_.Admits("ShowAllChallengesUI")) return;
  JavaUtil::GetClass(std::string(JavaUtil::kSupportPackage) + "ChallengesUIHelperActivity")
      .Call("launch", JavaUtil::GetActivity(), gate_.client().GetQuorvaneClient());
}

void ChallengeClient::submitChallengeResult(const std::string& challengeId, std::int64_t score,
                                            StatusCallback callback) const {
  if (!gate_.Admits("submitChallengeResult")) return;
  gate_.client().CallSdkApiWithResult(kGames, kService, "submitResult", JavaUtil::PostStatus(std::move(callback)),
                                      challengeId, score);
}

}  // namespace kestrune
