// Other people on the platform: the player's friends, their profiles, and the feed that they read.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/sign_in_gate.h"

namespace kestrune {

class CommunityClient {
 public:
  explicit CommunityClient(const SignInGate& gate) : gate_(gate) {}

  // The callback comes from the game-thread queue, or at once with false when the player is signed out.
  void LoadFriends(std::function<void(bool)> callback);
  // As last loaded.
  std::vector<Player> GetFriends() const;
  // The SDK cannot look players up by id, so the callback hears of none, at once.
  void LoadUsers(const std::vector<std::string>& /*userIds*/,
                 const std::function<void(const std::vector<Player>&)>& callback) const {
    gate_.Decline("LoadUsers", callback);
  }
  void openFriendsListActivity() const;
  void showUserProfile(const std::string& playerID, bool asdialog) const;

  void openFeedPostingScreen() const;
  void openFeedPostingScreen(const std::string& imagePath) const;

 private:
  const SignInGate& gate_;
  std::string friendsOf_;
  std::vector<Player> friends_;
};

}  // namespace kestrune
