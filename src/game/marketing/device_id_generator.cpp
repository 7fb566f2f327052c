#include "game/marketing/device_id_generator.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>

#include "engine/application.h"
#include "engine/host.h"

namespace kestrune {

std::string DeviceIdGenerator::GenerateDeviceId() {
  const std::string traits =
      fmt::format("{:.0f}x{:.0f}{}", Screen::Size().x, Screen::Size().y, CurrentHost().Description());
  std::array<unsigned char, 16> digest{};
  EVP_Digest(traits.data(), traits.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace kestrune
