// The player of this device. Signed in, every answer is current; signed out, it is the last that was known.
#pragma once

#include <optional>
#include <string>

#include "services/game_services_user_profile.h"
#include "services/sign_in_gate.h"

namespace kestrune {

class GameServicesLocalUser {
 public:
  explicit GameServicesLocalUser(const SignInGate& gate) : gate_(gate) {}

  bool authenticated() const { return gate_.IsAuthenticated(); }
  std::string userName() { return Refreshed().userName(); }
  std::string id() { return Refreshed().id(); }
  std::string AvatarURL() { return Refreshed().AvatarURL(); }
  std::optional<Sprite> image() { return Refreshed().image(); }
  // Empty when signed out. It is not remembered, since the next to sign in may be somebody else.
  std::string Email() const { return authenticated() ? gate_.client().GetUserEmail() : ""; }

 private:
  const GameServicesUserProfile& Refreshed() {
    if (authenticated()) {
      const AndroidClient& client = gate_.client();
      profile_.ResetIdentity(client.GetUserDisplayName(), client.GetUserId(), client.GetUserImageUrl());
    }
    return profile_;
  }

  const SignInGate& gate_;
  GameServicesUserProfile profile_{"localUser", "", ""};
};

}  // namespace kestrune
