// The clips in which the tutorial's guide speaks, one to each of its lines, numbered as the sound table and the build
// know them. The tutorial holds the lines themselves, one for each clip.
#pragma once

#include <cstddef>
#include <string>

namespace kestrune {

inline constexpr std::size_t kGuideClips = 34;

// The name of the clip that speaks line `line`.
inline std::string TutorialClipName(std::size_t line) {
  return (line < 10 ? "guide_0" : "guide_") + std::to_string(line);
}

}  // namespace kestrune
