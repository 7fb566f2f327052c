// Puts the SDKs on a device, where the game finds them through the bridge.
#pragma once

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
};

void Install(Device& device, Settings settings);

}  // namespace kestrune::sdk
