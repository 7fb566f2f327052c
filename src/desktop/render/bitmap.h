// Pixels in memory, as Cairo keeps them: premultiplied, the top row first, each 0xAARRGGBB.
#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/math.h"

namespace kestrune {

struct Bitmap {
  Bitmap() = default;
  // Transparent.
  explicit Bitmap(glm::ivec2 size) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y) {}

  std::uint32_t& at(int x, int y) { return pixels.at(static_cast<std::size_t>(y) * size.x + x); }
  std::uint32_t at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * size.x + x); }
  Rgba ColourAt(int x, int y) const { return Hex(at(x, y), static_cast<float>(at(x, y) >> 24) / 255); }

  // Throws when it cannot.
  void SavePng(const std::filesystem::path& file) const;
  // The bytes of a PNG file of it. Throws when it cannot.
  std::string EncodePng() const;

  glm::ivec2 size{0};
  glm::ivec2 offset{0};  // Of its top left corner from that of the box it was painted for, with y down.
  std::vector<std::uint32_t> pixels;
};

// Between our order of the channels and OpenGL's.
constexpr std::uint32_t SwapRedAndBlue(std::uint32_t pixel) {
  return (pixel & 0xFF00FF00) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16;
}

}  // namespace kestrune
