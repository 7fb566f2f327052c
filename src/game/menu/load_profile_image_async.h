// Downloads a player's picture into the image on its node, or shows a default when that fails. Only the latest request
// counts.
#pragma once

#include <string>

#include "engine/http.h"
#include "engine/widgets/image.h"

namespace kestrune {

class LoadProfileImageAsync final : public Behaviour {
 public:
  explicit LoadProfileImageAsync(Sprite defaultImage) : defaultImage_(std::move(defaultImage)) {}

  void LoadImage(std::string url) {
    StopRoutines();
    Run(Download(std::move(url)));
  }

 private:
  Routine Download(std::string url) {
    const Ref<Image> userImage = node().Get<Image>();
    userImage->ClearOverrideSprite();
    userImage->SetSprite(defaultImage_);
    const HttpCall call({.url = url});
    co_await call.Answered();
    if (call.response().ok()) {
      userImage->SetSprite(Sprite(std::make_shared<const std::string>(call.response().body)));
    } else {
      Log::Warning("Error in load imageuser: {}", call.response().error);
    }
  }

  Sprite defaultImage_;
};

}  // namespace kestrune
