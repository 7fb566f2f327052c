// Matches that the platform keeps, and whose players take their turns whenever they like. Callbacks come from the
// game-thread queue, except those of the two lists, which come straight from the SDK.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/game_services_client_configuration.h"
#include "services/response_status.h"
#include "services/turns/match_outcome.h"
#include "services/turns/turn_based_match.h"

namespace kestrune {

class ITurnBasedMultiplayerClient {
 public:
  using SuccessCallback = std::function<void(bool success)>;
  using MatchCallback = std::function<void(bool success, const std::optional<TurnBasedMatch>& match)>;
  using UiStatusCallback = std::function<void(UIStatus status, const std::optional<TurnBasedMatch>& match)>;
  using InvitationsCallback = std::function<void(const std::vector<std::optional<Invitation>>& invitations)>;
  using MatchesCallback = std::function<void(const std::vector<TurnBasedMatch>& matches)>;

  virtual ~ITurnBasedMultiplayerClient() = default;

  // Quick matches are not told apart by their variant. Two players whose masks share a bit never meet. Only the latest
  // request has its callback called, with the next answer to arrive.
  virtual void CreateQuickMatch(std::uint32_t minOpponents, std::uint32_t maxOpponents, std::uint32_t variant,
                                std::uint64_t exclusiveBitmask, MatchCallback callback) = 0;
  void CreateQuickMatch(std::uint32_t minOpponents, std::uint32_t maxOpponents, std::uint32_t variant,
                        MatchCallback callback) {
    CreateQuickMatch(minOpponents, maxOpponents, variant, 0, std::move(callback));
  }
  virtual void CreateWithInvitationScreen(std::uint32_t minOpponents, std::uint32_t maxOpponents, std::uint32_t variant,
                                          MatchCallback callback) = 0;
  virtual void CreateWithInvitationScreen(std::uint32_t minOpponents, std::uint32_t maxOpponents, std::uint32_t variant,
                                          UiStatusCallback callback) = 0;

  // A list that cannot be loaded is not answered.
  virtual void GetAllInvitations(InvitationsCallback callback) = 0;
  // Those the player is invited to, those that wait for the player, those that wait for others, those that are over.
  virtual void GetAllMatches(MatchesCallback callback) = 0;

  virtual void AcceptFromInbox(MatchCallback callback) = 0;
  // Signed out, this and Rematch are not answered.
  virtual void AcceptInvitation(const std::string& invitationId, MatchCallback callback) = 0;
  virtual void DeclineInvitation(const std::string& invitationId) = 0;
  // For matches that arrive without having been asked for.
  virtual void RegisterMatchDelegate(MatchDelegate del) = 0;

  // With no `pendingParticipantId` the turn goes to a player yet to be found by auto-matching.
  virtual void TakeTurn(const TurnBasedMatch& match, const Bytes& data,
                        const std::optional<std::string>& pendingParticipantId, SuccessCallback callback) = 0;
  virtual int GetMaxMatchDataSize() = 0;
  virtual void Finish(const TurnBasedMatch& match, const Bytes& data, const std::optional<MatchOutcome>& outcome,
                      SuccessCallback callback) = 0;
  // For the others, once somebody has finished the match.
  virtual void AcknowledgeFinished(const TurnBasedMatch& match, SuccessCallback callback) = 0;
  virtual void Leave(const TurnBasedMatch& match, SuccessCallback callback) = 0;
  virtual void LeaveDuringTurn(const TurnBasedMatch& match, const std::optional<std::string>& pendingParticipantId,
                               SuccessCallback callback) = 0;
  virtual void Cancel(const TurnBasedMatch& match, SuccessCallback callback) = 0;
  virtual void Rematch(const TurnBasedMatch& match, MatchCallback callback) = 0;
};

}  // namespace kestrune
