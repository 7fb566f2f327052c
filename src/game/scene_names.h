// The game's three scenes.
#pragma once

namespace kestrune {

struct SceneName {
  const char* name;
  int build_index;
};

inline constexpr SceneName kLoadingScene{"Loading", 0};
inline constexpr SceneName kMenuScene{"Menu", 1};
inline constexpr SceneName kMatchScene{"Match", 2};

}  // namespace kestrune
