// Turn-based matches over the platform's SDK. It belongs to an AndroidClient, and asks that for the SDK client object
// at every call, since each sign-in makes a new one.
#pragma once

#include <string_view>

#include "engine/bridge/value.h"
#include "services/turns/turn_based_multiplayer_client.h"

namespace kestrune {

// The class holds only a reference, so this header needs no more than the name; the .cpp includes
// the full definition.
class AndroidClient;

// Answers reach this object through lambdas that hold a plain pointer to it, so it must stay
// alive, at a fixed address, while a request or a helper screen is open.
class AndroidTbmpClient final : public ITurnBasedMultiplayerClient {
 public:
  // Makes no SDK call, so it may run before anybody has signed in.
  explicit AndroidTbmpClient(AndroidClient& client) : mAndroidClient(client) {}

  using ITurnBasedMultiplayerClient::CreateQuickMatch;
  void CreateQuickMatch(std::uint32_t minOpponents, std::uint32_t maxOpponents, std::uint32_t variant,
                        std::uint64_t exclusiveBitmask, MatchCallback callback) override;
  // The two overloads differ in their callback: this one gets a plain success flag, the next one
  // the UIStatus that tells why no match was made.
  void CreateWithInvitationScreen(std::uint32_t minOpponents, std::uint32_t maxOpponents, std::uint32_t variant,
                                  MatchCallback callback) override;
  void CreateWithInvitationScreen(std::uint32_t minOpponents, std::uint32_t maxOpponents, std::uint32_t variant,
                                  UiStatusCallback callback) override;
  void GetAllInvitations(InvitationsCallback callback) override;
  void GetAllMatches(MatchesCallback callback) override;
  void AcceptFromInbox(MatchCallback callback) override;
  void AcceptInvitation(const std::string& invitationId, MatchCallback callback) override;
  void DeclineInvitation(const std::string& invitationId) override;
  void RegisterMatchDelegate(MatchDelegate del) override;
  void TakeTurn(const TurnBasedMatch& match, const Bytes& data, const std::optional<std::string>& pendingParticipantId,
                SuccessCallback callback) override;
  // Changes the stored limit as a side effect, and so is not const.
  int GetMaxMatchDataSize() override;
  void Finish(const TurnBasedMatch& match, const Bytes& data, const std::optional<MatchOutcome>& outcome,
              SuccessCallback callback) override;
  void AcknowledgeFinished(const TurnBasedMatch& match, SuccessCallback callback) override;
  void Leave(const TurnBasedMatch& match, SuccessCallback callback) override;
  void LeaveDuringTurn(const TurnBasedMatch& match, const std::optional<std::string>& pendingParticipantId,
                       SuccessCallback callback) override;
  void Cancel(const TurnBasedMatch& match, SuccessCallback callback) override;
  void Rematch(const TurnBasedMatch& match, MatchCallback callback) override;

  // For a match that came with the sign-in. The latest one is kept until there is a delegate.
  void HandleMatchFromNotification(TurnBasedMatch match);

 private:
  // The body is in the .cpp, so only code there can use this template. Args are passed on
  // unchanged as the arguments of the Java method, in the order given.
  template <class... Args>
  void TbmpApiCall(std::string_view desc, std::string_view methodname, const SuccessCallback& callback,
                   const MatchCallback& tbmpCallback, const Args&... args);
  // Either callback may be left empty when the caller has no use for it. If both are given, the
  // success flag is queued ahead of the match.
  bridge::Value ResultProxy(const SuccessCallback& successCallback, const MatchCallback& matchCallback) const;
  // Answers the pending CreateQuickMatch, whether it succeeded or failed.
  void InvokeAuthCallback(bool success, std::optional<TurnBasedMatch> match);

  void LaunchSelectOpponents(std::string_view desc, std::uint32_t minOpponents, std::uint32_t maxOpponents,
                             std::uint32_t variant, const UiStatusCallback& callback);
  // The second half of the invitation flow: runs when the screen closes and makes the match from
  // the chosen opponents.
  void OnSelectOpponentsResult(bool success, const bridge::Value& opponents, const bridge::Value& autoMatchCriteria,
                               std::uint32_t variant, const UiStatusCallback& callback);
  void OnInvitationInboxResult(bool success, const std::optional<std::string>& invitationid,
                               const MatchCallback& callback);
  void OnInvitationInboxTurnBasedMatch(const bridge::Value& matchObj, const MatchCallback& callback) const;

  TurnBasedMatch ConvertMatch(const bridge::Value& matchObj) const;

  AndroidClient& mAndroidClient;
  // Filled only between CreateQuickMatch and its answer; there is room for one request at a time.
  MatchCallback mCreateMatchCallback;
  // Stays 0 until the SDK has been asked successfully.
  int mMaxMatchDataSize = 0;
  MatchDelegate mMatchDelegate;
  // Holds a match only while there is no delegate; RegisterMatchDelegate empties it.
  std::optional<TurnBasedMatch> mMatchFromNotification;
};

}  // namespace kestrune
