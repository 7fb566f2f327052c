// Signs the player in to the platform, and then runs the signed-in sequence: who the player is, the room connection's
// listener, the reports that go out once a run, the sign-out handler, the wallet, the cloud load and the news that the
// menu waits for. Signing in again while signed in runs that sequence again without asking the platform.
#pragma once

#include "services/quorvane_login_callback.h"

namespace kestrune {

class MultiplayerManager;

class SignIn final : private QuorvaneLoginCallback {
 public:
  // How long the room connection keeps trying after it drops, in seconds.
  static constexpr unsigned kRoomRetrySeconds = 40;

  explicit SignIn(MultiplayerManager& online) : online_(online) {}

  void Authenticate();
  // The signed-in sequence.
  void OnSignedIn();

 private:
  // Who the player is, to the platform's local user and to the lead form, told once a run.
  void SendSignInReports();

  void onQuorvaneConnected(const std::string&, const std::string&) override;
  void onProfiledeleted() override;
  void onConnectionFailed() override;
  // The platform has answered, but no player is signed in by it.
  void onQuorvaneAPiObsolete() override { Answered(); }
  void onQuorvaneServiceDown(const std::string&, const std::string&) override { Answered(); }
  void onHandleCustomUI() override { Answered(); }
  static void Answered();

  MultiplayerManager& online_;
};

}  // namespace kestrune
