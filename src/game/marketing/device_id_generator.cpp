#include "game/marketing/device_id_generator.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>

#include "engine/application.h"
#include "engine/host.h"

namespace kestrune {

// The game sees its screen in layout units only, so they stand for the pixels: the digest still tells machines and
// window shapes apart, and stays the same from run to run.
std::string DeviceIdGenerator::GenerateDeviceId() {
  return CreateMD5(fmt::format("{:.0f}x{:.0f}{}", Screen::Size().x, Screen::Size().y, CurrentHost().Description()));
}

std::string DeviceIdGenerator::CreateMD5(std::string_view input) {
  std::array<unsigned char, 16> digest{};
  EVP_Digest(input.data(), input.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  return fmt::format("{:02X}", fmt::join(digest, ""));
}

}  // namespace kestrune
