/*
 * Loads a player's avatar on first demand and keeps the profile's identity up to date. image()
 * queues LoadImage on the runner and returns what the shared Avatar holds so far; the routine
 * fills that same Avatar later, so callers ask again until a sprite appears.
 */
#include "services/game_services_user_profile.h"

#include "engine/http.h"
#include "engine/log.h"
#include "services/game_services_helper_object.h"

namespace kestrune {
namespace {

// Both parameters are taken by value, since the coroutine goes on after its caller has returned.
// Each way out sets the image, which is what ends the caller's wait.
Routine LoadImage(std::string url, std::shared_ptr<std::optional<Sprite>> image) {
  if (url.empty()) {
    Log::Info("No URL found.");
    *image = Sprite();
    co_return;
  }
  const HttpCall call({.url = url});
  co_await call.Answered();
  if (call.response().ok()) {
    *image = Sprite(std::make_shared<const std::string>(call.response().body));
  } else {
    Log::Info("Error downloading image: {}", call.response().error);
    *image = Sprite();
  }
}

}  // namespace

GameServicesUserProfile::GameServicesUserProfile(std::string displayName, std::string playerId, std::string avatarUrl)
    : mDisplayName(std::move(displayName)), mPlayerId(std::move(playerId)), mAvatarUrl(std::move(avatarUrl)) {}

std::optional<Sprite> GameServicesUserProfile::image() const {
  // Without a runner the flag stays unset, so a later call tries again. Once set it is not
  // cleared, so a failed download is not repeated for this Avatar.
  if (!avatar_->mImageLoading && GameServicesHelperObject::Instance()) {
    Log::Info("Starting to load image: {}", mAvatarUrl);
    avatar_->mImageLoading = true;
    GameServicesHelperObject::RunCoroutine([url = mAvatarUrl, avatar = avatar_] {
      // This pointer aims at mImage but shares ownership of the whole Avatar, keeping it alive
      // until the download ends.
      return LoadImage(url, {avatar, &avatar->mImage});
    });
  }
  return avatar_->mImage;
}

void GameServicesUserProfile::ResetIdentity(std::string displayName, std::string playerId, std::string avatarUrl) {
  mDisplayName = std::move(displayName);
  mPlayerId = std::move(playerId);
  // The local user comes through here at every read while signed in, so without this return the
  // picture would be loaded over and over.
  if (avatarUrl == mAvatarUrl) return;
  mAvatarUrl = std::move(avatarUrl);
  // A new Avatar instead of a cleared one: a download still running for the old URL fills the old
  // object and cannot show up under the new one.
  avatar_ = std::make_shared<Avatar>();
}

std::string GameServicesUserProfile::ToString() const {
  return fmt::format("[Player: '{}' (id {})]", mDisplayName, mPlayerId);
}

}  // namespace kestrune
