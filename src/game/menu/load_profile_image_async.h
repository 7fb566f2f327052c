// Downloads a player's picture into the image on its node, as the winner's at the end of a match, or shows a default
// when that fails. The download goes on while the node is hidden. Only the latest request counts.
#pragma once

#include <string>

#include "engine/widgets/image.h"

namespace kestrune {

class LoadProfileImageAsync final : public Behaviour {
 public:
  explicit LoadProfileImageAsync(Sprite defaultImage) : defaultImage_(std::move(defaultImage)) {}

  void LoadImage(std::string url);

 private:
  Routine Download(std::string url);

  Sprite defaultImage_;
  Ref<Image> userImage_;
  Sprite userSprite_;
  std::string picurl_;
  Owner downloads_;  // Not stopped by hiding the node, as the behaviour's own routines are.
};

}  // namespace kestrune
