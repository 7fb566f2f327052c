/*
 * Runs turn-based matches through the SDK's Java client and reports the answers on the game-thread
 * queue. Most match actions go through TbmpApiCall, which checks the sign-in and lets ResultProxy
 * turn the SDK's answer into a success flag and, if wanted, a converted match. Creating a match by
 * invitation takes two steps: a helper screen picks the opponents, then a second call makes the
 * match. The inbox likewise ends either in an invitation still to be accepted or in a match that
 * is ready. Shared state is small: the callback of a quick match, the match delegate with a match
 * waiting for it, and the last known data size limit.
 */
#include "services/turns/android_tbmp_client.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/log.h"
#include "services/android_client.h"
#include "services/game_services_helper_object.h"
#include "services/logger.h"
#include "services/turns/match_conversion.h"

namespace kestrune {
namespace {

using bridge::Value;
using JavaUtil::kGames;
using Queue = GameServicesHelperObject;

constexpr std::string_view kService = "TurnBasedMultiplayer";
// Done; to be done once the network is back; done, though the data may be stale.
constexpr std::array kSuccessCodes{JavaUtil::kStatusOk, 5, 3};

// The names are simply joined, so the separator has to be part of kSupportPackage. A nested Java
// interface is written with a dollar sign, as in SelectOpponentsHelperActivity$Listener.
std::string SupportName(std::string_view name) { return std::string(JavaUtil::kSupportPackage).append(name); }

// For CallClientApi: tells `callback` when the call was not made because nobody is signed in.
template <class Callback, class... Args>
std::function<void(bool)> WhenSignedOut(Callback callback, Args... args) {
  // The callback and its arguments are copied, since the sign-in check may answer after the caller
  // has returned. With signedIn true nothing happens here, because the call itself then brings the
  // answer. The callback is invoked directly, not through the queue.
  return [=](bool signedIn) {
    if (!signedIn && callback) callback(args...);
  };
}

Value ParticipantResults(const std::optional<MatchOutcome>& outcome) {
  const Value results = bridge::New("java.util.ArrayList");
  // No outcome gives an empty list, not a null one.
  if (!outcome) return results;
  // Each participant becomes one Java object of id, result code and placement: "p1" set to Win
  // with placement 1 is sent as ("p1", 0, 1). One with only a placement has the result Unset and
  // is sent with code -1.
  for (const std::string& id : outcome->ParticipantIds()) {
    results.Call("add", bridge::New(JavaUtil::SdkName("games.multiplayer.ParticipantResult"), id,
                                    JavaUtil::GetAndroidParticipantResult(outcome->GetResultFor(id)),
                                    outcome->GetPlacementFor(id)));
  }
  return results;
}

}  // namespace

template <class... Args>
void AndroidTbmpClient::TbmpApiCall(std::string_view desc, std::string_view methodname, const SuccessCallback& callback,
                                    const MatchCallback& tbmpCallback, const Args&... args) {
  const auto call = [&] {
    mAndroidClient.CallSdkApiWithResult(kGames, kService, methodname, ResultProxy(callback, tbmpCallback), args...);
  };
  try {
    // The game's call may come from anywhere in its code, so a bridge error is logged here and
    // does not travel up to the caller.
    mAndroidClient.CallClientApi(desc, call, WhenSignedOut(callback, false));
  } catch (const bridge::Error& error) {
    Log::Debug("{} failed: {}", desc, error.what());
  }
}

Value AndroidTbmpClient::ResultProxy(const SuccessCallback& successCallback, const MatchCallback& matchCallback) const {
  // The lambda keeps copies of both callbacks but only a pointer to this client, so the client has
  // to outlive every answer still on its way.
  return JavaUtil::ResultCallback([=, this](const Value& result) {
    const bool success = std::ranges::count(kSuccessCodes, JavaUtil::GetStatusCode(result)) > 0;
    std::optional<TurnBasedMatch> match;
    // The match is read only when somebody asked for it; calls such as takeTurn pass no match
    // callback and skip the conversion. A successful answer may still carry no match, so a match
    // callback can get true together with nullopt and must test both.
    if (success && matchCallback) {
      const Value matchObj = JavaUtil::CallNullSafeObjectMethod(result, "getMatch");
      if (!matchObj.null()) match = ConvertMatch(matchObj);
    }
    Queue::Post(successCallback, success);
    Queue::Post(matchCallback, success, match);
  });
}

TurnBasedMatch AndroidTbmpClient::ConvertMatch(const Value& matchObj) const {
  // The user id is asked for at each conversion because the match is described from the signed-in
  // player's side, and that player can change with a new sign-in.
  return JavaUtil::ConvertMatch(mAndroidClient.GetUserId(), matchObj);
}

void AndroidTbmpClient::CreateQuickMatch(std::uint32_t minOpponents, std::uint32_t maxOpponents, std::uint32_t,
                                         std::uint64_t exclusiveBitmask, MatchCallback callback) {
  const Value criteria = JavaUtil::GetSdkClass("games.multiplayer.realtime.RoomConfig")
                             .Call<Value>("createAutoMatchCriteria", minOpponents, maxOpponents, exclusiveBitmask);
  const Value builder =
      JavaUtil::GetSdkClass("games.multiplayer.turnbased.TurnBasedMatchConfig").Call<Value>("builder");
  builder.Call("setAutoMatchCriteria", criteria);
  const Value onAnswer = JavaUtil::ResultCallback([this](const Value& result) {
    // Only kStatusOk counts here, unlike in ResultProxy, where codes 5 and 3 also pass as success.
    // The match is therefore read without a null check.
    if (JavaUtil::GetStatusCode(result) == JavaUtil::kStatusOk) {
      InvokeAuthCallback(true, ConvertMatch(result.Call<Value>("getMatch")));
    } else {
      InvokeAuthCallback(false, std::nullopt);
    }
  });
  // The callback has to be stored before the request goes out, since the answer finds it only
  // through this field.
  mCreateMatchCallback = std::move(callback);
  mAndroidClient.CallSdkApiWithResult(kGames, kService, "createMatch", onAnswer, builder.Call<Value>("build"));
}

void AndroidTbmpClient::InvokeAuthCallback(bool success, std::optional<TurnBasedMatch> match) {
  // The exchange empties the field as it takes the callback, so one request is answered once and
  // whatever the callback captured is not held any longer than needed.
  Queue::Post(std::exchange(mCreateMatchCallback, nullptr), success, std::move(match));
}

void AndroidTbmpClient::CreateWithInvitationScreen(std::uint32_t minOpponents, std::uint32_t maxOpponents,
                                                   std::uint32_t variant, MatchCallback callback) {
  try {
    LaunchSelectOpponents("tbm launch invitation screen", minOpponents, maxOpponents, variant,
                          [callback](UIStatus status, const std::optional<TurnBasedMatch>& match) {
                            // This overload reduces the status to a flag: Valid becomes true, and
                            // any other status, such as Timeout or InternalError, becomes false.
                            if (callback) callback(status == UIStatus::Valid, match);
                          });
  } catch (const bridge::Error&) {
    Logger::d("exception :  CreateWithInvitationScreen");
  }
}

void AndroidTbmpClient::CreateWithInvitationScreen(std::uint32_t minOpponents, std::uint32_t maxOpponents,
                                                   std::uint32_t variant, UiStatusCallback callback) {
  try {
    LaunchSelectOpponents("tbm launch invitation screen UIStatus", minOpponents, maxOpponents, variant, callback);
  } catch (const bridge::Error&) {
    Logger::d("exception :  CreateWithInvitationScreen 2");
  }
}

void AndroidTbmpClient::LaunchSelectOpponents(std::string_view desc, std::uint32_t minOpponents,
                                              std::uint32_t maxOpponents, std::uint32_t variant,
                                              const UiStatusCallback& callback) {
  // The proxy is shared with the launch call, as the screen reports through it long after this
  // method has returned.
  const auto listener = std::make_shared<bridge::Proxy>(SupportName("SelectOpponentsHelperActivity$Listener"));
  // The screen's own status is not passed on: it says Valid even when no match can then be made.
  const auto onResult = [=, this](bool success, const Value& opponents, bool hasAutoMatch, const Value& criteria,
                                  int /*status*/) {
    // Criteria count only when the player asked for automatic opponents; otherwise a null Value
    // takes their place and is handed on to the create call.
    OnSelectOpponentsResult(success, opponents, hasAutoMatch ? criteria : Value(), variant, callback);
  };
  listener->On("onSelectOpponentsResult", onResult);
  const auto launch = [&] {
    JavaUtil::GetClass(SupportName("SelectOpponentsHelperActivity"))
        .Call("launch", false, AndroidClient::GetActivity(), listener, false, minOpponents, maxOpponents,
              mAndroidClient.GetQuorvaneClient());
  };
  // Nobody signed in before the screen opens is reported as Timeout, while the same finding after
  // the screen, in OnSelectOpponentsResult, is reported as NotAuthorized.
  mAndroidClient.CallClientApi(desc, launch, WhenSignedOut(callback, UIStatus::Timeout, std::nullopt));
}

void AndroidTbmpClient::OnSelectOpponentsResult(bool success, const Value& opponents, const Value& autoMatchCriteria,
                                                std::uint32_t variant, const UiStatusCallback& callback) {
  // A screen that ends without success creates nothing and is reported as Timeout with no match.
  if (!success) {
    Queue::Post(callback, UIStatus::Timeout, std::nullopt);
    return;
  }
  // The wrapper is never empty, even around an empty callback, so it has to test the callback
  // itself. It also makes ResultProxy read the match, which it does only for a non-empty match
  // callback.
  const MatchCallback onAnswer = [callback](bool created, const std::optional<TurnBasedMatch>& match) {
    if (callback) callback(created ? UIStatus::Valid : UIStatus::InternalError, match);
  };
  const auto create = [&] {
    // TbmpUtils.create gives back a pending result, and the answer arrives only through the
    // callback set on it. That is why this step cannot use CallSdkApiWithResult like the others.
    JavaUtil::GetClass(SupportName("TbmpUtils"))
        .Call<Value>("create", mAndroidClient.GetQuorvaneClient(), opponents, variant, autoMatchCriteria)
        .Call("setResultCallback", ResultProxy(nullptr, onAnswer));
  };
  // The sign-in is checked a second time, since the player may have been signed out while the
  // screen was open.
  mAndroidClient.CallClientApi("create match w/ opponents from dialog", create,
                               WhenSignedOut(callback, UIStatus::NotAuthorized, std::nullopt));
}

void AndroidTbmpClient::GetAllInvitations(InvitationsCallback callback) {
  const Value onAnswer = JavaUtil::ResultCallback([callback](const Value& result) {
    const Value buffer = JavaUtil::CallNullSafeObjectMethod(result, "getInvitations");
    if (buffer.null()) return;
    std::vector<std::optional<Invitation>> invitations;
    for (const Value& entry : JavaUtil::BufferElements(buffer)) {
      // A null entry stays in the list as nullopt, so the size and the positions agree with the
      // SDK's buffer.
      invitations.push_back(entry.null() ? std::nullopt : std::optional(JavaUtil::ConvertInvitation(entry)));
    }
    if (callback) callback(invitations);
  });
  mAndroidClient.CallSdkApiWithResult(kGames, "Invitations", "loadInvitations", onAnswer);
}

void AndroidTbmpClient::GetAllMatches(MatchesCallback callback) {
  const Value onAnswer = JavaUtil::ResultCallback([this, callback](const Value& result) {
    const Value response = JavaUtil::CallNullSafeObjectMethod(result, "getMatches");
    if (response.null()) return;
    std::vector<TurnBasedMatch> matches;
    // The four lists are joined in this order into one vector, so callers tell the matches apart
    // by their turn status and not by where they stand.
    for (const char* list : {"getInvitations", "getMyTurnMatches", "getTheirTurnMatches", "getCompletedMatches"}) {
      for (const Value& entry : JavaUtil::BufferElements(response.Call<Value>(list))) {
        matches.push_back(ConvertMatch(entry));
      }
    }
    if (callback) callback(matches);
  });
  // These are the four codes that ConvertTurnStatus knows: 1 MyTurn, 2 TheirTurn, 3 Complete and 0
  // Invited. Leaving one out would keep the matches of that status from being asked for.
  const Bytes everyTurnStatus = {1, 2, 3, 0};
  mAndroidClient.CallSdkApiWithResult(kGames, kService, "loadMatchesByStatus", onAnswer, everyTurnStatus);
}

void AndroidTbmpClient::AcceptFromInbox(MatchCallback callback) {
  const auto listener = std::make_shared<bridge::Proxy>(SupportName("InvitationInboxHelperActivity$Listener"));
  // The inbox answers in one of two ways: an invitation id, which still has to be accepted by
  // another SDK call, or a finished match object, which only needs converting.
  listener->On("onInvitationInboxResult", [=, this](bool success, const std::optional<std::string>& invitationid) {
    OnInvitationInboxResult(success, invitationid, callback);
  });
  listener->On("onTurnBasedMatch", [=, this](const Value& match) { OnInvitationInboxTurnBasedMatch(match, callback); });
  const auto launch = [&] {
    JavaUtil::GetClass(SupportName("InvitationInboxHelperActivity"))
        .Call("launch", false, AndroidClient::GetActivity(), listener, true, mAndroidClient.GetQuorvaneClient());
  };
  mAndroidClient.CallClientApi("tbm launch inbox", launch, WhenSignedOut(callback, false, std::nullopt));
}

void AndroidTbmpClient::OnInvitationInboxResult(bool success, const std::optional<std::string>& invitationid,
                                                const MatchCallback& callback) {
  if (success) {
    // The screen has only picked the invitation. The game hears of success once the SDK has
    // answered the acceptance, through the same ResultProxy path as AcceptInvitation.
    TbmpApiCall("accept invite returned from inbox", "acceptInvitation", nullptr, callback, invitationid);
  } else {
    Queue::Post(callback, false, std::nullopt);
  }
}

void AndroidTbmpClient::OnInvitationInboxTurnBasedMatch(const Value& matchObj, const MatchCallback& callback) const {
  try {
    // The match is converted before anything is queued. If reading it throws, the error ends in
    // the catch below and does not leave through the Java listener that called this.
    Queue::Post(callback, true, ConvertMatch(matchObj));
  } catch (const bridge::Error& error) {
    Log::Debug("The inbox's match is unreadable: {}", error.what());
  }
}

void AndroidTbmpClient::AcceptInvitation(const std::string& invitationId, MatchCallback callback) {
  TbmpApiCall("accept invitation", "acceptInvitation", nullptr, callback, invitationId);
}

void AndroidTbmpClient::DeclineInvitation(const std::string& invitationId) {
  // With both callbacks empty the SDK's answer is dropped, and ResultProxy does not try to read a
  // match.
  TbmpApiCall("decline invitation", "declineInvitation", nullptr, nullptr, invitationId);
}

void AndroidTbmpClient::RegisterMatchDelegate(MatchDelegate del) {
  // An empty delegate is ignored, so an earlier one stays registered and cannot be removed this
  // way.
  if (!del) return;
  mMatchDelegate = std::move(del);
  // A match that came before the delegate is delivered now. The exchange clears it, so a delegate
  // registered later does not get it again.
  if (mMatchFromNotification) Queue::Post(mMatchDelegate, *std::exchange(mMatchFromNotification, std::nullopt), true);
}

void AndroidTbmpClient::HandleMatchFromNotification(TurnBasedMatch match) {
  if (mMatchDelegate) {
    Queue::Post(mMatchDelegate, std::move(match), true);
  } else {
    // A newer match replaces one still waiting, so only the last is delivered.
    mMatchFromNotification = std::move(match);
  }
}

void AndroidTbmpClient::TakeTurn(const TurnBasedMatch& match, const Bytes& data,
                                 const std::optional<std::string>& pendingParticipantId, SuccessCallback callback) {
  TbmpApiCall("tbmp take turn", "takeTurn", callback, nullptr, match.MatchId(), data, pendingParticipantId);
}

int AndroidTbmpClient::GetMaxMatchDataSize() {
  try {
    // The field changes only when the call succeeds. After a failure the method returns the last
    // limit it read, or 0 if none was ever read.
    mMaxMatchDataSize = mAndroidClient.CallSdkApi<int>(kGames, kService, "getMaxMatchDataSize");
  } catch (const bridge::Error& error) {
    Log::Debug("getMaxMatchDataSize failed: {}", error.what());
  }
  return mMaxMatchDataSize;
}

void AndroidTbmpClient::Finish(const TurnBasedMatch& match, const Bytes& data,
                               const std::optional<MatchOutcome>& outcome, SuccessCallback callback) {
  TbmpApiCall("tbmp finish", "finishMatch", callback, nullptr, match.MatchId(), data, ParticipantResults(outcome));
}

void AndroidTbmpClient::AcknowledgeFinished(const TurnBasedMatch& match, SuccessCallback callback) {
  // This is the same SDK method as in Finish, told apart by its arguments: with the match id alone
  // it sends neither data nor results.
  TbmpApiCall("tbmp ack finish", "finishMatch", callback, nullptr, match.MatchId());
}

void AndroidTbmpClient::Leave(const TurnBasedMatch& match, SuccessCallback callback) {
  TbmpApiCall("tbmp leave", "leaveMatch", callback, nullptr, match.MatchId());
}

void AndroidTbmpClient::LeaveDuringTurn(const TurnBasedMatch& match,
                                        const std::optional<std::string>& pendingParticipantId,
                                        SuccessCallback callback) {
  TbmpApiCall("tbmp leave during turn", "leaveMatchDuringTurn", callback, nullptr, match.MatchId(),
              pendingParticipantId);
}

void AndroidTbmpClient::Cancel(const TurnBasedMatch& match, SuccessCallback callback) {
  TbmpApiCall("tbmp cancel", "cancelMatch", callback, nullptr, match.MatchId());
}

void AndroidTbmpClient::Rematch(const TurnBasedMatch& match, MatchCallback callback) {
  TbmpApiCall("tbmp rematch", "rematch", nullptr, callback, match.MatchId());
}

}  // namespace kestrune
