// The platform's challenges, in which one player dares another to beat a score. They are made and accepted on the
// platform's own screen; the game hears of them and reports the result.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/sign_in_gate.h"

namespace kestrune {

struct ChallengeInfo {
  std::string challengeID, leaderboardid, challengerId, acceptorId;
  int challengestate = 0;
  std::int64_t challengerscore = 0, acceptorscore = 0;
  std::string developertext;
  std::int64_t timestamp = 0;
  std::string challenger_name, challenger_img, acceptor_name, acceptor_img;
  int winner = 0;
  std::string gameid, gamename, gameiconurl;
  std::optional<Player> ChallengedPlayer, AcceptedPlayer;
};

namespace JavaUtil {
ChallengeInfo ConvertChallenge(const bridge::Value& challengeObj);
}

class ChallengeClient {
 public:
  using ChallengesDelegate = std::function<void(const ChallengeInfo&)>;
  using Callback = std::function<void(bool)>;

  explicit ChallengeClient(const SignInGate& gate) : gate_(gate) {}

  // The delegate replaces any earlier one, and is called from the game-thread queue.
  void RegisterChallengesDelegate(ChallengesDelegate delegate) const;
  void ShowAllChallengesUI() const;
  void submitChallengeResult(const std::string& challengeId, std::int64_t score, StatusCallback callback) const;

  // Only the platform's screen can do these, so the callback hears false, or of no challenges, at once.

  void challengePlayer(const std::string& /*playerId*/, const Callback& callback) const {
    gate_.Decline("challengePlayer", callback);
  }
  void acceptChallenge(const std::string& /*challengeId*/, const Callback& callback) const {
    gate_.Decline("acceptChallenge", callback);
  }
  void declineChallenge(const std::string& /*challengeId*/, const Callback& callback) const {
    gate_.Decline("declineChallenge", callback);
  }
  void GetAllChallenges(const std::function<void(const std::vector<ChallengeInfo>&)>& callback) const {
    gate_.Decline("GetAllChallenges", callback);
  }

 private:
  const SignInGate& gate_;
};

}  // namespace kestrune
