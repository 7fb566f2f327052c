// Where the titles of the panels of the current scene lie, shown or not: each is the ribbon at the top of its card.
#pragma once

#include <functional>
#include <vector>

#include "engine/node.h"
#include "engine/scene_manager.h"

namespace kestrune {

inline std::vector<Rect> PanelTitles() {
  std::vector<Rect> titles;
  const std::function<void(const Node&)> walk = [&](const Node& node) {
    if (node.name() == "Ribbon") titles.push_back(node.WorldRect());
    for (const Node& child : node.children()) walk(child);
  };
  walk(Scenes().root());
  return titles;
}

}  // namespace kestrune
