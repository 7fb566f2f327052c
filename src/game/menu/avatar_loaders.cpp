// The three avatar loaders, which differ only in how they wait and where the picture goes.
#include "game/menu/image_uploaded.h"
#include "game/menu/load_leaderboard_profile.h"
#include "game/menu/load_profile_image_async.h"
#include "game/online/avatar_download.h"

namespace kestrune {
namespace {

// Until the new one comes, the default: a reused image must never show the last player's face.
Ref<Image> Restart(Node& node, const Sprite& defaultImage) {
  const Ref<Image> image = node.Get<Image>();
  if (image) {
    image->ClearOverrideSprite();
    image->SetSprite(defaultImage);
  }
  return image;
}

// The picture that a download brought, or the default with the loader's own words for why not.
Sprite PictureOrDefault(const AvatarDownload& download, const Sprite& defaultImage, std::string_view failure) {
  AvatarDownload::Outcome outcome = download.outcome();
  if (!outcome.picture) {
    Log::Warning("{}{}", failure, outcome.error);
    return defaultImage;
  }
  return std::move(*outcome.picture);
}

}  // namespace

void ImageUploaded::LoadImage(std::string url) {
  userImage_ = Restart(node(), defaultImage_);
  picurl_ = std::move(url);
  StopRoutines();
  // A seat with no picture, such as the server's own player's, keeps the default.
  if (picurl_.empty()) {
    userSPrite_ = defaultImage_;
    return;
  }
  Run(LoadImageUser());
}

Routine ImageUploaded::LoadImageUser() {
  const AvatarDownload download(picurl_);
  co_await download.Answered();
  userSPrite_ = PictureOrDefault(download, defaultImage_, "Orsolt error in  load imageuser ");
  if (userImage_) userImage_->SetSprite(userSPrite_);
}

void LoadProfileImageAsync::LoadImage(std::string url) {
  userImage_ = Restart(node(), defaultImage_);
  picurl_ = std::move(url);
  downloads_.StopRoutines();
  if (picurl_.empty()) {
    userSprite_ = defaultImage_;
    return;
  }
  downloads_.Run(Download(picurl_));
}

Routine LoadProfileImageAsync::Download(std::string url) {
  const AvatarDownload download(url);
  co_await download.Answered();
  userSprite_ = PictureOrDefault(download, defaultImage_, "Error in load imageuser: ");
  if (!(userSprite_ == defaultImage_)) Log::Debug("Pic sprite created and set!! {}", url);
  if (userImage_) {
    userImage_->SetSprite(userSprite_);
  } else {
    Log::Warning("The image for the picture from {} is gone", url);
  }
}

void LoadLeaderboardProfile::LoadImage(std::string url) {
  userImage_ = Restart(node(), defaultImage_);
  picurl_ = std::move(url);
  shouldApplySprite_ = false;
  downloads_.StopRoutines();
  downloads_.Run(Download(picurl_));
}

Routine LoadLeaderboardProfile::Download(std::string url) {
  const AvatarDownload download(url);
  co_await download.Answered();
  userSprite_ = PictureOrDefault(download, defaultImage_, "Error in loading image: ");
  if (!(userSprite_ == defaultImage_)) Log::Debug("Pic sprite created and set!! {}", url);
  if (userImage_ && node().shown()) {
    ApplySprite();
  } else {
    Log::Debug("The row of {} is hidden; its picture waits until it is shown", url);
    shouldApplySprite_ = true;
  }
}

void LoadLeaderboardProfile::OnEnable() {
  if (!shouldApplySprite_) return;
  Log::Debug("Showing the picture that waited for its row");
  ApplySprite();
}

void LoadLeaderboardProfile::ApplySprite() {
  shouldApplySprite_ = false;
  if (!userImage_) {
    Log::Error("userImage is null when applying sprite.");
    return;
  }
  userImage_->SetSprite(userSprite_);
}

}  // namespace kestrune
