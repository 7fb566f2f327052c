// Finds what of the interface lies under the pointer, and turns presses, drags, releases and the wheel into calls on
// controls. It works at the start of each frame, at any time scale. What is drawn on top is hit first.
#pragma once

#include <vector>

#include "engine/widgets/canvas.h"
#include "engine/widgets/control.h"

namespace kestrune {

class PointerRouter {
 public:
  PointerRouter();

  // The controls and blocking graphics under a screen point, from the front to the back.
  std::vector<Ref<Node>> HitsAt(Vec2 point) const;
  // Whether a press there is for the interface, not for the world behind it: anything hit but a veil takes it.
  bool IsOverInterface(Vec2 point) const;
  // The control that a press there would reach: on the front hit, or the nearest above it.
  Ref<Control> ControlAt(Vec2 point) const;

  // The control that was pressed last. A press on anything else clears it.
  Ref<Control> selected() const { return selected_; }
  void Select(Ref<Control> control);

  void Add(Canvas& canvas);

 private:
  void Route();
  void Press(Vec2 point);
  void Drag(Vec2 point);
  void Release();
  void Hover(Ref<Control> control);
  // The nearest usable control on or above `node` for which `wanted` holds.
  static Ref<Control> Nearest(const Node& node, const std::function<bool(const Control&)>& wanted);
  // A hit that only veils, and so lets the world have the press.
  static bool IsVeil(const Node& node);
  static void CollectHits(Node& node, Vec2 point, std::vector<Ref<Node>>& hits);

  Subscription polling_;
  std::vector<Ref<Canvas>> canvases_;
  Ref<Control> hovered_, pressed_, selected_;
  Ref<Control> under_press_;  // Unlike pressed_, also a disabled one: the list that it is in can still be dragged.
  Vec2 pressed_at_{0};
  Vec2 last_point_{-1};
  Instant last_look_ = 0;
};

// The current device's.
PointerRouter& Pointer();

}  // namespace kestrune
