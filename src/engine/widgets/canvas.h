// The top of a tree of interface nodes. Its node covers the screen, so the world position of anything below it is a
// screen point. Canvases of a higher layer lie over those of a lower one, and all lie over the world.
#pragma once

#include <compare>
#include <string>
#include <vector>

#include "engine/node.h"

namespace kestrune {

class Canvas final : public Behaviour {
 public:
  explicit Canvas(int layer) : layer_(layer) {}

  int layer() const { return layer_; }
  void Draw(DrawContext& context) override;

 private:
  void Awake() override;

  int layer_;
};

// `parent` must not be moved, turned or scaled.
Node& AddCanvas(Node& parent, std::string name, int layer = 0);

// Where a node comes in the order of drawing: the layer of its canvas, then its place in the tree. What comes later is
// drawn over what comes earlier.
struct DrawOrder {
  int layer = 0;
  std::vector<int> tree;  // The sibling indices from the top down, after the scene's nodes for the lasting ones.

  auto operator<=>(const DrawOrder&) const = default;
};
DrawOrder DrawOrderOf(const Node& node);

}  // namespace kestrune
