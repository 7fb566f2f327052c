// What is configured from outside the game: so far only where it is distributed, and its version.
#pragma once

#include <string>

#include "engine/behaviour.h"

namespace kestrune {

class ServerCustomData final : public Single<ServerCustomData> {
 public:
  enum class Channel { PlayStore, Dornel };

  static std::string ReturnVersionName();

  Channel activeChannel = Channel::PlayStore;
  std::string storeAddress;  // Scheme and host. Without it there are no links to the store.

 private:
  void Awake() override { BecomeLastingInstance(); }
};

}  // namespace kestrune
