// The top of a tree of interface nodes. Its node covers the screen, so the world position of anything below it is a
// screen point. Canvases of a higher layer lie over those of a lower one, and all lie over the world.
#pragma once

#include <string>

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

}  // namespace kestrune
