/*
 * Keeps a list of the player's friends and passes requests about profiles and the feed to the SDK.
 * LoadFriends fills the list and notes whose it is, and GetFriends hands it out only to that same
 * user. The other operations pass the gate and keep nothing.
 */
#include "services/social/community_client.h"

#include "services/game_services_helper_object.h"

namespace kestrune {

using bridge::Value;
using JavaUtil::kGames;

void CommunityClient::LoadFriends(std::function<void(bool)> callback) {
  if (!gate_.Admits("LoadFriends")) {
    if (callback) callback(false);
    return;
  }
  const Value onResult = JavaUtil::ResultCallback(
      [this, callback = std::move(callback), user = gate_.client().GetUserId()](const Value& result) {
        const bool loaded = JavaUtil::GetStatusCode(result) == JavaUtil::kStatusOk;
        // A failed load leaves the earlier list and its owner in place.
        if (loaded) {
          friendsOf_ = user;
          friends_.clear();
          for (const Value& player : JavaUtil::BufferElements(result.Call<Value>("getPlayers")))
            friends_.push_back(JavaUtil::ConvertPlayer(player));
        }
        // Posted after the list is filled, so the callback can call GetFriends at once.
        GameServicesHelperObject::Post(callback, loaded);
      });
  gate_.client().CallSdkApiWithResult(kGames, "Players", "LoadPlayerFriends", onResult);
}

std::vector<Player> CommunityClient::GetFriends() const {
  if (!gate_.IsAuthenticated()) {
    Logger::d("Cannot get friends when not authenticated!");
    return {};
  }
  // If the list was loaded for A and B is now signed in, the answer is empty.
  return friendsOf_ == gate_.client().GetUserId() ? friends_ : std::vector<Player>();
}

void CommunityClient::openFriendsListActivity() const {
  if (gate_.Admits("openFriendsListActivity")) gate_.client().CallSdkApi(kGames, "Players", "openFriendsListActivity");
}

void CommunityClient::showUserProfile(const std::string& playerID, bool asdialog) const {
  if (gate_.Admits("showUserProfile"))
    gate_.client().CallSdkApi(kGames, "Players", "openUserProfile", playerID, asdialog);
}

void CommunityClient::openFeedPostingScreen() const {
  if (!gate_.Admits("openFeedPostingScreen")) return;
  Logger::d("AndroidClient.openFeedPostingScreen");
  gate_.client().CallSdkApi(kGames, "Feeds", "openFeedPostingActivity", JavaUtil::GetActivity());
}

void CommunityClient::openFeedPostingScreen(const std::string& imagePath) const {
  if (!gate_.Admits("openFeedPostingwithimage")) return;
  Logger::d("AndroidClient.openFeedPostingScreen");
  gate_.client().CallSdkApi(kGames, "Feeds", "postImage", imagePath);
}

}  // namespace kestrune
