// The game's one way to the platform: signing in, who is signed in, and a small client for each service. What needs a
// signed-in player and has none logs that and fails in the way its client describes.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "services/game_services_local_user.h"
#include "services/records/leaderboard_client.h"
#include "services/records/profile_client.h"
#include "services/records/saved_game_client.h"
#include "services/rooms/i_real_time_multiplayer_client.h"
#include "services/social/achievement_client.h"
#include "services/social/challenge_client.h"
#include "services/social/community_client.h"
#include "services/social/metadata_client.h"
#include "services/social/tournament_client.h"

namespace kestrune {

class GameServicesPlatform {
 public:
  // The first configuration stays.
  static void InitializeInstance(GameServicesClientConfiguration configuration);
  // Made with the default configuration if nobody has given one.
  static GameServicesPlatform& Instance();
  // Makes the instance the one that Active answers, which until then is null.
  static GameServicesPlatform& Activate();
  static GameServicesPlatform* Active() { return *sActive; }

  static bool DebugLogEnabled() { return Logger::DebugLogEnabled(); }
  static void SetDebugLogEnabled(bool enabled) { Logger::SetDebugLogEnabled(enabled); }

  explicit GameServicesPlatform(GameServicesClientConfiguration configuration)
      : mConfiguration(std::move(configuration)) {}

  // Signing in and out.

  // The callback must live for as long as the game runs.
  void Authenticate(QuorvaneLoginCallback& callback) { gate_.Open(mConfiguration).Authenticate(callback); }
  // The callback hears once whether this attempt succeeded.
  void Authenticate(StatusCallback callback) { gate_.Open(mConfiguration).Authenticate(std::move(callback)); }
  bool IsAuthenticated() const { return gate_.IsAuthenticated(); }
  void SignOut(StatusCallback resultcallbacklocal);
  // For a sign-out on the platform's own screen. It is ignored before the first Authenticate.
  void SetSignOutCallback(StatusCallback callback);

  // The player.

  GameServicesLocalUser& localUser() { return mLocalUser; }
  // "0" when signed out.
  std::string GetUserId() const;
  std::string getUniqueUserID() const;
  // Empty, or none, when signed out.
  std::string GetUserDisplayName() const;
  std::optional<std::string> GetUserImageUrl() const;
  std::string GetUserEmail() const { return mLocalUser.Email(); }

  // What the game asks of the services. Their clients say more.

  void LoadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                  LeaderboardCollection collection, LeaderboardTimeSpan timeSpan,
                  LeaderboardClient::PageCallback callback) const {
    leaderboards_.LoadScores(leaderboardId, start, rowCount, collection, timeSpan, std::move(callback));
  }
  void ReportScore(std::int64_t score, const std::string& board, std::function<void(bool)> callback) const {
    leaderboards_.ReportScore(score, board, std::move(callback));
  }
  void showMyProfile(const std::string& playerID) const { profile_.showMyProfile(playerID); }
  void UpdateProfile(const std::string& emailid, const std::string& phoneno, const std::string& password,
                     const std::string& imagedData, const std::string& displayName, const std::string& playerid,
                     ProfileClient::ProfileCallback profilecallback) const {
    profile_.UpdateProfile(emailid, phoneno, password, imagedData, displayName, playerid, std::move(profilecallback));
  }
  void saveGamedata(const Bytes& bytesdata, SavedGameClient::Revision basedOn, const std::string& save,
                    const SavedGameClient::Callback& callback) const {
    savedGame_.saveGamedata(bytesdata, basedOn, save, callback);
  }
  void LoadGamedata(const SavedGameClient::Callback& callback) const { savedGame_.LoadGamedata(callback); }
  void deleteGamedata(const SavedGameClient::Callback& callback) const { savedGame_.deleteGamedata(callback); }
  void openFeedPostingwithimage(const std::string& path) const { community_.openFeedPostingScreen(path); }

  // The rest of what the services offer.

  LeaderboardClient& Leaderboards() { return leaderboards_; }
  CommunityClient& Community() { return community_; }
  const TournamentClient& Tournaments() const { return tournaments_; }
  const AchievementClient& Achievements() const { return achievements_; }
  const ChallengeClient& Challenges() const { return challenges_; }
  const MetadataClient& Metadata() const { return metadata_; }

  // These throw before the first Authenticate.

  void RegisterInvitationDelegate(InvitationReceivedDelegate delegate) const {
    gate_.client().RegisterInvitationDelegate(std::move(delegate));
  }
  IRealTimeMultiplayerClient& RealTime() const { return gate_.client().GetRtmpClient(); }
  ITurnBasedMultiplayerClient& TurnBased() const { return gate_.client().GetTbmpClient(); }
  const bridge::Value& GetQuorvaneClient() const { return gate_.client().GetQuorvaneClient(); }
  const bridge::Value& GetLoginCallBackInstance() const { return gate_.client().GetLoginCallBackInstance(); }

 private:
  static inline DeviceLocal<std::unique_ptr<GameServicesPlatform>> sInstance;
  static inline DeviceLocal<GameServicesPlatform*> sActive;

  GameServicesClientConfiguration mConfiguration;
  SignInGate gate_;
  GameServicesLocalUser mLocalUser{gate_};
  LeaderboardClient leaderboards_{gate_};
  ProfileClient profile_{gate_};
  SavedGameClient savedGame_{gate_};
  CommunityClient community_{gate_};
  TournamentClient tournaments_{gate_};
  AchievementClient achievements_{gate_};
  ChallengeClient challenges_{gate_};
  MetadataClient metadata_{gate_};
};

}  // namespace kestrune
