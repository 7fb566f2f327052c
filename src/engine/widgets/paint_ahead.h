// Has what its node and all below it show, shown yet or not, painted when the node is first drawn, as it looks at
// each of `scales` times its size, and with each of `sprites` in place of its image's own: for a part of the screen
// that grows or changes later, such as a seat at its turn or a die showing a face, so that the frame that first shows
// it has nothing to paint. Below another one, it paints at each of that one's scales too. In the world it paints the
// pictures of particles that are still to come.
#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/sprite.h"

namespace kestrune {

class PaintAhead final : public Behaviour {
 public:
  struct Looks {
    std::vector<float> scales{1};
    std::vector<Sprite> sprites{};
    std::vector<Sprite> particles{};  // Painted at the size of a particle in the world.
  };

  explicit PaintAhead(Looks looks) : looks_(std::move(looks)) {}

  // Whether its node has been drawn.
  bool painted() const { return painted_; }

  void Draw(DrawContext& context) override;

 private:
  Looks looks_;
  bool painted_ = false;
};

}  // namespace kestrune
