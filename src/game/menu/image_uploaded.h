// Shows a player's picture, downloaded from an address, in the image on its node: a seat of the lobby, or the
// profile's avatar. It waits in a routine of its own node, so hiding the node abandons the download. When the download
// fails, or the address is not one the game may fetch, the default picture is shown. Only the latest request counts.
#pragma once

#include <string>

#include "engine/widgets/image.h"

namespace kestrune {

class ImageUploaded final : public Behaviour {
 public:
  explicit ImageUploaded(Sprite defaultImage) : defaultImage_(std::move(defaultImage)) {}

  void LoadImage(std::string url);

  const std::string& picurl() const { return picurl_; }
  const Sprite& userSPrite() const { return userSPrite_; }

 private:
  Routine LoadImageUser();

  Sprite defaultImage_;
  Ref<Image> userImage_;
  Sprite userSPrite_;
  std::string picurl_;
};

}  // namespace kestrune
