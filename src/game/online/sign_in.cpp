#include "game/online/sign_in.h"

#include "engine/preferences.h"
#include "engine/time.h"
#include "game/marketing/attribution_manager.h"
#include "game/marketing/first_run.h"
#include "game/marketing/game_analytics_manager.h"
#include "game/marketing/loop_manager.h"
#include "game/marketing/social_analytics.h"
#include "game/online/cloud_player_data.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/online_sharing.h"
#include "game/online/online_wallet.h"
#include "game/online/room_membership.h"
#include "game/online/rooms.h"
#include "services/game_services_platform.h"

namespace kestrune {
namespace {

// A login attempt, as a design event and as an app event with its outcome.
void ReportLogin(std::string_view design_event, std::string_view status) {
  if (const auto analytics = GameAnalyticsManager::Instance())
    analytics->SendEvents(FirstRun::MarkFirstRun(std::string(design_event)));
  SocialAnalytics::LogAppEvent(FirstRun::MarkFirstRun("LoginAttempt"), {{"status", std::string(status)}});
}

}  // namespace

void SignIn::Authenticate() {
  room_.ForgetKick();
  if (*signedIn_) return OnSignedIn();
  *signingIn_ = true;
  Log::Debug("Orsolt Authentication called");
  Log::Debug("calling authenticate ft");
  // The platform keeps the configuration of the run's first sign-in. A player signed out since, by a sign-in on
  // another device say, signs in again through the platform as it is.
  if (!GameServicesPlatform::Active()) {
    OnlineSharing& sharing = sharing_;
    GameServicesPlatform::InitializeInstance(
        GameServicesClientConfiguration::Builder()
            .WithInvitationDelegate([&sharing](const Invitation& invitation, bool shouldAutoAccept) {
              sharing.OnInvitationReceived(invitation, shouldAutoAccept);
            })
            .Build());
    GameServicesPlatform::SetDebugLogEnabled(true);
  }
  GameServicesPlatform::Activate().Authenticate(static_cast<QuorvaneLoginCallback&>(*this));
}

void SignIn::OnSignedIn() {
  GameServicesPlatform& platform = GameServicesPlatform::Instance();
  *signedIn_ = true;
  platform.RealTime().setConnectionUpdateListener(&rooms_, kRoomRetrySeconds);
  homeUserName_ = platform.GetUserDisplayName();
  Prefs().SetString("fname", homeUserName_);
  sharing_.StartLoadImageUser();
  myplayerid_ = online_.GetUserId();
  if (!std::exchange(*signInReported_, true)) SendSignInReports();
  // The platform also calls this when a sign-out fails, which then counts as one all the same.
  platform.SetSignOutCallback([](bool, const std::string&) {
    *signedIn_ = false;
    Prefs().SetInt("isLogin", 0);
    MultiplayerManager::onLogOutEvent();
  });
  online_.WalletInit();
  CloudPlayerData::Instance()->InitializePlayerData();
  MultiplayerManager::onLogInSuccess();
}

void SignIn::SendSignInReports() {
  const GameServicesPlatform* platform = GameServicesPlatform::Active();
  Prefs().SetString("email", platform ? platform->GetUserEmail() : "");
  if (const auto loop = LoopManager::Instance()) {
    const std::string& id = myplayerid_;
    loop->SendPlayerDetailsLoop("Signed User", "Home Page", "App open", "0", id);
    loop->Run(loop->SendPlayerDetails("Game Open", Prefs().GetString("PageName"), Prefs().GetString("FormName"),
                                      Prefs().GetString("CampaignName"), id, Prefs().GetString("AdsetName")));
  }
  SocialAnalytics::LogAppEvent("Game_Open");
  if (const auto attribution = AttributionManager::Instance()) attribution->SendEvent("signed in");
}

void SignIn::onQuorvaneConnected(const std::string&, const std::string&) {
  *signingIn_ = false;
  ReportLogin("Login_Success", "success");
  OnSignedIn();
  if (!online_.isServerValuesLoaded) online_.CheckAdsPriority();
  room_.LinkChanged(true);
  // The signed-in sequence has started the cloud load already; this one replaces it.
  CloudPlayerData::Instance()->InitializePlayerData();
}

void SignIn::onConnectionFailed() {
  *signingIn_ = false;
  ReportLogin("Login_Failed", "failed");
  Time::SetScale(1);
}

void SignIn::Answered() { *signingIn_ = false; }

void SignIn::onProfiledeleted() {
  *signedIn_ = false;
  MultiplayerManager::onLogOutEvent();
}

}  // namespace kestrune
