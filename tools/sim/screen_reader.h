// What a player can read and tap on the current device's screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace kestrune::sim {

struct SeenText {
  std::string name;
  std::string text;
};

// A control, or something in the world that has a collider.
struct Target {
  Ref<Node> node;
  std::vector<std::string> texts;  // On the control.
  std::optional<Vec2> point;       // Where a tap reaches it.
  std::string obstacle;            // Why none does.

  // By its name, the end of its path, or a text on it.
  bool AnswersTo(std::string_view wanted) const;
};

std::vector<SeenText> VisibleTexts();
// Those that answer to `wanted`, or all of them; also those that cannot be tapped now.
std::vector<Target> Targets(std::string_view wanted = {});

}  // namespace kestrune::sim
