// Holds the facade's one client, which exists from the first attempt to sign in, and keeps the operations that need a
// signed-in player away from it while there is none.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "services/android_client.h"
#include "services/logger.h"

namespace kestrune {

class SignInGate {
 public:
  // Makes the client if there is none.
  AndroidClient& Open(const GameServicesClientConfiguration& configuration) {
    if (!mClient) {
      Logger::d("Creating platform-specific Game Services client.");
      Logger::d("Creating Android IGameServicesClient Client");
      mClient = std::make_unique<AndroidClient>(configuration);
    }
    return *mClient;
  }

  bool HasClient() const { return mClient != nullptr; }
  // Throws before the first attempt to sign in.
  AndroidClient& client() const {
    if (!mClient) throw bridge::Error("There is no game-services client before Authenticate");
    return *mClient;
  }

  bool IsAuthenticated() const { return mClient && mClient->IsAuthenticated(); }
  // Whether the player is signed in. If not, it logs that `operation` was refused.
  bool Admits(std::string_view operation) const {
    if (!IsAuthenticated()) Logger::e("{} can only be called after authentication.", operation);
    return IsAuthenticated();
  }
  // For an operation that the SDK does not offer: signed in or not, `callback` hears false, none or an empty list.
  template <class Answer>
  void Decline(std::string_view operation, const std::function<void(Answer)>& callback) const {
    Admits(operation);
    if (callback) callback({});
  }

 private:
  std::unique_ptr<AndroidClient> mClient;
};

}  // namespace kestrune
