#include "game/tutorial/click_animator.h"

#include "engine/application.h"
#include "engine/world/camera.h"

namespace kestrune {
namespace {

// How far inside the target's near edge the fingertip taps, at most.
constexpr float kInside = 16;

// The target on the screen: an element's own rect, or the point where the board camera sees a node. A mesh's bounds
// take in its neighbourhood on the board, and a tap beside a token would land on the next one.
Rect ScreenRectOf(const Node& target, TutorialStep::OBJECTTYPE type) {
  if (type == TutorialStep::OBJECTTYPE::isUI) return target.WorldRect();
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  const Vec2 point = camera->WorldToScreen(target.WorldPosition());
  return {point, point};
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

// The fingertip taps the target just inside its edge that faces the middle of the screen, where a tap answers, and the
// hand reaches away from it, so that it hides nothing of what the step is about.
void ClickAnimator::Place(const Node& targetObject, TutorialStep::OBJECTTYPE type) const {
  const Rect target = ScreenRectOf(targetObject, type);
  const float side = target.centre().x > Screen::Size().x / 2 ? -1 : 1;
  const float inside = std::min(kInside, target.size().x / 4);
  const Vec3 tip{side > 0 ? target.max.x - inside : target.min.x + inside, target.centre().y, 0};
  PlaceFinger(tip, side);
  view_.highlightCircle->node().SetWorldPosition(tip);
  view_.rippleEffect->node().SetWorldPosition(tip);
}

// A hand that would reach off the foot of the screen turns over.
void ClickAnimator::PlaceFinger(Vec3 tip, float side) const {
  Node& finger = view_.fingerImage->node();
  finger.SetScale({side, 1, 1}).SetWorldPosition(tip);
  finger.SetScale({side, finger.WorldRect().min.y < 0 ? -1 : 1, 1});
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
