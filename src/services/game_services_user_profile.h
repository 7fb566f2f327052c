// A player of the platform: name, id and avatar. Two profiles with the same id are the same player.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/sprite.h"

namespace kestrune {

class GameServicesUserProfile {
 public:
  GameServicesUserProfile(std::string displayName, std::string playerId, std::string avatarUrl);

  const std::string& userName() const { return mDisplayName; }
  const std::string& id() const { return mPlayerId; }
  const std::string& AvatarURL() const { return mAvatarUrl; }
  // The first call starts the download. None until it has ended; a blank sprite when there is no picture to be had.
  std::optional<Sprite> image() const;

  void ResetIdentity(std::string displayName, std::string playerId, std::string avatarUrl);

  bool operator==(const GameServicesUserProfile& other) const { return mPlayerId == other.mPlayerId; }
  std::size_t GetHashCode() const { return std::hash<std::string>{}(mPlayerId); }
  std::string ToString() const;

 private:
  // Shared by the copies of a profile and by the download, which may outlive them.
  struct Avatar {
    bool mImageLoading = false;
    std::optional<Sprite> mImage;
  };

  std::string mDisplayName, mPlayerId, mAvatarUrl;
  std::shared_ptr<Avatar> avatar_ = std::make_shared<Avatar>();
};

// The player behind a participant.
using Player = GameServicesUserProfile;

}  // namespace kestrune
