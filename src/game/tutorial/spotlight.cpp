#include "game/tutorial/spotlight.h"

#include <cmath>

#include "engine/application.h"
#include "engine/widgets/label.h"
#include "engine/world/camera.h"
#include "engine/world/mesh_renderer.h"

namespace kestrune {
namespace {

// The hole round an element reaches this far beyond it, in the screen's units, before its soft edge begins: enough
// to frame it, and little enough to leave its neighbours in the dark rather than cut into them.
constexpr float kElementMargin = 16;
// And round a mesh, this much larger than the ball round it.
constexpr float kMeshMargin = 1.05f;
// For a target that has no size of its own.
constexpr Vec2 kSmallestHole{0.1f, 0.1f};

Rect Union(const Rect& a, const Rect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// An element with what shows on it and beyond its edges, such as the ring round a die or a button's badge: a hole
// round the element alone would cut them.
Rect ShownRect(const Node& element) {
  Rect rect = element.Get<Image>() || element.Get<Label>() ? element.WorldRect() : Rect{};
  for (const Node& child : element.children()) {
    if (child.shown()) rect = Union(rect, ShownRect(child));
  }
  return rect;
}

}  // namespace

Rect Spotlight::ElementRect(const Node& element) { return Union(element.WorldRect(), ShownRect(element)); }

Spotlight::Spotlight(Owner& owner, View view) : Owner(PartOf{owner}), view_(std::move(view)) {}

void Spotlight::InitializeHighlightMaterial() {
  TakeOver();
  SetSize(Vec2(kAllDark));
}

void Spotlight::HideBlackBackground() {
  TakeOver();
  SetSize(Vec2(kNoOverlay));
}

Routine Spotlight::FadeInOutBlackBackground(bool isfadeout) {
  const int mine = TakeOver();
  const Vec2 from{material().GetFloat("_RectWidth", kAllDark), material().GetFloat("_RectHeight", kAllDark)};
  const Vec2 to(isfadeout ? kNoOverlay : kAllDark);
  material().SetFloat("_ShapeLerp", 0);
  for (const Stopwatch watch(Timeline::kReal); !watch.Reached(kFadeTime);) {
    SetSize(from + Clamp01(static_cast<float>(watch.elapsed() / kFadeTime)) * (to - from));
    co_await NextFrame();
    if (mine != animation_) co_return;
  }
  SetSize(to);
}

void Spotlight::HighlightObject(Ref<Node> targetObject, TutorialStep::OBJECTTYPE type, OBJECTSHAPE shape) {
  if (!targetObject || !view_.highlightMaterial || (type == TutorialStep::OBJECTTYPE::isMesh && !Camera::Main())) {
    Log::Error("Missing references for highlighting.");
    return;
  }
  material().SetVector("_Center", Vec4(CentreOf(*targetObject, type), 0, 0));
  Run(LerpHighlightShape(shape, CalculateObjectSize(*targetObject, type)));
  Run(FollowTarget(targetObject, type, animation_));
}

Routine Spotlight::LerpHighlightShape(OBJECTSHAPE shape, Vec2 targetSize) {
  const int mine = TakeOver();
  // Every hole closes in as an ellipse; a rectangle then squares its corners.
  const float corners = shape == OBJECTSHAPE::isRectangle ? 1 : 0;
  material().SetFloat("_ShapeLerp", 0);
  const Vec2 from(kNoOverlay);
  for (const Stopwatch watch(Timeline::kReal); !watch.Reached(kShrinkTime);) {
    SetSize(from + Clamp01(static_cast<float>(watch.elapsed() / kShrinkTime)) * (targetSize - from));
    co_await NextFrame();
    if (mine != animation_) co_return;
  }
  SetSize(targetSize);
  const Seconds change = kShrinkTime * shapeChangeDuration;
  for (const Stopwatch watch(Timeline::kReal); !watch.Reached(change);) {
    material().SetFloat("_ShapeLerp", Clamp01(static_cast<float>(watch.elapsed() / change)) * corners);
    co_await NextFrame();
    if (mine != animation_) co_return;
  }
  material().SetFloat("_ShapeLerp", corners);
}

// A target may still be moving into place, as a seat that grows when its colour is handed the turn: the hole stays on
// it until another animation takes over.
// Once it has closed in, it also takes the target's size as it is now, with a ring that came round a die.
Routine Spotlight::FollowTarget(Ref<Node> targetObject, TutorialStep::OBJECTTYPE type, int animation) {
  const Stopwatch watch(Timeline::kReal);
  co_await NextFrame();
  while (animation == animation_ && targetObject && targetObject->shown() &&
         (type == TutorialStep::OBJECTTYPE::isUI || Camera::Main())) {
    material().SetVector("_Center", Vec4(CentreOf(*targetObject, type), 0, 0));
    if (watch.Reached(kShrinkTime)) SetSize(CalculateObjectSize(*targetObject, type));
    co_await NextFrame();
  }
}

Vec2 Spotlight::CentreOf(const Node& targetObject, TutorialStep::OBJECTTYPE type) const {
  if (type == TutorialStep::OBJECTTYPE::isUI) return CanvasToScreenCoords(ElementRect(targetObject).centre());
  const Ref<MeshRenderer> renderer = targetObject.GetBelow<MeshRenderer>();
  return WorldToShaderPosition(renderer ? renderer->WorldBounds().centre() : targetObject.WorldPosition());
}

void Spotlight::SetBlocking(bool blocks) const { view_.BlackBg->SetBlocksPointer(blocks); }

bool Spotlight::blocking() const { return view_.BlackBg->blocks_pointer(); }

Vec2 Spotlight::CanvasToScreenCoords(Vec2 canvasCoords) const { return canvasCoords / Screen::Size(); }

Vec2 Spotlight::WorldToShaderPosition(Vec3 worldPosition) const {
  return Camera::Main()->WorldToViewport(worldPosition);
}

Vec2 Spotlight::CalculateObjectSize(const Node& targetObject, TutorialStep::OBJECTTYPE type) const {
  const float screen_height = Screen::Size().y;
  if (type == TutorialStep::OBJECTTYPE::isUI) {
    const Vec2 size = ElementRect(targetObject).size();
    if (size.x <= 0 || size.y <= 0) return kSmallestHole;
    return (size / 2.f + kElementMargin) / screen_height;
  }
  const Ref<MeshRenderer> renderer = targetObject.GetBelow<MeshRenderer>();
  if (!renderer) {
    Log::Warning("{} has no mesh to highlight", targetObject.Path());
    return kSmallestHole;
  }
  const Bounds bounds = renderer->WorldBounds();
  const CameraView eye = Camera::Main()->View();
  const float radius = glm::length(bounds.size() / 2.f);
  const float distance = glm::distance(eye.position, bounds.centre());
  const float seen = 2 * distance * std::tan(glm::radians(eye.field_of_view) / 2);
  return Vec2(radius / seen * kMeshMargin);
}

int Spotlight::TakeOver() { return ++animation_; }

void Spotlight::SetSize(Vec2 size) const {
  material().SetFloat("_RectWidth", size.x);
  material().SetFloat("_RectHeight", size.y);
  material().SetFloat("_AspectRatio", Screen::Size().x / Screen::Size().y);
}

}  // namespace kestrune
