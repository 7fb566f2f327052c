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

Node& AddCanvas(Node& parent, std::string name, int layer) {
  Node& node = parent.AddChild(std::move(name)).SetPivot(anchor::kBottomLeft).SetSize(Screen::Size());
  node.Add<Canvas>(layer);
  return node;
}

}  // namespace kestrune
