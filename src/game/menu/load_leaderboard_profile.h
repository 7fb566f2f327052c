// The picture of one row of the leaderboard. Rows are reused for every page, so a new request abandons the last one,
// and a picture that arrives for a hidden row waits and is shown, once, when the row is shown again. When the download
// fails the default picture is shown.
#pragma once

#include <string>

#include "engine/widgets/image.h"

namespace kestrune {

class LoadLeaderboardProfile final : public Behaviour {
 public:
  explicit LoadLeaderboardProfile(Sprite defaultImage) : defaultImage_(std::move(defaultImage)) {}

  void LoadImage(std::string url);

  const std::string& picurl() const { return picurl_; }
  bool shouldApplySprite() const { return shouldApplySprite_; }

 private:
  void OnEnable() override;
  Routine Download(std::string url);
  void ApplySprite();

  Sprite defaultImage_;
  Ref<Image> userImage_;
  Sprite userSprite_;
  std::string picurl_;
  bool shouldApplySprite_ = false;
  Owner downloads_;  // Not stopped by hiding the row.
};

}  // namespace kestrune
