#include "game/tutorial/click_animator.h"

#include "engine/application.h"
#include "engine/world/camera.h"
#include "engine/world/mesh_renderer.h"

namespace kestrune {
namespace {

// How far the hand keeps from the target's edge.
constexpr float kGap = 12;

// The target on the screen: an element's own rect, or what the board camera sees of a mesh.
Rect ScreenRectOf(const Node& target, TutorialStep::OBJECTTYPE type) {
  if (type == TutorialStep::OBJECTTYPE::isUI) return target.WorldRect();
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  const Ref<MeshRenderer> renderer = target.GetBelow<MeshRenderer>();
  if (!renderer) {
    const Vec2 point = camera->WorldToScreen(target.WorldPosition());
    return {point, point};
  }
  const Bounds bounds = renderer->WorldBounds();
  Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 at = glm::mix(bounds.min, bounds.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2 & 1));
    const Vec2 point = camera->WorldToScreen(at);
    seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
  }
  return seen;
}

}  // namespace

void ClickAnimator::Awake() {
  circle_scale_ = view_.highlightCircle->node().scale();
  view_.fingerImage->SetOverrideSprite(view_.fingernotclicked);
  ToggleClickAnimation(false);
}

Routine ClickAnimator::ShowClickGuide(Ref<Node> targetObject, TutorialStep::OBJECTTYPE type) {
  ToggleClickAnimation(true);
  isuserresponded = false;
  Place(*targetObject, type);
  while (!isuserresponded) {
    co_await WaitReal(pauseBetweenClicks);
    // Each tap lands where the target is now: a seat grows when its colour is handed the turn.
    if (targetObject) Place(*targetObject, type);
    clickcoroutine.Cancel();
    clickcoroutine = Run(AnimateOneClick());
    co_await Finished(clickcoroutine);
  }
  ToggleClickAnimation(false);
}

// The finger comes from the side of the target that faces the middle of the screen and taps just beside it, so that
// the hand hides nothing of what the step is about.
void ClickAnimator::Place(const Node& targetObject, TutorialStep::OBJECTTYPE type) const {
  const Rect target = ScreenRectOf(targetObject, type);
  const float side = target.centre().x > Screen::Size().x / 2 ? -1 : 1;
  const Vec3 tip = PlaceFinger({side > 0 ? target.max.x : target.min.x, target.centre().y, 0}, side);
  view_.highlightCircle->node().SetWorldPosition(tip);
  view_.rippleEffect->node().SetWorldPosition(tip);
}

// The whole hand, the tip included, keeps clear of the edge and reaches away from it; one that would reach off the
// foot of the screen turns over.
Vec3 ClickAnimator::PlaceFinger(Vec3 edge, float side) const {
  Node& finger = view_.fingerImage->node();
  finger.SetScale({side, 1, 1}).SetWorldPosition(edge);
  Rect reach = finger.WorldRect();
  const float into = side > 0 ? edge.x + kGap - reach.min.x : reach.max.x - (edge.x - kGap);
  const Vec3 tip = edge + Vec3(side * std::max(into, 0.f), 0, 0);
  finger.SetWorldPosition(tip);
  reach = finger.WorldRect();
  finger.SetScale({side, reach.min.y < 0 ? -1 : 1, 1});
  return tip;
}

void ClickAnimator::ToggleClickAnimation(bool show) const {
  view_.fingerImage->SetActive(show);
  view_.rippleEffect->SetActive(show);
}

Routine ClickAnimator::AnimateOneClick() {
  view_.fingerImage->ClearOverrideSprite();
  co_await WaitReal(clickAnimDuration / 3);
  Run(ShowRippleEffect());
  Run(PulseCircle());
  co_await WaitReal(clickAnimDuration * 0.5f);
  view_.fingerImage->SetOverrideSprite(view_.fingernotclicked);
}

Routine ClickAnimator::PulseCircle() {
  constexpr Seconds kHalf = 0.1f;
  Node& circle = view_.highlightCircle->node();
  const Vec3 start = circle_scale_, peak = circle_scale_ * 1.3f;
  const auto grow = [&](float t) { circle.SetScale(Lerp(start, peak, t)); };
  const auto shrink = [&](float t) { circle.SetScale(Lerp(peak, start, t)); };
  co_await Over(kHalf, Timeline::kReal, grow);
  co_await Over(kHalf, Timeline::kReal, shrink);
}

Routine ClickAnimator::ShowRippleEffect() {
  Image& ripple = *view_.rippleEffect;
  ripple.SetActive(true);
  ripple.node().SetScale(0);
  ripple.SetAlpha(rippleStartAlpha);
  const auto grow = [&](float u) { ripple.node().SetScale(rippleMaxScale * SmoothStep(u)); };
  const auto fade = [&](float u) { ripple.SetAlpha(rippleStartAlpha * (1 - u)); };
  co_await Over(rippleGrowDuration, Timeline::kReal, grow);
  co_await Over(rippleFadeDuration, Timeline::kReal, fade);
  ripple.SetActive(false);
}

}  // namespace kestrune
