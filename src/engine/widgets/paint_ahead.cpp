/*
 * Draws a node's subtree early, once for each scale, into contexts marked as ahead. The node's own
 * graphics come first, then its extra sprites, then its children, each with its matrix built on
 * the scaled one.
 */
#include "engine/widgets/paint_ahead.h"

#include "engine/frame.h"
#include "engine/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"

namespace kestrune {
namespace {

// Only what paints, or sets the layer, is asked: other behaviours may count being drawn as being seen, as an animator
// does, or add to the world.
bool Paints(Behaviour& behaviour) {
  return behaviour.enabled() && (dynamic_cast<Graphic*>(&behaviour) || dynamic_cast<Canvas*>(&behaviour));
}

void DrawAhead(Node& node, DrawContext context) {
  for (Behaviour& behaviour : node.behaviours()) {
    // A nested PaintAhead is drawn too, so scales multiply: 1.5 inside 1.2 paints at 1.8.
    if (Paints(behaviour) || dynamic_cast<PaintAhead*>(&behaviour)) Guarded("Draw", [&] { behaviour.Draw(context); });
  }
  for (Node& child : node.children()) {
    DrawContext below = context;
    below.matrix *= child.LocalMatrix();
    DrawAhead(child, below);
  }
}

}  // namespace

void PaintAhead::Draw(DrawContext& context) {
  // An ahead pass skips the exchange, so it neither marks this as painted nor is stopped by an
  // earlier painting.
  if (!context.ahead && std::exchange(painted_, true)) return;
  if (!context.ahead) {
    for (const Sprite& sprite : looks_.particles) context.frame.world.particles.push_back({.sprite = sprite});
  }
  const Ref<Image> image = node().Get<Image>();
  for (const float scale : looks_.scales) {
    DrawContext scaled = context;
    scaled.ahead = true;
    scaled.matrix *= Compose(Vec3(0), kNoRotation, Vec3(scale, scale, 1));
    // This PaintAhead does not count as painting, which keeps the loop from calling itself.
    for (Behaviour& behaviour : node().behaviours()) {
      if (Paints(behaviour)) behaviour.Draw(scaled);
    }
    for (const Sprite& sprite : looks_.sprites) {
      if (image) image->DrawWith(scaled, sprite);
    }
    for (Node& child : node().children()) {
      DrawContext below = scaled;
      below.matrix *= child.LocalMatrix();
      DrawAhead(child, below);
    }
  }
}

}  // namespace kestrune
