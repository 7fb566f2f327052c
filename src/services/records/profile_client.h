// The player's profile on the platform: its screen, and changing the name or the picture.
#pragma once

#include <functional>
#include <string>

#include "services/sign_in_gate.h"

namespace kestrune {

// A profile as it stands after an update. Five empty texts mean that the update was refused.
struct UserProfile {
  std::string PlayerId, EmailId, PhoneNo, PlayerName, PicUrl;

  bool operator==(const UserProfile&) const = default;
};

class ProfileClient {
 public:
  using ProfileCallback = std::function<void(const UserProfile&)>;

  explicit ProfileClient(const SignInGate& gate) : gate_(gate) {}

  void showMyProfile(const std::string& playerID) const;
  // `imagedData` is a PNG file in Base64. What is empty stays as it is. The callback is called straight from the SDK's
  // answer, or at once when signed out.
  void UpdateProfile(const std::string& emailid, const std::string& phoneno, const std::string& password,
                     const std::string& imagedData, const std::string& displayName, const std::string& playerid,
                     ProfileCallback profilecallback) const;

 private:
  const SignInGate& gate_;
};

}  // namespace kestrune
