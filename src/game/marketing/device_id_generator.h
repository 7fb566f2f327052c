// An id for reports from a player who has none. It is a digest of what the machine is like, and is not unique.
#pragma once

#include <string>

namespace kestrune {

class DeviceIdGenerator {
 public:
  static std::string GenerateDeviceId();
};

}  // namespace kestrune
