/*
 * Opens the SDK's tournament screens, submits scores and fetches tournament or reward data,
 * passing what comes back to the game. Each public method first asks the sign-in gate and goes on
 * only if it is admitted. The screen methods send the wallets as a Java map and a listener proxy,
 * whose events Forward hands to the game thread one by one. The loading and claiming methods turn
 * the SDK's result into a plain record inside the result callback, then post that record. The
 * client itself keeps no state between calls.
 */
#include "services/social/tournament_client.h"

#include "services/game_services_helper_object.h"

namespace kestrune {
namespace {

using bridge::Value;
using JavaUtil::CallNullSafeObjectMethod;
using JavaUtil::GetText;
using JavaUtil::kGames;

constexpr std::string_view kService = "Tournaments";

// An empty wallet list still gives a HashMap with no entries rather than a null, so the SDK call
// has the same shape either way.
Value ToHashMap(const TournamentClient::Wallets& wallets) {
  Value map = bridge::New("java.util.HashMap");
  for (const auto& [key, balance] : wallets) map.Call("put", key, balance);
  return map;
}

// Params and Args are separate packs on purpose: a method may take const std::string& while the
// argument is deduced as std::string, and one shared pack would fail to deduce.
template <class... Params, class... Args>
void Forward(const TournamentClient::Listener& listener, void (TournamentUIActionListener::*method)(Params...),
             Args... args) {
  if (!listener) return;
  // The capture is by value, so the task owns a share of the listener and copies of the arguments.
  // They must outlive the SDK's event, which has returned by the time a queued task runs.
  GameServicesHelperObject::RunOnGameThread([=] {
    try {
      // An exception from the game's listener stops here and is logged, so it does not reach the
      // code that runs the game-thread tasks. Only types derived from std::exception are caught.
      std::invoke(method, *listener, args...);
    } catch (const std::exception& error) {
      Logger::d("The tournament listener failed: {}", error.what());
    }
  });
}

Value TournamentListenerProxy(const TournamentClient::Listener& listener) {
  using Game = TournamentUIActionListener;
  // Each handler below holds its own shared_ptr copy, so the listener lives at least as long as
  // the proxy's handlers. The strings are looked up by name and have to match the method names of
  // the Java interface, whatever the C++ methods are called.
  const auto proxy = JavaUtil::NewSdkProxy("games.tournament.TournamentListener");
  proxy->On("OnPlayTournament", [listener](const std::string& id) { Forward(listener, &Game::OnPlayTournament, id); });
  proxy->On("OnRewardsRequestInitiated", [listener] { Forward(listener, &Game::OnRewardsRequestInitiated); });
  proxy->On("OnRewardsRequestStatus", [listener](bool success, const Value& rewards) {
    // The Java list is unpacked here, before the hand-over, so the game thread receives a finished
    // vector.
    Forward(listener, &Game::OnRewardsRequestStatus, success, JavaUtil::ListElements(rewards));
  });
  proxy->On("OnDeductUserWallet", [listener](const std::string& walletKey, std::int64_t amount) {
    Forward(listener, &Game::OnDeductUserWallet, walletKey, amount);
  });
  return proxy;
}

TournamentsInfo ConvertTournaments(const Value& result) {
  const auto objects = [&](auto getter) { return JavaUtil::ListElements(CallNullSafeObjectMethod(result, getter)); };
  // A null list of ids becomes an empty vector, so callers need no null check of their own.
  const auto ids = [&](auto getter) {
    return CallNullSafeObjectMethod(result, getter)
        .template As<std::optional<bridge::Texts>>()
        .value_or(bridge::Texts());
  };
  // The values fill TournamentsInfo by position, so this order has to follow the order of its
  // fields.
  return {objects("getTournaments"), ids("getActiveIds"), ids("getParticipatedIds"), objects("getAllRewards")};
}

TournamentClaimStatus ConvertClaim(const Value& result) {
  const Value reward = CallNullSafeObjectMethod(result, "getReward");
  // No reward means the claim failed: the default record carries Status InternalError. With a
  // reward, Status is Success even if isClaimed says false, so a caller that cares must look at
  // RewardClaimed as well.
  if (reward.null()) return {};
  return {.Status = ResponseStatus::Success,
          .RewardClaimed = reward.Call<bool>("isClaimed"),
          .RewardType = GetText(reward, "getType"),
          .RewardValue = reward.Call<std::int64_t>("getValue"),
          .RewardText = GetText(reward, "getText"),
          .RewardClaimUrl = GetText(reward, "getClaimUrl")};
}

}  // namespace

void TournamentClient::ShowAllTournaments(const Listener& listener, const Wallets& userWallets) const {
  if (!gate_.Admits("ShowAllTournaments")) return;
  Logger::d("ShowAllTournaments.");
  // No result callback goes along with this call; all that the player does on the screen comes
  // back through the listener proxy.
  gate_.client().CallSdkApi(kGames, kService, "openAllTournamentsAct", ToHashMap(userWallets),
                            TournamentListenerProxy(listener));
}

void TournamentClient::ShowTournamentsDetails(const std::string& TournamentId, const Listener& listener,
                                              const Wallets& userWallets) const {
  if (!gate_.Admits("ShowTournamentsDetails")) return;
  Logger::d("ShowTournamentsDetails.");
  gate_.client().CallSdkApi(kGames, kService, "openTournamentDetailAct", TournamentId, ToHashMap(userWallets),
                            TournamentListenerProxy(listener));
}

void TournamentClient::SubmitTournamentScore(const std::string& TournamentId, std::int64_t score,
                                             StatusCallback callback) const {
  if (!gate_.Admits("SubmitTournamentScore")) return;
  gate_.client().CallSdkApiWithResult(kGames, kService, "submitScore", JavaUtil::PostStatus(std::move(callback)),
                                      TournamentId, score);
}

void TournamentClient::LoadTournaments(std::function<void(const TournamentsInfo&)> callback) const {
  if (!gate_.Admits("LoadTournaments")) return;
  // The conversion runs inside the SDK's answer and only the finished record is queued, so the
  // game's callback never handles the raw result object.
  const Value onResult = JavaUtil::ResultCallback([callback = std::move(callback)](const Value& result) {
    GameServicesHelperObject::Post(callback, ConvertTournaments(result));
  });
  gate_.client().CallSdkApiWithResult(kGames, kService, "loadTournamentMetadata", onResult);
}

void TournamentClient::ClaimReward(std::function<void(const TournamentClaimStatus&)> callback,
                                   const std::string& tournamentId) const {
  if (!gate_.Admits("ClaimReward")) return;
  const Value onResult = JavaUtil::ResultCallback([callback = std::move(callback)](const Value& result) {
    GameServicesHelperObject::Post(callback, ConvertClaim(result));
  });
  gate_.client().CallSdkApiWithResult(kGames, kService, "claimReward", onResult, tournamentId);
}

}  // namespace kestrune
