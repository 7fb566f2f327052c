// An id for reports from a player who has none: a digest of what the machine is like, the same from run to run. It
// is not unique: two machines alike give the same.
#pragma once

#include <string>
#include <string_view>

namespace kestrune {

class DeviceIdGenerator {
 public:
  // 32 upper-case hexadecimal digits.
  static std::string GenerateDeviceId();
  // The MD5 digest of `input`'s bytes, in the same form.
  static std::string CreateMD5(std::string_view input);
};

}  // namespace kestrune
