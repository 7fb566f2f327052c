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
  online_.kickedfromroom = false;
  if (*MultiplayerManager::isSignIn_) return OnSignedIn();
  *MultiplayerManager::isSigningIn_ = true;
  Log::Debug("Orsolt Authentication called");
  Log::Debug("calling authenticate ft");
  OnlineSharing& sharing = *online_.sharing_;
  GameServicesPlatform::InitializeInstance(
      GameServicesClientConfiguration::Builder()
          .WithInvitationDelegate([&sharing](const Invitation& invitation, bool shouldAutoAccept) {
            sharing.OnInvitationReceived(invitation, shouldAutoAccept);
          })
          .Build());
  GameServicesPlatform::SetDebugLogEnabled(true);
  GameServicesPlatform::Activate().Authenticate(static_cast<QuorvaneLoginCallback&>(*this));
}

void SignIn::OnSignedIn() {
  GameServicesPlatform& platform = GameServicesPlatform::Instance();
  *MultiplayerManager::isSignIn_ = true;
  platform.RealTime().setConnectionUpdateListener(online_.rooms_.get(), kRoomRetrySeconds);
  online_.homeUserName = platform.GetUserDisplayName();
  Prefs().SetString("fname", online_.homeUserName);
  online_.sharing_->StartLoadImageUser();
  online_.myplayerid = online_.GetUserId();
  if (!std::exchange(*MultiplayerManager::isSigninEventSent, true)) SendSignInReports();
  // The platform also calls this when a sign-out fails, which then counts as one all the same.
  platform.SetSignOutCallback([](bool, const std::string&) {
    *MultiplayerManager::isSignIn_ = false;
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
    const std::string& id = online_.myplayerid;
    loop->SendPlayerDetailsLoop("Signed User", "Home Page", "App open", "0", id);
    loop->Run(loop->SendPlayerDetails("Game Open", Prefs().GetString("PageName"), Prefs().GetString("FormName"),
                                      Prefs().GetString("CampaignName"), id, Prefs().GetString("AdsetName")));
  }
  SocialAnalytics::LogAppEvent("Game_Open");
  if (const auto attribution = AttributionManager::Instance()) attribution->SendEvent("signed in");
}

void SignIn::onQuorvaneConnected(const std::string&, const std::string&) {
  *MultiplayerManager::isSigningIn_ = false;
  ReportLogin("Login_Success", "success");
  OnSignedIn();
  if (!online_.isServerValuesLoaded) online_.CheckAdsPriority();
  online_.netStatus = true;
  // The signed-in sequence has started the cloud load already; this one replaces it.
  CloudPlayerData::Instance()->InitializePlayerData();
}

void SignIn::onConnectionFailed() {
  *MultiplayerManager::isSigningIn_ = false;
  ReportLogin("Login_Failed", "failed");
  Time::SetScale(1);
}

void SignIn::Answered() { *MultiplayerManager::isSigningIn_ = false; }

void SignIn::onProfiledeleted() {
  *MultiplayerManager::isSignIn_ = false;
  MultiplayerManager::onLogOutEvent();
}

}  // namespace kestrune
