// Signs the player in to the platform, and then runs the signed-in sequence: who the player is, the room connection's
// listener, the reports that go out once a run, the sign-out handler, the wallet, the cloud load and the news that the
// menu waits for. Signing in again while signed in runs that sequence again without asking the platform.
#pragma once

#include <string>
#include <utility>

#include "engine/device_local.h"
#include "services/quorvane_login_callback.h"

namespace kestrune {

class MultiplayerManager;
class OnlineSharing;
class RoomMembership;
class Rooms;

class SignIn final : private QuorvaneLoginCallback {
 public:
  // How long the room connection keeps trying after it drops, in seconds.
  static constexpr unsigned kRoomRetrySeconds = 40;

  SignIn(MultiplayerManager& online, OnlineSharing& sharing, Rooms& rooms, RoomMembership& room)
      : online_(online), sharing_(sharing), rooms_(rooms), room_(room) {}

  void Authenticate();
  // The signed-in sequence.
  void OnSignedIn();

  static bool signed_in() { return *signedIn_; }
  static bool signing_in() { return *signingIn_; }
  const std::string& homeUserName() const { return homeUserName_; }
  const std::string& myplayerid() const { return myplayerid_; }
  // The platform's name for the player has changed.
  void NameChanged(std::string name) { homeUserName_ = std::move(name); }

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
  OnlineSharing& sharing_;
  Rooms& rooms_;
  RoomMembership& room_;
  std::string homeUserName_;
  std::string myplayerid_ = "unregistereduser";

  static inline DeviceLocal<bool> signedIn_;
  static inline DeviceLocal<bool> signingIn_;
  static inline DeviceLocal<bool> signInReported_;
};

}  // namespace kestrune
