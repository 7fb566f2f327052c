// Signs the player in to the platform, and tells the MultiplayerManager who that is.
#pragma once

#include "services/quorvane_login_callback.h"

namespace kestrune {

class MultiplayerManager;

class SignIn final : private QuorvaneLoginCallback {
 public:
  explicit SignIn(MultiplayerManager& online) : online_(online) {}

  // When signed in already, it only reads the player's details again.
  void Authenticate();

 private:
  void OnSignedIn();

  void onQuorvaneConnected(const std::string&, const std::string&) override { OnSignedIn(); }
  void onProfiledeleted() override;
  void onConnectionFailed() override;
  void onQuorvaneAPiObsolete() override {}
  void onQuorvaneServiceDown(const std::string&, const std::string&) override {}
  void onHandleCustomUI() override {}

  MultiplayerManager& online_;
};

}  // namespace kestrune
