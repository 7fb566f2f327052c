/*
 * Walks the node trees of the current scene and of what outlasts scenes, to find what can be read
 * and where a tap would land. Targets() gathers a control's texts, keeps the things that answer to
 * the wanted name, and only then tries points on each. Every try asks the game's own pointer
 * router, or casts a ray from the camera, so a target has a point only where the game itself would
 * give it the tap. Device::Scope must have made the right phone current before either function is
 * called.
 */
#include "sim/screen_reader.h"

#include "engine/application.h"
#include "engine/scene_manager.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/clip.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer_router.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"

namespace kestrune::sim {
namespace {

// Compared with a label's own alpha, and apart from that with the product of the canvas groups
// above a node.
constexpr float kFaintestSeen = 0.05f;
// Where a player tries, as shares of a thing's size: the middle first.
constexpr float kAims[] = {0.5f, 0.85f, 0.15f};

Rect WholeScreen() { return {Vec2(0), Screen::Size()}; }

void Visit(Node& node, const std::function<void(Node&)>& visit) {
  visit(node);
  for (Node& child : node.children()) Visit(child, visit);
}

void VisitEveryNode(const std::function<void(Node&)>& visit) {
  Visit(Scenes().root(), visit);
  Visit(Scenes().lasting_root(), visit);
}

// Goes from the node up, multiplying group alphas and cutting the rectangle down by each Clip, the
// node's own included. Two groups at 0.2 make 0.04, which is below the limit and unseen. At a
// Canvas, whatever is left must touch the screen, so a row scrolled out of its list does not count
// as seen.
bool CanBeSeen(const Node& node) {
  if (!node.shown()) return false;
  float alpha = 1;
  Rect rect = node.WorldRect();
  for (const Node* above = &node; above->has_parent(); above = &above->parent()) {
    if (const auto group = above->Get<CanvasGroup>()) alpha *= group->alpha();
    if (above->Get<Clip>()) rect = rect.Intersection(above->WorldRect());
    if (above->Get<Canvas>() && rect.Intersection(WholeScreen()).empty()) return false;
  }
  return alpha > kFaintestSeen;
}

// An empty string stands for no label, a disabled one and one too faint to read; callers skip all
// three alike.
std::string ReadableText(const Node& node) {
  const Ref<Label> label = node.Get<Label>();
  return label && label->enabled() && label->colour().a > kFaintestSeen ? label->plain_text() : "";
}

// The first of `points` at which `obstacle_at` finds nothing, or else what is in the way at the first.
void Aim(Target& target, const std::vector<Vec2>& points, const std::function<std::string(Vec2)>& obstacle_at) {
  for (const Vec2 point : points) {
    const std::string obstacle = WholeScreen().Contains(point) ? obstacle_at(point) : "off screen";
    // Keeps the first obstacle, which belongs to the middle, unless a later point is free, which
    // clears it. If the middle is covered and the second point is free, the target ends with a
    // point and no obstacle.
    if (target.obstacle.empty() || obstacle.empty()) target.obstacle = obstacle;
    if (!obstacle.empty()) continue;
    target.point = point;
    return;
  }
}

std::string CoveredBy(const Ref<Node>& cover) { return cover ? "covered by " + cover->Path() : "out of reach"; }

// Climbs until it meets a control and has no other end, so the node must be a control's or lie
// below one.
const Control* NearestControl(const Node& node) {
  const Ref<Control> control = node.Get<Control>();
  return control ? &*control : NearestControl(node.parent());
}

Target Named(Control& control) {
  Target target{control.node()};
  Visit(control.node(), [&](Node& node) {
    if (NearestControl(node) != &control) return;  // The text on a button is not also that of the list round it.
    // A hidden control keeps its texts, so that a tap on one can be told why it failed.
    const bool counts = control.node().shown() ? node.shown() : node.active();
    if (std::string text = ReadableText(node); !text.empty() && counts) target.texts.push_back(std::move(text));
  });
  return target;
}

Target Aimed(Target target, Control& control) {
  // The order matters: a control that is both disabled and hidden is reported as hidden, which
  // FindTapPoint() ranks last.
  if (!control.interactable()) target.obstacle = "disabled";
  if (!control.enabled() || !control.node().shown()) target.obstacle = "hidden";
  if (!target.obstacle.empty()) return target;

  const Rect rect = control.node().WorldRect();
  std::vector<Vec2> points;
  // Nine points, the middle first. On a control 100 by 40 with its corner at 0, 0 they begin with
  // 50, 20, then 50, 34 and 50, 6.
  for (const float x : kAims) {
    for (const float y : kAims) points.push_back(glm::mix(rect.min, rect.max, Vec2(x, y)));
  }
  Aim(target, points, [&](Vec2 point) -> std::string {
    // A control can take the tap and still be too faint or clipped away for a player to see; it
    // then counts as hidden, not as tappable.
    if (Pointer().ControlAt(point) == Ref(control)) return CanBeSeen(control.node()) ? "" : "hidden";
    const auto hits = Pointer().HitsAt(point);
    return CoveredBy(hits.empty() ? Ref<Node>() : hits.front());
  });
  return target;
}

Target Aimed(Target target, const BoxCollider& collider) {
  const Ref<Camera> camera = Camera::Main();
  if (!collider.enabled()) target.obstacle = "disabled";
  // Without a main camera nothing in the world can be aimed at. Returning on that also keeps the
  // null camera from being used below.
  if (!camera || !collider.node().shown()) target.obstacle = "hidden";
  if (!target.obstacle.empty()) return target;

  const Bounds box = collider.box().Transformed(collider.node().WorldMatrix());
  std::vector<Vec2> points;
  // 27 points spread through the box in the world, each projected to the screen, since a tap can
  // only be aimed there.
  for (const float x : kAims) {
    for (const float y : kAims) {
      for (const float z : kAims) points.push_back(camera->WorldToScreen(glm::mix(box.min, box.max, Vec3(x, y, z))));
    }
  }
  Aim(target, points, [&](Vec2 point) -> std::string {
    // The interface lies over the world and takes the tap first, so the ray is cast only where no
    // interface is in the way.
    if (Pointer().IsOverInterface(point)) return CoveredBy(Pointer().HitsAt(point).front());
    const Ref<Node> hit = Raycast(camera->ScreenPointToRay(point));
    return hit == target.node ? "" : CoveredBy(hit);
  });
  return target;
}

}  // namespace

bool Target::AnswersTo(std::string_view wanted) const {
  // The slash put before both makes only whole names match: "Card/Close" finds
  // "Dialog/Card/Close", but "Room" does not find "Create Room". A text must be equal to `wanted`
  // as a whole.
  return ('/' + node->Path()).ends_with('/' + std::string(wanted)) || std::ranges::count(texts, wanted) > 0;
}

std::vector<SeenText> VisibleTexts() {
  std::vector<SeenText> texts;
  VisitEveryNode([&](Node& node) {
    if (std::string text = ReadableText(node); !text.empty() && CanBeSeen(node)) texts.push_back({node.Path(), text});
  });
  return texts;
}

std::vector<Target> Targets(std::string_view wanted) {
  std::vector<Target> targets;
  const auto consider = [&](Target target, auto& thing) {
    if (wanted.empty() || target.AnswersTo(wanted)) targets.push_back(Aimed(std::move(target), thing));
  };
  VisitEveryNode([&](Node& node) {
    // A node with both a control and a collider can give two targets. A collider's target carries
    // no texts, so it answers only to its name or path.
    if (const auto control = node.Get<Control>()) consider(Named(*control), *control);
    if (const auto collider = node.Get<BoxCollider>()) consider({node}, *collider);
  });
  return targets;
}

}  // namespace kestrune::sim
