/*
 * Routes pointer input to controls once per poll. Each look first finds the hovered control by
 * walking the shown canvases, then handles press or drag, then release, then the wheel. The
 * control under the press and the one receiving it are kept apart, so that a control further up
 * can take over a drag. References may go empty between calls, because controls run callbacks, and
 * so they are tested before use.
 */
#include "engine/widgets/pointer_router.h"

#include "engine/device.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/clip.h"
#include "engine/widgets/graphic.h"

namespace kestrune {
namespace {

constexpr float kDragThreshold = 14;
// Things move under a resting pointer too, but not so fast that it needs looking at in every frame.
constexpr Seconds kRestingLookInterval = 0.25f;

}  // namespace

PointerRouter::PointerRouter() : polling_(Device::Current().OnPoll.Subscribe([this] { Route(); })) {}

void PointerRouter::Add(Canvas& canvas) {
  // Canvases do not remove themselves; entries whose canvas is gone are dropped when another is
  // added.
  std::erase_if(canvases_, [](const Ref<Canvas>& old) { return !old; });
  canvases_.emplace_back(canvas);
}

std::vector<Ref<Node>> PointerRouter::HitsAt(Vec2 point) const {
  std::vector<Ref<Canvas>> shown;
  std::ranges::copy_if(canvases_, back_inserter(shown), [](const auto& c) { return c && c->node().shown(); });
  std::ranges::sort(shown, {}, [](const Ref<Canvas>& c) { return DrawOrderOf(c->node()); });

  std::vector<Ref<Node>> hits;
  for (const Ref<Canvas>& canvas : shown) CollectHits(canvas->node(), point, hits);
  // Collected in drawing order, parents before children, so the reverse puts the frontmost first.
  std::ranges::reverse(hits);
  return hits;
}

bool PointerRouter::IsOverInterface(Vec2 point) const {
  return std::ranges::any_of(HitsAt(point), [](const Ref<Node>& hit) { return !IsVeil(*hit); });
}

bool PointerRouter::IsVeil(const Node& node) {
  bool veil = false;
  for (const Behaviour& behaviour : node.behaviours()) {
    if (!behaviour.enabled()) continue;
    // One control or one blocking graphic that is no veil makes the whole node solid, whatever
    // veils it also has.
    if (dynamic_cast<const Control*>(&behaviour)) return false;
    if (const auto* graphic = dynamic_cast<const Graphic*>(&behaviour); graphic && graphic->blocks_pointer()) {
      if (!graphic->veil()) return false;
      veil = true;
    }
  }
  return veil;
}

void PointerRouter::CollectHits(Node& node, Vec2 point, std::vector<Ref<Node>>& hits) {
  bool takes_pointer = false;
  for (const Behaviour& behaviour : node.behaviours()) {
    if (!behaviour.enabled()) continue;
    if (const auto* graphic = dynamic_cast<const Graphic*>(&behaviour)) {
      takes_pointer |= graphic->blocks_pointer();
    } else if (dynamic_cast<const Control*>(&behaviour)) {
      takes_pointer = true;
    } else if (const auto* group = dynamic_cast<const CanvasGroup*>(&behaviour)) {
      // Leaving here drops the node and everything below it. Hits are added only after this loop,
      // so the order of the behaviours does not matter.
      if (!group->blocks_pointer()) return;
    } else if (dynamic_cast<const Clip*>(&behaviour) && !node.WorldRect().Contains(point)) {
      return;
    }
  }
  if (takes_pointer && node.LocalRect().Contains(Control::Within(node, point))) hits.emplace_back(node);
  for (Node& child : node.children()) {
    // A nested canvas is in the list by itself, with its own layer; walking into it here would hit
    // its nodes twice.
    if (child.active() && !child.Get<Canvas>()) CollectHits(child, point, hits);
  }
}

Ref<Control> PointerRouter::ControlAt(Vec2 point) const {
  const auto hits = HitsAt(point);
  // Only the front hit counts: a blocking graphic with no control on or above it hides any control
  // behind.
  return hits.empty() ? Ref<Control>() : Nearest(*hits.front(), [](const Control&) { return true; });
}

Ref<Control> PointerRouter::Nearest(const Node& node, const std::function<bool(const Control&)>& wanted) {
  if (const Ref<Control> control = node.Get<Control>(); control && control->enabled() && wanted(*control)) {
    return control;
  }
  return node.has_parent() ? Nearest(node.parent(), wanted) : Ref<Control>();
}

void PointerRouter::Select(Ref<Control> control) {
  const Ref<Control> old = std::exchange(selected_, control);
  if (old && old != control) old->OnDeselect();
}

void PointerRouter::Route() {
  const InputState& input = Input();
  const Vec2 point = input.pointer();
  const bool resting = point == last_point_ && !input.PointerHeld() && !input.PointerWentUp() && input.wheel() == 0;
  // A resting pointer is looked at four times a second at most, and not at all left of the screen.
  if (resting && (point.x < 0 || Time::RealNow() - last_look_ < kRestingLookInterval)) return;
  last_point_ = point;
  last_look_ = Time::RealNow();

  // A press does not outlast its control being hidden or disabled, even for a moment.
  if (pressed_ && !pressed_->pressed_) pressed_ = under_press_ = {};
  // Hovering is settled first because Press and Release both judge by hovered_. A tap that goes
  // down and up within one frame is pressed and released in the same call.
  Hover(ControlAt(point));
  if (input.PointerWentDown()) {
    Press(point);
  } else if (under_press_) {
    Drag(point);
  }
  if (input.PointerWentUp()) Release();

  if (input.wheel() == 0 || !hovered_) return;
  const auto wheeled = Nearest(hovered_->node(), [](const Control& c) { return c.interactable() && c.TakesWheel(); });
  if (wheeled) wheeled->OnWheel(input.wheel());
}

void PointerRouter::Hover(Ref<Control> control) {
  const Ref<Control> old = std::exchange(hovered_, control);
  // The old control stays pressed while the pointer is away, so returning before release shows it
  // pressed again.
  if (old && old != control) old->Point(false, old->pressed_);
  if (control) control->Point(true, control->pressed_);
}

void PointerRouter::Press(Vec2 point) {
  // A disabled control gets no press but is still remembered below, as the place from which a drag
  // looks for a taker.
  pressed_ = hovered_ && hovered_->interactable() ? hovered_ : Ref<Control>();
  under_press_ = hovered_;
  pressed_at_ = point;
  Select(pressed_);
  if (pressed_) pressed_->Point(true, true);
  // Tested again because Point may run OnStateChanged subscribers, which can do away with the
  // control.
  if (pressed_) pressed_->OnPress(point);
}

void PointerRouter::Drag(Vec2 point) {
  const Vec2 moved = point - pressed_at_;
  // A move of (9, 12) has length 15 and passes the threshold; (8, 11), about 13.6, does not.
  if (glm::length(moved) > kDragThreshold) {
    const auto wants = [&](const Control& control) { return control.interactable() && control.TakesDrag(moved); };
    if (const Ref<Control> taker = Nearest(under_press_->node(), wants); taker && taker != pressed_) {
      under_press_ = taker;
      // The old control loses its press without OnRelease, so a button inside a dragged list does
      // not click.
      if (const Ref<Control> old = std::exchange(pressed_, taker)) old->Point(false, false);
      taker->Point(false, true);
      // The taker gets the original point of the press, and OnDrag with the current one follows at
      // once, so it misses none of the movement.
      taker->OnPress(pressed_at_);
    }
  }
  if (pressed_) pressed_->OnDrag(point);
}

void PointerRouter::Release() {
  under_press_ = {};
  // The press is cleared before any callback runs, so a handler finds none under way.
  const Ref<Control> released = std::exchange(pressed_, {});
  if (released) released->Point(released == hovered_, false);
  if (released) released->OnRelease(released == hovered_);
}

PointerRouter& Pointer() {
  static DeviceLocal<PointerRouter> router;
  return *router;
}

}  // namespace kestrune
