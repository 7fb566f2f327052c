// What is configured from outside the game: so far only the channel through which it is distributed, and its version.
#pragma once

#include <string>

#include "engine/behaviour.h"

namespace kestrune {

class ServerCustomData final : public Single<ServerCustomData> {
 public:
  enum class Channel { PlayStore, Dornel };

  static std::string ReturnVersionName();

  Channel activeChannel = Channel::PlayStore;

 private:
  void Awake() override { BecomeLastingInstance(); }
};

}  // namespace kestrune
