// Keeps everything below its node from being drawn, or pointed at, outside the node's rectangle.
#pragma once

#include "engine/frame.h"
#include "engine/node.h"

namespace kestrune {

class Clip final : public Behaviour {
 public:
  void Draw(DrawContext& context) override {
    const Rect rect = node().WorldRect();
    context.clip = context.clip ? context.clip->Intersection(rect) : rect;
  }
};

}  // namespace kestrune
