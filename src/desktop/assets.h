// Where the artwork, shaders and sounds are, whatever the working directory: in a build, in assets beside the running
// program's folder; once installed, in share/games/kestrune beside it.
#pragma once

#include <filesystem>

namespace kestrune {

inline std::filesystem::path FindAssets() {
  const std::filesystem::path prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  if (std::filesystem::is_directory(prefix / "assets")) return prefix / "assets";
  return prefix / "share/games/kestrune";
}

}  // namespace kestrune
