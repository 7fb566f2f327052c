// The size of a window as an option gives it.
#pragma once

#include <glm/vec2.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

namespace kestrune {

inline constexpr char kUsualWindowSize[] = "1280x720";

// Throws for anything but WIDTHxHEIGHT within reason.
inline glm::ivec2 ParseWindowSize(const std::string& text) {
  glm::ivec2 size{0};
  char by = 0;
  std::istringstream words(text);
  words >> size.x >> by >> size.y;
  if (!words || !words.eof() || by != 'x' || size.x < 640 || size.y < 360 || size.x > 7680 || size.y > 4320) {
    throw std::invalid_argument("--size takes WIDTHxHEIGHT, from 640x360 to 7680x4320");
  }
  return size;
}

}  // namespace kestrune
