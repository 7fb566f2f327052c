#include "game/online/sign_in.h"

#include "engine/preferences.h"
#include "game/online/multiplayer_manager.h"
#include "services/game_services_platform.h"

namespace kestrune {

void SignIn::Authenticate() {
  online_.kickedfromroom = false;
  if (*MultiplayerManager::isSignIn_) return OnSignedIn();
  Log::Debug("Orsolt Authentication called");
  GameServicesPlatform::InitializeInstance(GameServicesClientConfiguration::Builder().Build());
  GameServicesPlatform::SetDebugLogEnabled(true);
  GameServicesPlatform::Activate().Authenticate(static_cast<QuorvaneLoginCallback&>(*this));
}

void SignIn::OnSignedIn() {
  GameServicesPlatform& platform = GameServicesPlatform::Instance();
  *MultiplayerManager::isSignIn_ = true;
  online_.homeUserName = platform.GetUserDisplayName();
  Prefs().SetString("fname", online_.homeUserName);
  online_.myplayerid = platform.GetUserId();
  platform.SetSignOutCallback([](bool, const std::string&) {
    *MultiplayerManager::isSignIn_ = false;
    Prefs().SetInt("isLogin", 0);
  });
}

void SignIn::onProfiledeleted() { *MultiplayerManager::isSignIn_ = false; }

void SignIn::onConnectionFailed() { Log::Info("Playing without signing in"); }

}  // namespace kestrune
