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

// The paths of the cards of the current scene whose close button lies on their title or off the card, shown or not.
inline std::vector<std::string> CloseButtonsOutOfPlace() {
  std::vector<std::string> misplaced;
  const std::function<void(const Node&)> walk = [&](const Node& node) {
    const Ref<Node> close = node.Find("Close"), ribbon = node.Find("Ribbon");
    if (close && ribbon && &close->parent() == &node && &ribbon->parent().parent() == &node) {
      const Rect button = close->WorldRect(), card = node.WorldRect();
      if (!button.Intersection(ribbon->WorldRect()).empty() || !(button.Intersection(card) == button))
        misplaced.push_back(node.Path());
    }
    for (const Node& child : node.children()) walk(child);
  };
  walk(Scenes().root());
  return misplaced;
}

}  // namespace kestrune
