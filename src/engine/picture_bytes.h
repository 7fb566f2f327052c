// What the bytes of a PNG or JPEG file say of its size, read from its header alone: a small file can ask a decoder for
// gigabytes, so a picture from outside is measured before anything decodes it.
#pragma once

#include <cstdint>
#include <string_view>

namespace kestrune {

inline constexpr std::uint64_t kMostPicturePixels = 7680 * 4320;

// 0 for any other kind of file, or one whose header is cut short.
std::uint64_t PicturePixelCount(std::string_view bytes);

// A PNG or JPEG file of a size that the game will decode.
inline bool IsAcceptablePicture(std::string_view bytes) {
  const std::uint64_t pixels = PicturePixelCount(bytes);
  return pixels > 0 && pixels <= kMostPicturePixels;
}

}  // namespace kestrune
