/*
 * Walks the node tree depth first with a context passed by value, so a behaviour's change to it
 * reaches the children but not the siblings, and sorts the flats into the frame's lists.
 */
#include "engine/frame.h"

#include "engine/node.h"

namespace kestrune {
namespace {

void DrawNode(Node& node, DrawContext context) {
  context.matrix *= node.LocalMatrix();
  for (Behaviour& behaviour : node.behaviours()) {
    if (behaviour.enabled()) Guarded("Draw", [&] { behaviour.Draw(context); });
  }
  // Tested after the node's own behaviours, so one that sets alpha to 0 hides the whole subtree.
  if (context.alpha <= 0) return;
  for (Node& child : node.children()) {
    if (child.active()) DrawNode(child, context);
  }
}

}  // namespace

void DrawContext::AddFlat(FlatDraw flat) {
  if (ahead) {
    // Without a layer the flat would belong to the world, which has no list for painting ahead.
    if (flat.rect.empty() || !layer) return;
    flat.matrix = matrix * flat.matrix;
    flat.layer = *layer;
    frame.ahead.push_back(std::move(flat));
    return;
  }
  flat.tint.a *= alpha;
  if (flat.tint.a <= 0 || flat.rect.empty() || (clip && clip->empty())) return;
  flat.matrix = matrix * flat.matrix;
  flat.clip = clip;
  flat.layer = layer.value_or(0);
  (layer ? frame.interface : frame.world.flats).push_back(std::move(flat));
}

void DrawTree(Node& root, Frame& frame) {
  if (root.active()) DrawNode(root, {frame});
}

}  // namespace kestrune
