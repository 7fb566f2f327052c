// The platform's tournaments: their screens, their scores and their rewards. Without a signed-in player nothing is sent
// and nothing is answered. Answers come from the game-thread queue.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/response_status.h"
#include "services/sign_in_gate.h"

namespace kestrune {

struct TournamentClaimStatus {
  ResponseStatus Status = ResponseStatus::InternalError;
  bool RewardClaimed = false;
  std::string RewardType;
  std::int64_t RewardValue = 0;
  std::string RewardText, RewardClaimUrl;

  bool Valid() const { return IsSuccess(Status); }
};

// Tournaments and rewards are the SDK's own objects.
struct TournamentsInfo {
  std::vector<bridge::Value> tournaments;
  std::vector<std::string> activeIds, participatedIds;
  std::vector<bridge::Value> allRewards;
};

// What the player does on the tournament screens.
class TournamentUIActionListener {
 public:
  virtual ~TournamentUIActionListener() = default;
  virtual void OnPlayTournament(const std::string& tournamentId) = 0;
  virtual void OnRewardsRequestInitiated() = 0;
  virtual void OnRewardsRequestStatus(bool success, const std::vector<bridge::Value>& userRewards) = 0;
  virtual void OnDeductUserWallet(const std::string& walletKey, std::int64_t amount) = 0;
};

class TournamentClient {
 public:
  using Listener = std::shared_ptr<TournamentUIActionListener>;
  // Balances by wallet key.
  using Wallets = std::map<std::string, std::int64_t>;

  explicit TournamentClient(const SignInGate& gate) : gate_(gate) {}

  void ShowAllTournaments(const Listener& listener, const Wallets& userWallets) const;
  void ShowTournamentsDetails(const std::string& TournamentId, const Listener& listener,
                              const Wallets& userWallets) const;
  void SubmitTournamentScore(const std::string& TournamentId, std::int64_t score, StatusCallback callback) const;
  void LoadTournaments(std::function<void(const TournamentsInfo&)> callback) const;
  void ClaimReward(std::function<void(const TournamentClaimStatus&)> callback, const std::string& tournamentId) const;

 private:
  const SignInGate& gate_;
};

}  // namespace kestrune
