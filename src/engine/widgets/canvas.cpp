/*
 * Keeps canvas nodes as large as the screen and gives nodes a comparable drawing position, by
 * which the pointer router sorts canvases.
 */
#include "engine/widgets/canvas.h"

#include "engine/device.h"
#include "engine/frame.h"
#include "engine/widgets/pointer_router.h"

namespace kestrune {

void Canvas::Awake() {
  const auto fit = [this] { node().SetSize(Screen::Size()); };
  fit();
  Listen(Device::Current().OnResize, fit);
  Pointer().Add(*this);
}

void Canvas::Draw(DrawContext& context) { context.layer = layer_; }

namespace {

std::vector<int> TreeOrder(const Node& node) {
  // The root contributes 1 for lasting nodes and 0 otherwise, so within a layer the lasting ones
  // compare as later.
  if (!node.has_parent()) return {&node == &Scenes().lasting_root()};
  std::vector<int> order = TreeOrder(node.parent());
  order.push_back(node.sibling_index());
  return order;
}

}  // namespace

DrawOrder DrawOrderOf(const Node& node) {
  int layer = 0;
  // The nearest canvas at or above the node decides the layer, so a nested canvas overrides its
  // outer one.
  for (const Node* above = &node; above; above = above->has_parent() ? &above->parent() : nullptr) {
    if (const Ref<Canvas> canvas = above->Get<Canvas>()) {
      layer = canvas->layer();
      break;
    }
  }
  return {layer, TreeOrder(node)};
}

Node& AddCanvas(Node& parent, std::string name, int layer) {
  Node& node = parent.AddChild(std::move(name)).SetPivot(anchor::kBottomLeft).SetSize(Screen::Size());
  node.Add<Canvas>(layer);
  return node;
}

}  // namespace kestrune
