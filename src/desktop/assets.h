// Where the artwork, shaders and sounds are: beside the folder of the running program, whatever the working directory.
#pragma once

#include <filesystem>

namespace kestrune {

inline std::filesystem::path FindAssets() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

}  // namespace kestrune
