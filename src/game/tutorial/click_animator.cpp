#include "game/tutorial/click_animator.h"

#include "engine/application.h"
#include "engine/world/camera.h"

namespace kestrune {
namespace {

// Where the fingertip rests from the point it taps.
constexpr Vec3 kFingerOffset{10, -10, 0};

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

void ClickAnimator::Place(const Node& targetObject, TutorialStep::OBJECTTYPE type) const {
  Vec3 point{0};
  if (type == TutorialStep::OBJECTTYPE::isUI) {
    point = Vec3(targetObject.WorldRect().centre(), 0);
  } else if (const Ref<Camera> camera = Camera::Main()) {
    point = Vec3(camera->WorldToScreen(targetObject.WorldPosition()), 0);
  }
  PlaceFinger(point);
  view_.highlightCircle->node().SetWorldPosition(point);
  view_.rippleEffect->node().SetWorldPosition(point);
}

// A finger that would reach off the screen points at the place from the other side.
void ClickAnimator::PlaceFinger(Vec3 point) const {
  Node& finger = view_.fingerImage->node();
  finger.SetScale(1).SetWorldPosition(point + kFingerOffset);
  const Rect reach = finger.WorldRect();
  const Vec3 side{reach.max.x > Screen::Size().x ? -1 : 1, reach.min.y < 0 ? -1 : 1, 1};
  finger.SetScale(side).SetWorldPosition(point + kFingerOffset * side);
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
