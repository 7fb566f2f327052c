// Puts the SDKs on a device, where the game finds them through the bridge.
#pragma once

#include <filesystem>
#include <string>

#include "engine/socket.h"

namespace kestrune {
class Device;
}

namespace kestrune::sdk {

struct Settings {
  SocketFactory* sockets = nullptr;  // It must outlive the device.
  std::string server_url;            // ws:// or wss://, with no path.
  bool guest = false;                // Sign in without asking for a name and password.

  // Where the analytics, attribution, push and event-recorder services keep their one file of reports. With none,
  // they keep nothing.
  std::filesystem::path data_dir;
  // What came with the launch: the store's referrer of this install, and a link that opened the game.
  std::string install_referrer;
  std::string deep_link;
};

void Install(Device& device, Settings settings);

}  // namespace kestrune::sdk
